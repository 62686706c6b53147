/*
 * Holds small pointer behaviours that poll the mouse each frame. `MouseHoldTimer` and
 * `RayCursorFollower` work alone: one times a held button, the other puts its object where a
 * screen ray hits. The rest form a chain: `ClickPicker` casts a ray while the button is held and
 * sets `picked` on the hit object's `PickMarker`, `ObjectLabel` on that object sees the flag and
 * spawns a `FloatingLabel`, and clearing the flag makes it ask the label to close. The marker's
 * flag is the link between picker and label, so neither calls the other to show or hide.
 */
#include "control/pointer_helpers.h"

#include <limits>

#include "core/find_instance.h"
#include "engine/input/input.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/renderer.h"
#include "engine/rendering/screen.h"

using engine::Input;
using engine::Ref;
using engine::Vector3;

namespace {

const engine::Register<MouseHoldTimer> registerMouseHoldTimer{
    "A hold-to-confirm button: holding the pointer fills a gauge, then it runs `onComplete` once."};
const engine::Register<RayCursorFollower> registerRayCursorFollower{
    "Keeps its object on the surface under the mouse or an on-screen cursor."};
const engine::Register<PickMarker> registerPickMarker{
    "Marks a pickable object; the picker sets and clears it."};
const engine::Register<ClickPicker> registerClickPicker{
    "Picks the object under the held pointer, one at a time, in scenes whose name contains \"Pick\"."};
const engine::Register<FloatingLabel> registerFloatingLabel{
    "A floating label, spawned by `ObjectLabel`, which removes itself once asked to close."};
const engine::Register<ObjectLabel> registerObjectLabel{
    "Shows a floating label over its object while the object is picked."};

// Share of the hold after which the gauge appears, so that a short click does not flash it.
constexpr float kGaugeFromProgress = 0.1f;
constexpr float kCursorRayLength = 100;

Ref<ClickPicker>& storedPicker = engine::RunStatic<Ref<ClickPicker>>();

// A match anywhere in the name is enough, and case counts.
bool IsPickable(const engine::GameObject& object) {
  return object.name().find(ClickPicker::kPickableFragment) != std::string::npos;
}

Vector3 MousePoint() {
  const engine::Vector2 mouse = Input::mousePosition();
  return {mouse.x, mouse.y, 0};
}

}  // namespace

void MouseHoldTimer::Describe(engine::TypeInfo& type) {
  type.Field("onComplete", &MouseHoldTimer::onComplete);
}

// The gauge is looked up by name under the parent, so it has to be a sibling. Without one the hold
// still works, only with no display; without a graphic the colours are not applied.
void MouseHoldTimer::Start() {
  graphic = GetComponent<engine::ui::Graphic>();
  if (graphic) normalColor = graphic->color;
  // The active colour is the normal one made fully opaque.
  activeColor = normalColor;
  activeColor.a = 1;
  const Ref<engine::Transform> parent = transform().parent();
  const Ref<engine::Transform> gauge = parent ? parent->FindChild(kGaugeName) : Ref<engine::Transform>{};
  fill = gauge ? gauge->GetComponent<engine::ui::Image>() : Ref<engine::ui::Image>{};
  if (!fill) engine::Log::Warning("{} finds no gauge named {} beside it", ToString(), kGaugeName);
  ShowGauge(false);
  done = false;
}

void MouseHoldTimer::ShowGauge(bool shown) {
  if (!fill) return;
  // Emptied on hiding, so the next hold does not open with the old fill.
  if (!shown) fill->SetFillAmount(0);
  fill->gameObject().SetActive(shown);
}

