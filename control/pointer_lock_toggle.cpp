/*
 * Engage and Release are operations open to the game data; both go through Set, which gives the
 * navigator's run flag and the controller's walk-only setting the same value.
 */
#include "control/pointer_lock_toggle.h"

#include "control/character_navigator.h"
#include "control/pointer_controller.h"

namespace {

const engine::Register<PointerLockToggle> registerPointerLockToggle{
    "A scene switch for the main character's run flag and, with it, the gamepad's walk-only flag."};

}  // namespace

void PointerLockToggle::Describe(engine::TypeInfo& type) {
  type.Field("navigator", &PointerLockToggle::navigator);
  type.Field("pointerController", &PointerLockToggle::pointerController);
  type.Operation("Engage", &PointerLockToggle::Engage);
  type.Operation("Release", &PointerLockToggle::Release);
}

void PointerLockToggle::Engage() {
  Set(true);
}

void PointerLockToggle::Release() {
  Set(false);
}

void PointerLockToggle::Set(bool on) {
  // Each reference is checked by itself, so a missing one doesn't keep the other from switching.
  if (navigator) navigator->run = on;
  if (pointerController) pointerController->SetWalkOnly(on);
}
