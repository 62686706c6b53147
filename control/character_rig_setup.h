#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/characters/ik.h"
#include "engine/engine.h"
#include "engine/rendering/assets.h"
#include "engine/rendering/camera.h"
#include "engine/runtime/hook.h"

class CharacterNavigator;

/// The player character's inverse-kinematics rig, and the swap of the player onto a new model at run
/// time: the model gets the controller, an agent and a biped rig whose bones are found by name, all
/// solver weights at 0 and its parts' materials, and goes to the navigator and the camera's follower.
class CharacterRigSetup : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Gives the main camera's follower a new target; the scene layer adds its follower here.
  static constinit inline engine::Hook<engine::Camera&, engine::Ref<engine::Transform>> followingModel;

  /// The whole swap. Stops, logging why, when the bone search goes past its cap; what is done stays.
  void SetupRig();
  /// The first transform named `name` in pre-order among `root` and its active descendants, or none.
  /// Every transform visited counts towards the cap of one setup.
  engine::Ref<engine::Transform> FindBone(engine::Ref<engine::Transform> root, const std::string& name);

  /// Transforms visited by the bone search since the last setup began, shared by all rigs.
  [[nodiscard]] static std::int32_t searchCount();

  /// The character's look-at solver; callers set its target and weight directly.
  engine::Ref<engine::LookAtIk> lookAt;

  /// Set by scene data or another component; the next frame runs one setup and clears it.
  bool setupPending = false;
  engine::Ref<engine::GameObject> newModel;
  /// Its transform goes to the navigator as the model transform; the object is left inactive.
  engine::Ref<engine::GameObject> secondModel;
  engine::Ref<engine::AnimatorController> animatorController;
  engine::Ref<CharacterNavigator> navigator;
  /// The new model's rig, taken or added by the setup.
  engine::Ref<engine::BipedIk> rigIk;

  std::string rootBoneName, pelvisBoneName;
  std::string leftThighBoneName, leftCalfBoneName, leftFootBoneName;
  std::string rightThighBoneName, rightCalfBoneName, rightFootBoneName;
  std::string leftUpperArmBoneName, leftForearmBoneName, leftHandBoneName;
  std::string rightUpperArmBoneName, rightForearmBoneName, rightHandBoneName;
  std::string headBoneName;
  /// Four, lowest first; a missing name leaves its bone empty.
  std::vector<std::string> spineBoneNames;
  /// Two.
  std::vector<std::string> eyeBoneNames;

  engine::Ref<engine::Material> materialA, materialB, materialC;
  /// Five parts, which get `materialA`, `materialC`, `materialC`, `materialB` and `materialB`.
  std::vector<std::string> partNames;

 private:
  void Update() override;
};