// The first frame of a press only records the start; progress is counted from the next one.
// Letting go early drops the press, and a new one starts from zero.
void MouseHoldTimer::Update() {
  // Uses the flag from the previous update, so the colour changes one frame after the gauge
  // appears.
  if (graphic) graphic->color = gaugeShown ? activeColor : normalColor;
  if (!pressing) {
    if (!Input::GetMouseButton(0)) return;
    pressing = true;
    gaugeShown = false;
    pressStart = engine::Time::unscaledTime();
    return;
  }
  float progress = 0;
  if (Input::GetMouseButton(0)) {
    // Unscaled time keeps the hold running while game time is slowed or stopped. Progress is a
    // share of `kHoldSeconds`: half of it held gives 0.5.
    progress = (engine::Time::unscaledTime() - pressStart) / kHoldSeconds;
    if (!gaugeShown && progress >= kGaugeFromProgress) {
      gaugeShown = true;
      ShowGauge(true);
      if (fill) fill->SetFillAmount(progress);
    }
    if (progress >= 1) {
      // Progress stays at 1 or above while the button is held, so `done` is what keeps the event
      // from firing every frame. Letting go does not reset it.
      if (!done && !onComplete.empty()) {
        if (fill) fill->gameObject().SetActive(false);
        onComplete.Invoke(this, this);
        gameObject().SetActive(false);
      }
      done = true;
      progress = 1;
    }
  } else {
    pressing = false;
    gaugeShown = false;
    ShowGauge(false);
  }
  if (fill) fill->SetFillAmount(progress);
}

void RayCursorFollower::Describe(engine::TypeInfo& type) {
  type.Field("layerMask", &RayCursorFollower::layerMask);
  type.Field("secondaryCursor", &RayCursorFollower::secondaryCursor);
  type.Field("primaryCursor", &RayCursorFollower::primaryCursor);
}

// Later choices override earlier ones: the mouse, then an active primary cursor, then an active
// secondary one. The cursors' positions are taken as screen pixels. When the ray hits nothing, the
// object stays at its last place.
void RayCursorFollower::Update() {
  screenPoint = MousePoint();
  if (primaryCursor && primaryCursor->activeInHierarchy()) screenPoint = primaryCursor->transform().position();
  if (secondaryCursor && secondaryCursor->activeInHierarchy()) screenPoint = secondaryCursor->transform().position();
  const Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera) return;
  ray = camera->ScreenPointToRay(screenPoint);
  hit = engine::Physics::Raycast(ray, kCursorRayLength, layerMask);
  if (hit) transform().SetPosition(hit->point);
}

void PickMarker::Describe(engine::TypeInfo& type) {
  type.Field("picked", &PickMarker::picked);
}

void ClickPicker::Describe(engine::TypeInfo& type) {
  type.Operation("ClearSelection", &ClickPicker::ClearSelection);
}

Ref<ClickPicker> ClickPicker::Instance() {
  return FindInstanceOrReport(storedPicker, kObjectName, "There is no click picker");
}

void ClickPicker::Awake() {
  // The picker outlives scene changes, so it has to judge each newly loaded scene by its name in
  // `HandleSceneLoaded`.
  gameObject().KeepAcrossSceneLoads();
  storedPicker = this;
}

void ClickPicker::OnEnable() {
  engine::SceneManager::sceneLoaded.Add({this, &ClickPicker::HandleSceneLoaded});
}

void ClickPicker::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &ClickPicker::HandleSceneLoaded});
}

void ClickPicker::OnDestroy() {
  // Clears the slot only if it still refers to this picker; a later one may have replaced it in
  // `Awake`.
  if (storedPicker == this) storedPicker = nullptr;
}

void ClickPicker::HandleSceneLoaded(engine::Scene scene) {
  activeInScene = scene.name.find(kSceneFragment) != std::string::npos;
}

// Adds to the selection without clearing it, so `Update` calls `ClearSelection` first to keep one
// object at a time. An object without a marker is listed too, but has no flag to set.
void ClickPicker::Select(Ref<engine::GameObject> object) {
  if (!object) return;
  if (const Ref<PickMarker> marker = object->GetComponent<PickMarker>()) marker->picked = true;
  pickedObjects.push_back(object);
}

