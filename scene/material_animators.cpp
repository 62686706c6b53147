/*
 * Changes what renderers and projectors show, either by replacing their material or by writing
 * colours and floats into it. The simple setters act once, at start, and again whenever their
 * operation is called. Group swaps go through `SwapGroupMaterial` and `RestoreGroupMaterial`,
 * which pair up through a saved material and a flag held by the caller. The blinker, the cycler
 * and the flicker count down a timer in `Update`, and the ones that return to or start from an
 * original look read it in `Start`, before their first change.
 */
#include "scene/material_animators.h"

#include "engine/maths/random.h"
#include "engine/tween/tween.h"
#include "scene/config.h"

namespace {

const engine::Register<MaterialSetter> registerMaterialSetter{"Gives a renderer a material."};
const engine::Register<ProjectorMaterialSetter> registerProjectorMaterialSetter{
    "Gives a projector a material."};
const engine::Register<MaterialColorSetter> registerMaterialColorSetter{
    "Sets the main colour of a renderer's own material."};
const engine::Register<MaterialGroupSwap> registerMaterialGroupSwap{
    "Gives a group of renderers one material until `Restore` gives back the one they had."};
const engine::Register<ShaderFloatSetter> registerShaderFloatSetter{
    "Writes one shader float into one or two materials every frame."};
const engine::Register<MaterialSwapByFlag> registerMaterialSwapByFlag{
    "Shows another material on its own renderer while a hotspot is highlighted."};
const engine::Register<MaterialBlinker> registerMaterialBlinker{
    "Switches a renderer between its first material and another, one change every interval plus a frame."};
const engine::Register<MaterialCycler> registerMaterialCycler{
    "Steps its renderer through materials at random intervals, and others while a hotspot is highlighted."};
const engine::Register<MaterialColorFlicker> registerMaterialColorFlicker{
    "Fades its own material in from transparent black, then flickers its alpha at random."};
const engine::Register<TweenedMaterialSwap> registerTweenedMaterialSwap{
    "Flashes an object's colour and swaps the materials of up to three groups of renderers."};

}  // namespace

// Treats the group as sharing one material, that of its first renderer that is set. With an unset
// entry, a red and a blue renderer, `saved` becomes red and both turn to `swap`. The caller owns
// `saved` and `swapped` and must hand the same pair to `RestoreGroupMaterial`.
void SwapGroupMaterial(const std::vector<engine::Ref<engine::Renderer>>& renderers,
                       engine::Ref<engine::Material>& saved, engine::Ref<engine::Material> swap, bool& swapped) {
  const auto first = std::ranges::find_if(renderers, [](const auto& renderer) { return bool(renderer); });
  // Leaves before the flag is set, so a group without renderers does not count as swapped and a
  // later restore skips it.
  if (first == renderers.end()) return;
  if (!swapped) saved = (*first)->material();
  swapped = true;
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetMaterial(swap);
  }
}

// Gives the one saved material to every renderer that is set. Clearing the flag makes a second
// restore do nothing and lets the next swap save afresh.
void RestoreGroupMaterial(const std::vector<engine::Ref<engine::Renderer>>& renderers,
                          engine::Ref<engine::Material> saved, bool& swapped) {
  if (!swapped) return;
  swapped = false;
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetMaterial(saved);
  }
}

void MaterialSetter::Describe(engine::TypeInfo& type) {
  type.Field("targetRenderer", &MaterialSetter::targetRenderer);
  type.Field("appliedMaterial", &MaterialSetter::appliedMaterial);
  type.Operation("Apply", &MaterialSetter::Apply);
}

void MaterialSetter::Apply() {
  targetRenderer->SetMaterial(appliedMaterial);
}

void ProjectorMaterialSetter::Describe(engine::TypeInfo& type) {
  type.Field("appliedMaterial", &ProjectorMaterialSetter::appliedMaterial);
  type.Field("targetProjector", &ProjectorMaterialSetter::targetProjector);
  type.Operation("Apply", &ProjectorMaterialSetter::Apply);
}

