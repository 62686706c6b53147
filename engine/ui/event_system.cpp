/*
 * Finds what lies under the pointer and sends pointer messages to it. Process asks HandlerAt,
 * which tries the canvases from front to back, then colliders, and climbs from the hit to an
 * object with a handler; Send then calls the handlers on that object. The hovered and pressed
 * objects stay in `pointer` between frames, which is how exit, up and click find their receiver.
 * The code of Selectable, Button and the pointer components is here as well.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/objects/game_object.h"
#include "engine/physics/physics.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"

namespace engine::ui {
namespace {

const Register<PointerEvents> registerPointerEvents{
    "Scene bindings for the pointer: operation calls written as an input script's `call`."};
const Register<PhysicsCaster> registerPhysicsCaster{
    "On a camera, the main one: lets the pointer reach colliders behind the interface."};
const Register<Selectable> registerSelectable{
    "An element the player can use while it and every canvas group above it are interactable.",
    "engine/ui/selectable.h"};
const Register<Button> registerButton{
    "Runs its bindings, then the listeners that code added, on a click while it is interactable.",
    "engine/ui/selectable.h"};

// Holds the objects with handlers, not the elements hit, so moving between two children of one
// handler sends no exit or enter.
struct PointerState {
  Ref<GameObject> hovered;
  Ref<GameObject> pressed;
};
auto& pointer = RunStatic<PointerState>();

bool HasHandler(const GameObject& object) {
  for (const Ref<Behaviour>& behaviour : object.GetComponents<Behaviour>()) {
    // Behaviour and PointerHandler are separate bases, so a run-time cast is needed to find the
    // behaviours that have both.
    if (behaviour->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(behaviour.Get())) return true;
  }
  return false;
}

// Starts at the hit object itself: a click on a caption below a Dropdown reaches the Dropdown,
// unless the caption or an object between them has a handler.
Ref<GameObject> HandlerFor(Ref<GameObject> hit) {
  for (Ref<Transform> at = hit ? &hit->transform() : nullptr; at; at = at->parent()) {
    if (HasHandler(at->gameObject())) return &at->gameObject();
  }
  return {};
}

template <class Message>
void Send(Ref<GameObject> target, Message message, const PointerEvent& event) {
  if (!target) return;
  for (const Ref<Behaviour>& behaviour : target->GetComponents<Behaviour>()) {
    Behaviour* live = behaviour.Get();
    // Checked before each call, since an earlier handler may have destroyed or disabled this one.
    if (!live || !live->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<PointerHandler*>(live)) Guard(live, [&] { (handler->*message)(event); });
  }
}

/// Front to back.
std::vector<Ref<Canvas>> CanvasesInOrder() {
  // The canvas enabled last comes first here, and the stable sort keeps that for equal orders: A
  // with 0, B with 1 and C with 0, enabled in that order, become B, C, A.
  std::vector<Ref<Canvas>> canvases(Canvas::Enabled().rbegin(), Canvas::Enabled().rend());
  std::ranges::stable_sort(canvases, std::greater{}, [](const Ref<Canvas>& canvas) { return canvas->EffectiveSortOrder(); });
  return canvases;
}

/// The front-most element under the point in the subtree: children are drawn after their parent and
/// later siblings after earlier ones, so the search goes the other way and stops at the first hit. A
/// nested canvas is searched on its own.
bool IsCanvas(const GameObject& object) {
  // Only enabled canvases count, so elements below a disabled one are searched with the canvas
  // around it.
  return std::ranges::any_of(Canvas::Enabled(),
                             [&](const Ref<Canvas>& canvas) { return &canvas->gameObject() == &object; });
}

/// A nested canvas's element is laid in its parent; a root's over the screen.
RectTransform::Layout RootLayout(const RectTransform& rect, const Canvas& canvas) {
  if (canvas.rootCanvas() == Ref(const_cast<Canvas*>(&canvas))) return rect.LayCanvas(canvas.EffectiveScaleFactor());
  return rect.Laid();
}

// Each layout is worked out once on the way down and handed to the children. `root` is given for
// the canvas's own object only. An object without a RectTransform passes its parent's layout and
// scale on and cannot be hit itself.
Ref<GameObject> FrontElement(const Transform& at, const RectTransform::Layout* parentLayout, Vector2 parentScale,
                             Vector2 point, const Canvas* root = nullptr) {
  const GameObject& object = at.gameObject();
  const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
  RectTransform::Layout layout;
  if (rect) layout = root ? RootLayout(*rect, *root) : rect->LayWithin(parentLayout, parentScale);
  const RectTransform::Layout* inner = rect ? &layout : parentLayout;
  const Vector2 scale = rect ? rect->ownScale() : parentScale;
  // The children come before the rectangle test below, so one that sticks out of its parent can
  // still be hit.
  for (std::size_t child = at.childCount(); child-- > 0;) {
    const Ref<Transform> next = at.GetChild(child);
    // activeSelf is enough, because the walk has already left out everything below an inactive
    // object.
    if (!next->gameObject().activeSelf() || IsCanvas(next->gameObject())) continue;
    if (const Ref<GameObject> hit = FrontElement(*next, inner, scale, point)) return hit;
  }
  // Every graphic is hit inside its rectangle at most.
  if (!rect || !layout.rect.Contains(point)) return {};
  const Ref<Graphic> graphic = object.GetComponent<Graphic>();
  // The group test walks up the hierarchy, so it comes last. An element that fails any of these
  // tests lets the search go on behind it.
  if (graphic && graphic->enabled() && graphic->raycastTarget && graphic->RaycastHits(point, layout.rect) &&
      CanvasGroup::On(object).blocksRaycasts) {
    return &const_cast<GameObject&>(object);
  }
  return {};
}

Ref<GameObject> ElementOf(const Canvas& canvas, Vector2 point) {
  return FrontElement(canvas.transform(), nullptr, Vector2(1), point, &canvas);
}

// `worldPoint` is written only on a hit; otherwise the caller's value stands.
Ref<GameObject> ColliderAt(Vector2 point, Vector3& worldPoint) {
  if (!PhysicsCaster::AnyEnabled()) return {};
  const Ref<Camera> camera = Camera::main();
  if (!camera) return {};
  const Ref<PhysicsCaster> caster = camera->GetComponent<PhysicsCaster>();
  if (!caster || !caster->isActiveAndEnabled()) return {};
  const std::optional<RaycastHit> hit =
      Physics::Raycast(camera->ScreenPointToRay({point, 0}), camera->farClipPlane, caster->eventMask);
  if (!hit) return {};
  worldPoint = hit->point;
  return &hit->collider->gameObject();
}

}  // namespace

void PointerEvents::Describe(TypeInfo& type) {
  type.Field("onEnter", &PointerEvents::onEnter);
  type.Field("onExit", &PointerEvents::onExit);
  type.Field("onDown", &PointerEvents::onDown);
  type.Field("onUp", &PointerEvents::onUp);
  type.Field("onClick", &PointerEvents::onClick);
}

void PointerEvents::OnPointerEnter(const PointerEvent& /*event*/) {
  Run(onEnter);
}
void PointerEvents::OnPointerExit(const PointerEvent& /*event*/) {
  Run(onExit);
}
void PointerEvents::OnPointerDown(const PointerEvent& /*event*/) {
  Run(onDown);
}
void PointerEvents::OnPointerUp(const PointerEvent& /*event*/) {
  Run(onUp);
}
void PointerEvents::OnPointerClick(const PointerEvent& /*event*/) {
  Run(onClick);
}

