#pragma once

#include "control/character_navigator.h"

/// Makes its object the main character when it starts, in the place of the one before.
class CharacterSwapPoint : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void TakeOver();

  engine::Ref<CharacterNavigator> navigator;

 private:
  void Start() override { TakeOver(); }
};
