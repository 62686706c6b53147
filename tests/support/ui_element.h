#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"

/// A new interface element of that size, under `parent` when there is one.
inline engine::Ref<engine::GameObject> UiElement(std::string name, engine::Ref<engine::GameObject> parent,
                                                 engine::Vector2 size = {100, 100}) {
  const auto object = engine::GameObject::Create(std::move(name));
  object->AddComponent<engine::ui::RectTransform>([&](engine::ui::RectTransform& rect) { rect.sizeDelta = size; });
  if (parent) object->transform().SetParent(&parent->transform());
  return object;
}
