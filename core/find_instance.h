#pragma once

#include <string_view>

#include "engine/objects/game_object.h"

/// The instance accessor of a persistent manager: the stored instance while it lives, else the
/// component of the active object with that name, which is then stored. None when neither exists.
template <class Manager>
[[nodiscard]] engine::Ref<Manager> FindInstance(engine::Ref<Manager>& stored, std::string_view objectName) {
  if (!stored) {
    if (const auto object = engine::GameObject::Find(objectName)) stored = object->GetComponent<Manager>();
  }
  return stored;
}