void ClickPicker::ClearSelection() {
  for (const Ref<engine::GameObject>& object : pickedObjects) {
    // A listed object may be gone by now, hence the null check before its marker is sought.
    if (const Ref<PickMarker> marker = object ? object->GetComponent<PickMarker>() : Ref<PickMarker>{}) marker->picked = false;
  }
  pickedObjects.clear();
}

// The selection lasts only while the button is held over a pickable object; letting go, losing the
// camera or moving off it clears everything.
void ClickPicker::Update() {
  if (!activeInScene) return;
  const Ref<engine::Camera> camera = engine::Camera::main();
  if (!Input::GetMouseButton(0) || !camera) return ClearSelection();
  const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(MousePoint()), std::numeric_limits<float>::infinity());
  const Ref<engine::GameObject> object = hit ? Ref<engine::GameObject>(&hit->collider->gameObject()) : Ref<engine::GameObject>{};
  if (!object || !IsPickable(*object)) return ClearSelection();
  const Ref<PickMarker> marker = object->GetComponent<PickMarker>();
  // Holding on the same object ends here; otherwise its flag would be cleared and set again each
  // frame.
  if (marker && marker->picked) return;
  ClearSelection();
  Select(object);
}

void FloatingLabel::Describe(engine::TypeInfo& type) {
  type.Field("text", &FloatingLabel::text);
}

void FloatingLabel::Update() {
  // Others only set the flag; the label destroys itself on its own next update.
  if (!close) return;
  engine::Log::Info("{} closes", name());
  engine::Destroy(&gameObject());
}

void ObjectLabel::Describe(engine::TypeInfo& type) {
  type.Field("labelPrefab", &ObjectLabel::labelPrefab);
  type.Field("labelText", &ObjectLabel::labelText);
}

void ObjectLabel::Start() {
  // Looked up once, so the marker must be on the object before this runs; without one no label is
  // shown.
  marker = GetComponent<PickMarker>();
}

void ObjectLabel::Update() {
  if (!marker) return;
  // A new label needs `label` to read as null, so an object picked again while its old label is
  // closing waits until that one is gone.
  if (marker->picked && !label) return ShowLabel();
  if (!marker->picked && label) label->close = true;
}

// Spawns the label at the object's screen position, turned along the camera's view. If the camera
// or the prefab is missing nothing is spawned, and `Update` tries again next frame while the
// object stays picked.
void ObjectLabel::ShowLabel() {
  const Ref<engine::Camera> camera = engine::Camera::main();
  if (!camera || !labelPrefab) return;
  const Ref<engine::Renderer> renderer = marker->GetComponent<engine::Renderer>();
  const Vector3 center = (renderer ? renderer->transform() : transform()).position();
  const Vector3 screen = camera->WorldToScreenPoint(center);
  const Ref<engine::GameObject> spawned = engine::Instantiate(
      labelPrefab, screen, engine::LookRotation(camera->transform().forward(), engine::kUp));
  label = spawned ? spawned->GetComponent<FloatingLabel>() : Ref<FloatingLabel>{};
  if (!label) return engine::Log::Error("{}: its label prefab has no floating label", ToString());

  std::string text = labelText;
  const Ref<ClickPicker> picker = ClickPicker::Instance();
  // The suffix is added only where the picker is active and this object's name makes it pickable.
  // A missing picker just leaves the plain text.
  if (picker && picker->ActiveInScene() && IsPickable(gameObject())) text += kPickedSuffix;
  if (!label->text) return;
  const float width = static_cast<float>(engine::Screen::resolution().width);
  // Only the text is kept off the side edges; the label object stays at the unclamped point. If
  // the share were 0.1 on a screen 1920 wide, x would be held between 192 and 1728. Height is not
  // limited.
  label->text->transform().SetPosition(
      {engine::Clamp(screen.x, width * kEdgeShare, width - width * kEdgeShare), screen.y, screen.z});
  label->text->text = text;
}
