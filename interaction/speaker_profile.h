#pragma once

#include "engine/engine.h"

/// On a character that speaks, or that steps animate.
class SpeakerProfile : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::Color subtitleColour;
  /// The object with the animator, if that is not the character itself.
  engine::Ref<engine::GameObject> model;
};