void ProjectorMaterialSetter::Apply() {
  targetProjector->material = appliedMaterial;
}

void MaterialColorSetter::Describe(engine::TypeInfo& type) {
  type.Field("targetRenderer", &MaterialColorSetter::targetRenderer);
  type.Field("colour", &MaterialColorSetter::colour);
  type.Operation("Apply", &MaterialColorSetter::Apply);
  type.Operation("Reapply", &MaterialColorSetter::Reapply);
}

// Runs at start and on request only, so a colour assigned to the field later shows after the next
// `Apply` or `Reapply`.
void MaterialColorSetter::Apply() {
  targetRenderer->material()->color = colour;
}

void MaterialGroupSwap::Describe(engine::TypeInfo& type) {
  type.Field("targetRenderers", &MaterialGroupSwap::targetRenderers);
  type.Field("swapMaterial", &MaterialGroupSwap::swapMaterial);
  type.Field("savedMaterial", &MaterialGroupSwap::savedMaterial);
  type.Operation("Apply", &MaterialGroupSwap::Apply);
  type.Operation("Restore", &MaterialGroupSwap::Restore);
}

void MaterialGroupSwap::Apply() {
  SwapGroupMaterial(targetRenderers, savedMaterial, swapMaterial, swapped_);
}

void MaterialGroupSwap::Restore() {
  RestoreGroupMaterial(targetRenderers, savedMaterial, swapped_);
}

void ShaderFloatSetter::Describe(engine::TypeInfo& type) {
  type.Field("value", &ShaderFloatSetter::value);
  type.Field("materialA", &ShaderFloatSetter::materialA);
  type.Field("alsoSecond", &ShaderFloatSetter::alsoSecond);
  type.Field("materialB", &ShaderFloatSetter::materialB);
}

void ShaderFloatSetter::Update() {
  materialA->SetFloat(config::kShaderFloatProperty, value);
  // The second material is touched only when the flag asks for it, so it may stay unset otherwise.
  if (alsoSecond) materialB->SetFloat(config::kShaderFloatProperty, value);
}

void MaterialSwapByFlag::Describe(engine::TypeInfo& type) {
  type.Field("watchedHotspot", &MaterialSwapByFlag::watchedHotspot);
  type.Field("alternateMaterial", &MaterialSwapByFlag::alternateMaterial);
}

void MaterialSwapByFlag::Start() {
  targetRenderer = gameObject().GetComponent<engine::Renderer>();
  // Has to be read before the first `Update`, which may already put the alternate material in its
  // place.
  initialMaterial = targetRenderer->material();
}

void MaterialSwapByFlag::Update() {
  // Set every frame without comparing, so a material given to this renderer from elsewhere lasts
  // until the next update at most.
  targetRenderer->SetMaterial(watchedHotspot->IsHighlighted() ? alternateMaterial : initialMaterial);
}

// `initialMaterial` is not listed, as `Start` fills it from the renderer.
void MaterialBlinker::Describe(engine::TypeInfo& type) {
  type.Field("blinkInterval", &MaterialBlinker::blinkInterval);
  type.Field("blinkTimer", &MaterialBlinker::blinkTimer);
  type.Field("blinkMaterial", &MaterialBlinker::blinkMaterial);
  type.Field("nextMaterial", &MaterialBlinker::nextMaterial);
  type.Field("targetRenderer", &MaterialBlinker::targetRenderer);
  type.Operation("Restore", &MaterialBlinker::Restore);
}

// Leaves the timer and `nextMaterial` alone, so while updates go on the blinking resumes at the
// next change.
void MaterialBlinker::Restore() {
  targetRenderer->SetMaterial(initialMaterial);
}

void MaterialBlinker::Start() {
  const std::vector<engine::Ref<engine::Material>> own = targetRenderer->materials();
  // A renderer without materials leaves null here instead of reading the front of an empty list.
  initialMaterial = own.empty() ? nullptr : own.front();
}

