// The visible side of a hotspot: its highlight, its markers, and showing and hiding its object.

#include "core/events.h"
#include "core/persistence/quality_settings_manager.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/particle_system.h"
#include "engine/tween/tween.h"
#include "interaction/config.h"
#include "interaction/hotspot.h"

using engine::GameObject;
using engine::Inactive;
using engine::Ref;

namespace {

const engine::Register<HotspotMarker> registerHotspotMarker{"Tells which hotspot a hint marker points at.",
                                                            "interaction/hotspot.h"};

/// Per frame, not per second.
constexpr float kHighlightFadeStep = 0.05f;
// Each of the two tween steps takes this long, so a whole pulse lasts 2 seconds.
constexpr float kPulseHalfSeconds = 1;

/// Tells the camera effect and the quality manager whether the object and its renderers glow.
void MarkGlowing(GameObject& root, bool glowing) {
  const auto mark = [&](GameObject& object) {
    // The earlier tag is not remembered: whatever it was, the object has kNormalTag once the glow
    // is over.
    object.tag = glowing ? config::kHighlightTag : config::kNormalTag;
    if (const auto quality = QualitySettingsManager::instance) {
      glowing ? quality->Register(&object) : quality->Unregister(&object);
    }
  };
  mark(root);
  for (const auto& renderer : root.GetComponentsInChildren<engine::Renderer>(Inactive::Include)) {
    mark(renderer->gameObject());
  }
}

void Pulse(engine::Transform& marker, float size) {
  using engine::tween::Ease;
  using engine::tween::Scale;
  // For a prefab scale of 0.5 the marker grows from 1 to 1.5 and returns to 1 in x and y, which is
  // the size ShowHintMarker gives a new marker.
  engine::tween::Play(
      {.steps = {Scale(&marker, {3 * size, 3 * size, 0.3f}, kPulseHalfSeconds, Ease::InOutFlash),
                 Scale(&marker, {2 * size, 2 * size, 0.7f}, kPulseHalfSeconds, Ease::InOutCubic)}});
}

/// A marker with particles stays until those already emitted have faded.
void RemoveMarker(Ref<GameObject> marker) {
  if (!marker) return;
  const auto particles = marker->GetComponent<engine::ParticleSystem>();
  // Waiting one startLifetime lets the newest particles live out their time while emission stops
  // at once; without particles the delay is 0.
  engine::Destroy(marker, particles ? particles->startLifetime : 0);
  if (particles) particles->emissionEnabled = false;
}

template <class Part>
void SwitchIfPresent(const GameObject& object, bool on) {
  if (const Ref<Part> part = object.GetComponent<Part>()) part->SetEnabled(on);
}

void SwitchBody(const GameObject& object, bool on) {
  SwitchIfPresent<engine::Renderer>(object, on);
  SwitchIfPresent<engine::Collider>(object, on);
  SwitchIfPresent<engine::ParticleSystem>(object, on);
}

}  // namespace

void Hotspot::PrepareHighlight() {
  highlightRenderer_ = gameObject().GetComponentInChildren<engine::Renderer>(Inactive::Include);
  if (const auto camera = engine::Camera::main()) readHighlightSpeed(*camera, highlightSpeed);
}

void Hotspot::ShowHighlight() {
  if (highlighted_) return;
  engine::Log::Info("Showing the highlight of {}", name());
  // Listeners run before highlighted_ is set, so IsHighlighted still says false to them. The early
  // return above keeps the event to one per highlight.
  EventBus<OnHotspotHighlightOn>::Raise(this);
  highlighted_ = true;
  MarkGlowing(gameObject(), true);
}

void Hotspot::HideHighlight() {
  engine::Log::Info("Hiding the highlight of {}", name());
  if (!highlighted_) return;
  EventBus<OnHotspotHighlightOff>::Raise(this);
  highlighted_ = false;
}

void Hotspot::FadeHighlight() {
  // At speed 1 a full fade takes about 20 frames, at speed 2 about 10.
  const float step = kHighlightFadeStep * highlightSpeed;
  if (highlighted_) {
    highlightAmount_ = engine::Clamp01(highlightAmount_ + step);
  } else if (highlightAmount_ > 0) {
    highlightAmount_ = engine::Clamp01(highlightAmount_ - step);
    // Clamp01 turns an overshoot into exactly 0, so the comparison holds. The branch needs an
    // amount above 0, so the tags are reset once per fade.
    if (highlightAmount_ == 0) MarkGlowing(gameObject(), false);
  }
}

void Hotspot::ShowHintMarker() {
  if (!enabled() || !gameObject().activeInHierarchy() || !hintMarkerPrefab) return;
  const float size = hintMarkerPrefab->transform().localScale.x;
  if (!hintMarker_) {
    hintMarker_ = SpawnMarker(hintMarkerPrefab);
    hintMarker_->transform().localScale = {2 * size, 2 * size, 1};
    if (const auto marker = hintMarker_->GetComponent<HotspotMarker>()) marker->owner = &gameObject();
  }
  Pulse(hintMarker_->transform(), size);
}

void Hotspot::HideHintMarker() {
  RemoveMarker(hintMarker_);
}

void Hotspot::ShowHighlightAndMarker() {
  ShowHighlight();
  if (!secondMarker_ && secondMarkerPrefab) secondMarker_ = SpawnMarker(secondMarkerPrefab);
}

void Hotspot::HideHighlightAndMarker() {
  HideHighlight();
  // A disabled hotspot has already had this marker destroyed by OnDisable.
  if (enabled()) RemoveMarker(secondMarker_);
}

Ref<GameObject> Hotspot::SpawnMarker(Ref<GameObject> prefab) const {
  const auto camera = engine::Camera::main();
  // The camera's rotation is copied once, at spawning, so the marker does not turn along with the
  // camera later.
  return engine::Instantiate(prefab, AnchorOrSelf().position(),
                             camera ? camera->transform().rotation() : engine::Quaternion());
}

void Hotspot::SetVisible(bool shown) {
  if (keepVisible) {
    SetEnabled(shown);
  } else {
    SwitchBody(gameObject(), shown);
  }
}

void Hotspot::SetHotspotEnabled(bool on) {
  SetEnabled(on);
  // SetVisible does not write `visible`: after SetVisible(false) with `visible` still true, this
  // call shows the body again. Likewise, switching the component off leaves the body shown while
  // `visible` is true.
  SwitchBody(gameObject(), visible);
}
