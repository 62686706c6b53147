/*
 * Fits a new character model with an animator, an agent and a biped IK rig, then hands it to the
 * camera's follower and the navigator. A pending flag read once a frame, or a direct call, starts
 * the pass, which runs in a fixed order: components, bones by name, solver weights, part
 * materials, camera, navigator. Bones and parts go through the same depth-first search, and its
 * visit counter is shared by all rigs. An exception from that search ends the pass before the
 * navigator has its new agent and character.
 */
#include "control/character_rig_setup.h"

#include <stdexcept>

#include "control/character_navigator.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/rendering/renderer.h"

using engine::Ref;
using engine::Transform;

namespace {

const engine::Register<CharacterRigSetup> registerCharacterRigSetup{
    "The player character's inverse-kinematics rig, and the swap of the player onto a new model."};

/// Transforms one setup may visit; a rig larger than this is taken for a fault in the scene.
constexpr std::int32_t kSearchCap = 10000;

// `SetupRig` sets this back to 0. A `FindBone` call made outside a setup adds to the count of the
// last one.
std::int32_t& searches = engine::RunStatic<std::int32_t>(0);

// A component already on the object is reused, so setting up the same model twice does not stack a
// second one on it.
template <class T>
Ref<T> TakeOrAdd(engine::GameObject& object) {
  if (const Ref<T> found = object.GetComponent<T>()) return found;
  return object.AddComponent<T>();
}

}  // namespace

void CharacterRigSetup::Describe(engine::TypeInfo& type) {
  type.Field("lookAt", &CharacterRigSetup::lookAt);
  type.Field("setupPending", &CharacterRigSetup::setupPending);
  type.Field("newModel", &CharacterRigSetup::newModel);
  type.Field("secondModel", &CharacterRigSetup::secondModel);
  type.Field("animatorController", &CharacterRigSetup::animatorController);
  type.Field("navigator", &CharacterRigSetup::navigator);
  type.Field("rootBoneName", &CharacterRigSetup::rootBoneName);
  type.Field("pelvisBoneName", &CharacterRigSetup::pelvisBoneName);
  type.Field("leftThighBoneName", &CharacterRigSetup::leftThighBoneName);
  type.Field("leftCalfBoneName", &CharacterRigSetup::leftCalfBoneName);
  type.Field("leftFootBoneName", &CharacterRigSetup::leftFootBoneName);
  type.Field("rightThighBoneName", &CharacterRigSetup::rightThighBoneName);
  type.Field("rightCalfBoneName", &CharacterRigSetup::rightCalfBoneName);
  type.Field("rightFootBoneName", &CharacterRigSetup::rightFootBoneName);
  type.Field("leftUpperArmBoneName", &CharacterRigSetup::leftUpperArmBoneName);
  type.Field("leftForearmBoneName", &CharacterRigSetup::leftForearmBoneName);
  type.Field("leftHandBoneName", &CharacterRigSetup::leftHandBoneName);
  type.Field("rightUpperArmBoneName", &CharacterRigSetup::rightUpperArmBoneName);
  type.Field("rightForearmBoneName", &CharacterRigSetup::rightForearmBoneName);
  type.Field("rightHandBoneName", &CharacterRigSetup::rightHandBoneName);
  type.Field("headBoneName", &CharacterRigSetup::headBoneName);
  type.Field("spineBoneNames", &CharacterRigSetup::spineBoneNames);
  type.Field("eyeBoneNames", &CharacterRigSetup::eyeBoneNames);
  type.Field("materialA", &CharacterRigSetup::materialA);
  type.Field("materialB", &CharacterRigSetup::materialB);
  type.Field("materialC", &CharacterRigSetup::materialC);
  type.Field("partNames", &CharacterRigSetup::partNames);
  type.Operation("SetupRig", &CharacterRigSetup::SetupRig);
}

std::int32_t CharacterRigSetup::searchCount() {
  return searches;
}

void CharacterRigSetup::Update() {
  if (!setupPending) return;
  // Cleared before the work starts, so a setup that throws is not tried again on the next frame.
  setupPending = false;
  SetupRig();
}

Ref<Transform> CharacterRigSetup::FindBone(Ref<Transform> root, const std::string& name) {
  engine::Log::Info("Looking for bone {} after {} visits", name, searches);
  if (!root) return {};
  // Pre-order, each transform once; an inactive object hides its whole subtree.
  std::vector<Transform*> pending{root.Get()};
  while (!pending.empty()) {
    Transform* next = pending.back();
    pending.pop_back();
    // The count runs on across all lookups of a setup, and a missing name costs a visit to every
    // active transform. A model of 500 transforms with 26 missing names would need 13000 visits,
    // so it ends here although the model itself is small.
    if (searches > kSearchCap) throw std::runtime_error("The rig's bone search went past its cap");
    ++searches;
    if (next->gameObject().name() == name) return next;
    // Pushed last to first, so the first child is on top of the stack. With children A, B and C, A
    // is popped next and its whole subtree is done before B is looked at.
    for (std::size_t child = next->childCount(); child-- > 0;) {
      Transform* below = next->GetChild(child).Get();
      // Only children are tested, not the root. Under an inactive root no child is active in the
      // hierarchy, so the model must be active for its bones to be found.
      if (below->gameObject().activeInHierarchy()) pending.push_back(below);
    }
  }
  return {};
}

