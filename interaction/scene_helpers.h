#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/graphic.h"

/// Gives one of two points by the height of a reference.
class TwoLevelAnchor : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The lower anchor's position when the reference is strictly below this object, else the upper's.
  [[nodiscard]] engine::Vector3 GetAnchorFor() const;

  engine::Ref<engine::Transform> UpperAnchor;
  engine::Ref<engine::Transform> LowerAnchor;
  engine::Ref<engine::Transform> ReferencePoint;
};

/// Shows a text that anyone may set.
class StaticTextRelay : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  static void SetText(std::string text) { RelayedText = std::move(text); }

  static inline std::string& RelayedText = engine::RunStatic<std::string>();
  engine::Ref<engine::ui::StyledText> TextTarget;

 private:
  void Update() override;
};