// The exact test against 0 works because the clamp stops the timer at 0 and never lets it go
// below. With an interval of 0.1 and frames of 0.04 s, the timer goes from 0.1 to 0.06, 0.02 and
// 0, and the frame after that blinks. A timer left at 0 blinks in the first update.
void MaterialBlinker::Update() {
  if (blinkTimer == 0) Blink();
  blinkTimer = engine::Clamp(blinkTimer - engine::Time::deltaTime(), 0, blinkInterval);
}

void MaterialBlinker::Blink() {
  engine::Log::Info("{}", config::kBlinkLine);
  blinkTimer = blinkInterval;
  targetRenderer->SetMaterial(nextMaterial);
  // Chosen after the current one is shown, so each blink displays the choice of the blink before;
  // the first shows whatever the field was set to. Anything other than `blinkMaterial` is followed
  // by `blinkMaterial`.
  nextMaterial = nextMaterial == blinkMaterial ? initialMaterial : blinkMaterial;
}

void MaterialCycler::Describe(engine::TypeInfo& type) {
  type.Field("listA", &MaterialCycler::listA);
  type.Field("listB", &MaterialCycler::listB);
  type.Field("intervalBoundA", &MaterialCycler::intervalBoundA);
  type.Field("intervalBoundB", &MaterialCycler::intervalBoundB);
  type.Field("cycleTimer", &MaterialCycler::cycleTimer);
  type.Field("cycleIndex", &MaterialCycler::cycleIndex);
  type.Field("watchedHotspot", &MaterialCycler::watchedHotspot);
}

void MaterialCycler::Start() {
  targetRenderer = gameObject().GetComponent<engine::Renderer>();
}

// One index serves both lists, but it moves on and wraps by the length of `listA` alone. `listB`
// therefore needs an entry for each index of `listA` to show a material at every step.
void MaterialCycler::Update() {
  cycleTimer -= engine::Time::deltaTime();
  if (cycleTimer < 0) {
    cycleTimer = engine::Random::Range(intervalBoundB, intervalBoundA);
    Show(listA, "first");
    // The index moves after the material is shown: with three materials it goes 0, 1, 2, 0. An
    // empty list leaves it as it is.
    if (!listA.empty() && ++cycleIndex >= static_cast<std::int32_t>(listA.size())) cycleIndex = 0;
  }
  // Without a hotspot the list is shown again every frame, so the index just advanced takes effect
  // in the same update. With one that is not highlighted, nothing is set here and the timer alone
  // changes the material.
  if (!watchedHotspot) {
    Show(listA, "first");
  } else if (watchedHotspot->IsHighlighted()) {
    Show(listB, "second");
  }
}

void MaterialCycler::Show(const std::vector<engine::Ref<engine::Material>>& list, const char* listName) {
  if (cycleIndex >= 0 && static_cast<std::size_t>(cycleIndex) < list.size()) {
    targetRenderer->SetMaterial(list[static_cast<std::size_t>(cycleIndex)]);
    return;
  }
  // The flag is shared by both lists, so one component warns once in all, whichever list falls
  // short first.
  if (reportedShortList_) return;
  reportedShortList_ = true;
  engine::Log::Warning("{} has no material {} in its {} list: it keeps the one it shows", gameObject().name(),
                       cycleIndex, listName);
}

void MaterialColorFlicker::Describe(engine::TypeInfo& type) {
  type.Field("targetColour", &MaterialColorFlicker::targetColour);
  type.Field("currentColour", &MaterialColorFlicker::currentColour);
  type.Field("alphaBoundA", &MaterialColorFlicker::alphaBoundA);
  type.Field("alphaBoundB", &MaterialColorFlicker::alphaBoundB);
  type.Field("minInterval", &MaterialColorFlicker::minInterval);
  type.Field("maxInterval", &MaterialColorFlicker::maxInterval);
}

