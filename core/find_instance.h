#pragma once

#include <string_view>

#include "engine/objects/game_object.h"
#include "engine/runtime/log.h"

/// The instance accessor of a persistent manager: the stored instance while it lives, else the
/// component of the active object with that name, which is then stored. None when neither exists.
template <class Manager>
[[nodiscard]] engine::Ref<Manager> FindInstance(engine::Ref<Manager>& stored, std::string_view objectName) {
  if (!stored) {
    if (const auto object = engine::GameObject::Find(objectName)) stored = object->GetComponent<Manager>();
  }
  return stored;
}

/// The same, with an error line when there is none.
template <class Manager>
[[nodiscard]] engine::Ref<Manager> FindInstanceOrReport(engine::Ref<Manager>& stored, std::string_view objectName,
                                                        std::string_view missing) {
  const engine::Ref<Manager> found = FindInstance(stored, objectName);
  if (!found) engine::Log::Error("{}", missing);
  return found;
}