void CharacterRigSetup::SetupRig() {
  searches = 0;
  // A direct call also uses up a pending request, so the next `Update` does not run the setup a
  // second time.
  setupPending = false;
  engine::Log::Info("Setting up the character rig");
  // Serves the log only. The rig's own head bone is looked up below, under the new model.
  const Ref<engine::GameObject> head = engine::GameObject::Find(headBoneName);
  engine::Log::Info("Head bone: {}", head ? head->name() : std::string("none"));
  if (!newModel) return engine::Log::Error("{} has no new model to set up", ToString());

  const Ref<engine::Animator> animator = TakeOrAdd<engine::Animator>(*newModel);
  animator->controller = animatorController;
  if (navigator) navigator->animator = animator;

  const Ref<engine::NavMeshAgent> agent = TakeOrAdd<engine::NavMeshAgent>(*newModel);
  rigIk = TakeOrAdd<engine::BipedIk>(*newModel);

  Transform& model = newModel->transform();
  engine::BipedReferences& bones = rigIk->references;
  // Each pair joins a rig slot to its name, and each lookup starts again at the model's root. A
  // name that is not found overwrites its slot with an empty reference, so a reused rig keeps no
  // bone from an earlier setup.
  for (auto [bone, name] : {std::pair{&bones.root, &rootBoneName},
                            {&bones.pelvis, &pelvisBoneName},
                            {&bones.leftThigh, &leftThighBoneName},
                            {&bones.leftCalf, &leftCalfBoneName},
                            {&bones.leftFoot, &leftFootBoneName},
                            {&bones.rightThigh, &rightThighBoneName},
                            {&bones.rightCalf, &rightCalfBoneName},
                            {&bones.rightFoot, &rightFootBoneName},
                            {&bones.leftUpperArm, &leftUpperArmBoneName},
                            {&bones.leftForearm, &leftForearmBoneName},
                            {&bones.leftHand, &leftHandBoneName},
                            {&bones.rightUpperArm, &rightUpperArmBoneName},
                            {&bones.rightForearm, &rightForearmBoneName},
                            {&bones.rightHand, &rightHandBoneName},
                            {&bones.head, &headBoneName}}) {
    *bone = FindBone(&model, *name);
  }
  // The result has `count` entries whatever the length of the list. Three spine names give three
  // lookups and an empty fourth entry, and a fifth name is ignored.
  const auto findAll = [&](const std::vector<std::string>& names, std::size_t count) {
    std::vector<Ref<Transform>> found(count);
    for (std::size_t index = 0; index < count && index < names.size(); ++index) {
      found[index] = FindBone(&model, names[index]);
    }
    return found;
  };
  bones.spine = findAll(spineBoneNames, 4);
  bones.eyes = findAll(eyeBoneNames, 2);

  // A rig taken over from the model may carry weights from earlier use, so they are written here
  // and not assumed to be 0.
  for (engine::IkLimbSolver* limb : {&rigIk->leftFoot, &rigIk->rightFoot, &rigIk->leftHand, &rigIk->rightHand}) {
    limb->SetPositionWeight(0);
    limb->SetRotationWeight(0);
  }
  rigIk->spine.SetPositionWeight(0);
  rigIk->aim.SetPositionWeight(0);
  rigIk->lookAt.SetPositionWeight(0);
  rigIk->pelvisPositionWeight = 0;
  rigIk->pelvisRotationWeight = 0;

  const std::array<Ref<engine::Material>, 5> materials{materialA, materialC, materialC, materialB, materialB};
  // Part and material share an index and the shorter list ends the loop: three names use just the
  // first three materials. A part that is missing or has no renderer is skipped.
  for (std::size_t index = 0; index < materials.size() && index < partNames.size(); ++index) {
    const Ref<Transform> part = FindBone(&model, partNames[index]);
    if (const Ref<engine::Renderer> renderer = part ? part->GetComponent<engine::Renderer>() : Ref<engine::Renderer>{}) {
      renderer->SetMaterial(materials[index]);
    }
  }

  if (const Ref<engine::Camera> camera = engine::Camera::main()) followingModel(*camera, &model);

  if (navigator) {
    navigator->bipedIk = rigIk;
    // Written even without a second model, so a transform left by an earlier setup is cleared.
    navigator->modelTransform = secondModel ? &secondModel->transform() : nullptr;
    // The navigator's `character` still holds its earlier value during this call and is replaced
    // right after it.
    navigator->SetAgent(agent);
    navigator->character = newModel;
  }
  engine::Log::Info("The character is now {}", newModel->name());
}
