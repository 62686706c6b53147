/*
 * Wraps hooks that fill an argument, so that callers get a returned value, empty if nothing filled
 * it.
 */
#include "core/persistence/saver_hooks.h"

std::vector<engine::Ref<engine::GameObject>> SaverHooks::CarriedItems() {
  std::vector<engine::Ref<engine::GameObject>> items;
  collectCarriedItems(items);
  return items;
}

std::optional<std::string> SaverHooks::ItemName(const engine::GameObject& object) {
  std::optional<std::string> name;
  readItemName(object, name);
  return name;
}
