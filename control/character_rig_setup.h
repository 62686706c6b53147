#pragma once

#include "engine/characters/ik.h"
#include "engine/engine.h"

/// The player character's inverse-kinematics rig. Scene components aim the character's head through
/// its look-at solver.
class CharacterRigSetup : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The character's look-at solver; callers set its target and weight directly.
  engine::Ref<engine::LookAtIk> lookAt;
};