/// Each binding on its own, so that one that fails does not stop the rest.
void PointerEvents::Run(const std::vector<OperationCall>& calls) const {
  for (const OperationCall& call : calls) Guard(this, call);
}

void PhysicsCaster::Describe(TypeInfo& type) {
  type.Field("eventMask", &PhysicsCaster::eventMask);
}

void ColorBlock::Describe(Fields<ColorBlock>& fields) {
  fields.Field("normalColor", &ColorBlock::normalColor);
  fields.Field("highlightedColor", &ColorBlock::highlightedColor);
  fields.Field("pressedColor", &ColorBlock::pressedColor);
  fields.Field("disabledColor", &ColorBlock::disabledColor);
  fields.Field("colorMultiplier", &ColorBlock::colorMultiplier);
  fields.Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Describe(TypeInfo& type) {
  type.Field("interactable", &Selectable::interactable);
  type.Field("colors", &Selectable::colors);
  type.Field("targetGraphic", &Selectable::targetGraphic);
  type.Operation("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
  // Says nothing of whether the component is enabled; Button::Click asks that separately.
  return interactable && CanvasGroup::On(gameObject()).interactable;
}

void Button::Describe(TypeInfo& type) {
  Selectable::Describe(type);
  type.Field("onClick", &Button::onClick);
  type.Operation("Click", &Button::Click);
}

void Button::Click() {
  // Tested here because `Click` can also be run as an operation, without a pointer.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  for (const OperationCall& call : onClick) Guard(this, call);
  // A listener may add listeners, or destroy the button: the list runs as it stood.
  const std::vector<std::function<void()>> listeners = clickListeners_;
  for (const auto& listener : listeners) Guard(this, listener);
}

void Button::AddClickListener(std::function<void()> listener) {
  if (listener) clickListeners_.push_back(std::move(listener));
}

Ref<GameObject> EventSystem::ElementAt(Vector2 point) {
  for (const Ref<Canvas>& canvas : CanvasesInOrder()) {
    if (const Ref<GameObject> element = ElementOf(*canvas, point)) return element;
  }
  return {};
}

// An element without any handler above it still hides the colliders behind it. The event is filled
// in even when no handler is found.
Ref<GameObject> EventSystem::HandlerAt(Vector2 point, PointerEvent* event) {
  Vector3 worldPoint{point, 0};
  Ref<GameObject> hit = ElementAt(point);
  if (!hit) hit = ColliderAt(point, worldPoint);
  if (event) *event = {point, worldPoint};
  return HandlerFor(hit);
}

void EventSystem::Process() {
  PointerEvent event;
  const Ref<GameObject> under = HandlerAt(Input::mousePosition(), &event);
  // The new object is stored before the exit is sent, and the old object hears its exit before the
  // new one hears its enter.
  if (under != pointer.hovered) {
    Send(std::exchange(pointer.hovered, under), &PointerHandler::OnPointerExit, event);
    Send(under, &PointerHandler::OnPointerEnter, event);
  }
  if (Input::GetMouseButtonDown(0)) {
    // May be empty: a press over nothing then yields neither up nor click, even when released over
    // a handler.
    pointer.pressed = under;
    Send(under, &PointerHandler::OnPointerDown, event);
  }
  // A press and a release in the same frame pass through both blocks, giving down, up and click in
  // that order.
  if (Input::GetMouseButtonUp(0) && pointer.pressed) {
    const Ref<GameObject> pressed = std::exchange(pointer.pressed, nullptr);
    // Goes to the object that took the down, wherever the pointer is now. Pressed on A and
    // released over B, A hears the up and nobody hears a click.
    Send(pressed, &PointerHandler::OnPointerUp, event);
    if (pressed == under) Send(pressed, &PointerHandler::OnPointerClick, event);
  }
  InputField::ProcessKeyboard();
}

}  // namespace engine::ui