void MaterialColorFlicker::Start() {
  flickerTimer = engine::Random::Range(minInterval, maxInterval);
  flickerMaterial = gameObject().GetComponent<engine::Renderer>()->material();
  // Takes the material's own colour as the goal before the first update writes near-black over it.
  // This replaces any value the field was given.
  targetColour = flickerMaterial->GetColor(engine::Shader::PropertyToId(config::kFlickerColourProperty));
}

void MaterialColorFlicker::Update() {
  flickerTimer -= engine::Time::deltaTime();
  if (flickerTimer <= 0) {
    // Only the alpha is drawn anew; red, green and blue stay those read at start.
    targetColour.a = engine::Random::Range(alphaBoundB, alphaBoundA);
    flickerTimer = engine::Random::Range(minInterval, maxInterval);
  }
  // Covers a tenth of the remaining gap per frame, whatever the frame's length: towards an alpha
  // of 1 it goes 0.1, 0.19, 0.271.
  currentColour = engine::Lerp(currentColour, targetColour, 0.1f);
  flickerMaterial->SetColor(engine::Shader::PropertyToId(config::kFlickerColourProperty), currentColour);
}

void TweenedMaterialSwap::Group::Describe(engine::Fields<Group>& fields) {
  fields.Field("renderers", &Group::renderers);
  fields.Field("saved", &Group::saved);
  fields.Field("swap", &Group::swap);
}

void TweenedMaterialSwap::Describe(engine::TypeInfo& type) {
  type.Field("baseColour", &TweenedMaterialSwap::baseColour);
  type.Field("flashColour", &TweenedMaterialSwap::flashColour);
  type.Field("flashDuration", &TweenedMaterialSwap::flashDuration);
  type.Field("returnDuration", &TweenedMaterialSwap::returnDuration);
  type.Field("flashTarget", &TweenedMaterialSwap::flashTarget);
  type.Field("groupA", &TweenedMaterialSwap::groupA);
  type.Field("groupB", &TweenedMaterialSwap::groupB);
  type.Field("groupC", &TweenedMaterialSwap::groupC);
  type.Operation("FlashAndSwap", &TweenedMaterialSwap::FlashAndSwap);
  type.Operation("Restore", &TweenedMaterialSwap::Restore);
}

// The flash starts first, so its tweens are given the materials shown before the swap. The groups
// swap at once, without waiting for the flash, and do so even when there is no flash target.
void TweenedMaterialSwap::FlashAndSwap() {
  if (flashTarget) Flash();
  // Goes through pointers so that the saved material and the flag land in the members and not in
  // copies. A group left empty is passed over by the swap.
  for (Group* group : {&groupA, &groupB, &groupC}) {
    SwapGroupMaterial(group->renderers, group->saved, group->swap, group->swapped);
  }
}

void TweenedMaterialSwap::Restore() {
  for (Group* group : {&groupA, &groupB, &groupC}) RestoreGroupMaterial(group->renderers, group->saved, group->swapped);
}

// The return goes to `baseColour`, a set value, and not to the colour the material had. With the
// default durations, going out and back takes 0.2 + 0.2 = 0.4 s.
void TweenedMaterialSwap::Flash() {
  namespace tween = engine::tween;
  if (const auto own = flashTarget->GetComponent<engine::Renderer>()) {
    tween::Play({.steps = {tween::MaterialColor(own->material(), flashColour, flashDuration),
                           tween::MaterialColor(own->material(), baseColour, returnDuration)}});
  }
  for (const auto& renderer : flashTarget->GetComponentsInChildren<engine::Renderer>()) {
    const engine::Ref<engine::Material> material = renderer->material();
    tween::Play(tween::MaterialColor(material, flashColour, flashDuration));
    // Particles stay at the flash colour: they are left out of the return.
    if (dynamic_cast<const engine::ParticleSystemRenderer*>(&*renderer)) continue;
    tween::Play({.steps = {tween::MaterialColor(material, flashColour, flashDuration),
                           tween::MaterialColor(material, baseColour, returnDuration)}});
  }
}
