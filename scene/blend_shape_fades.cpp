/*
 * Two behaviours fade blend shape weights on a skinned mesh over a set time, then switch off the
 * object they sit on, which need not be the source object. Both find the renderer through
 * FindFadedRenderer at start and store the weights they begin from. Each frame interpolates from
 * those stored weights, since starting from the current ones would compound the fade. FadeFactor
 * and EndFadeFrame hold the timing that both share.
 */
#include "scene/blend_shape_fades.h"

#include "control/character_navigator.h"

namespace {

const engine::Register<BlendShapeFader> registerBlendShapeFader{
    "Fades every blend shape of a mesh from where it stood at start to 0, then switches its object off."};
const engine::Register<BlendShapeFadeByName> registerBlendShapeFadeByName{
    "Fades the blend shape of one name to a target weight, then switches its object off."};
const engine::Register<CustomBlendSystem> registerCustomBlendSystem{
    "A lip-sync blend system that is always ready and drives nothing of its own."};

/// How far a fade has come; a fade without length is over at once.
float FadeFactor(float elapsed, float duration) {
  return duration > 0 ? elapsed / duration : 1;
}

/// Both fades end a frame alike: off once past their length, and one frame further on.
void EndFadeFrame(engine::GameObject& object, float duration, float& elapsed) {
  // The test runs after the caller's weight write and before the clock moves on, so the object
  // goes off only once a weight past factor 1 has been written. With a duration of 1 and frames of
  // 0.5 seconds the factors are 0, 0.5, 1 and 1.5, and the fourth frame switches it off.
  if (duration < elapsed) object.SetActive(false);
  elapsed += engine::Time::deltaTime();
}

}  // namespace

engine::Ref<engine::SkinnedMeshRenderer> FindFadedRenderer(engine::Ref<engine::GameObject> source) {
  engine::Ref<engine::SkinnedMeshRenderer> found;
  if (const auto navigator = source->GetComponent<CharacterNavigator>()) found = navigator->bodyRenderer;
  // Looked up second, so that the object's own renderer replaces the navigator's body.
  if (const auto own = source->GetComponent<engine::SkinnedMeshRenderer>()) found = own;
  if (!found) engine::Log::Error("{} has no skinned mesh to fade", source->name());
  return found;
}

void BlendShapeFader::Describe(engine::TypeInfo& type) {
  type.Field("duration", &BlendShapeFader::duration);
  type.Field("sourceObject", &BlendShapeFader::sourceObject);
}

void BlendShapeFader::Start() {
  renderer_ = FindFadedRenderer(sourceObject);
  elapsed_ = 0;
  const engine::Ref<engine::Mesh> mesh = renderer_ ? renderer_->sharedMesh : nullptr;
  // Without a renderer or mesh the count is 0 and startWeights_ stays empty, which is what keeps
  // Update from touching a null renderer_.
  const std::int32_t shapeCount = mesh ? mesh->blendShapeCount() : 0;
  for (std::int32_t i = 0; i < shapeCount; ++i) startWeights_.push_back(renderer_->GetBlendShapeWeight(i));
}

void BlendShapeFader::Update() {
  const float factor = FadeFactor(elapsed_, duration);
  for (std::size_t i = 0; i < startWeights_.size(); ++i) {
    renderer_->SetBlendShapeWeight(static_cast<std::int32_t>(i), engine::Lerp(startWeights_[i], 0, factor));
  }
  EndFadeFrame(gameObject(), duration, elapsed_);
}

void BlendShapeFadeByName::Describe(engine::TypeInfo& type) {
  type.Field("blendShapeName", &BlendShapeFadeByName::blendShapeName);
  type.Field("duration", &BlendShapeFadeByName::duration);
  type.Field("targetWeight", &BlendShapeFadeByName::targetWeight);
  type.Field("sourceObject", &BlendShapeFadeByName::sourceObject);
}

void BlendShapeFadeByName::Start() {
  renderer_ = FindFadedRenderer(sourceObject);
  elapsed_ = 0;
  const engine::Ref<engine::Mesh> mesh = renderer_ ? renderer_->sharedMesh : nullptr;
  if (!mesh) return;
  // Ordinal and to the end, so that the last of several shapes of the name wins.
  for (std::int32_t i = 0; i < mesh->blendShapeCount(); ++i) {
    if (mesh->blendShapeNames[static_cast<std::size_t>(i)] != blendShapeName) continue;
    shapeIndex_ = i;
    startWeight_ = renderer_->GetBlendShapeWeight(i);
  }
  // A missing name stops only the writes: Update still counts the time and switches the object off
  // after the duration.
  if (shapeIndex_ < 0) {
    engine::Log::Warning("{} has no blend shape \"{}\": nothing fades", renderer_->gameObject().name(),
                         blendShapeName);
  }
}

void BlendShapeFadeByName::Update() {
  const float weight = engine::Lerp(startWeight_, targetWeight, FadeFactor(elapsed_, duration));
  if (renderer_ && shapeIndex_ >= 0) renderer_->SetBlendShapeWeight(shapeIndex_, weight);
  EndFadeFrame(gameObject(), duration, elapsed_);
}

void CustomBlendSystem::Describe(engine::TypeInfo& /*type*/) {}
