#pragma once

#include "engine/engine.h"

class CharacterNavigator;
class PointerController;

/// A scene switch for the main character's run flag and, with it, the gamepad's walk-only flag.
class PointerLockToggle : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void Engage();
  void Release();

  engine::Ref<CharacterNavigator> navigator;
  /// Optional.
  engine::Ref<PointerController> pointerController;

 private:
  void Set(bool on);
};
