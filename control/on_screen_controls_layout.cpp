/*
 * Places four touch buttons by aspect class and turns their presses into events for the inventory,
 * the hotspot reveal and the pause menu. Presses record flags and times; Update works from these
 * to close an inventory left open and to fade the reveal image. A time scale of 0 stops new
 * presses and the timers, and blocked_ stops new presses while a choice is shown. Inventory
 * presses count only once Start has run. The narrow classes also run a coroutine that waits for
 * the inventory panel's controller and opens the panel.
 */
#include "control/on_screen_controls_layout.h"

#include <fmt/format.h>

#include "control/point_click_input.h"
#include "core/events.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "interaction/inventory_ui_controller.h"

using engine::Log;
using engine::Ref;
using engine::Time;
using engine::Vector3;

namespace {

const engine::Register<OnScreenControlsLayout> registerOnScreenControlsLayout{
    "Places and runs the four on-screen buttons of the touch interface and the choice buttons' container."};

constexpr float kRevealFadeSeconds = 0.3f;
// Counted from the press, so it includes the fade in: a short tap still shows for 2.3 s, the last
// 2.0 s of them at full alpha.
constexpr float kRevealLeastSeconds = 2.3f;
constexpr float kRevealLingerSeconds = 2.0f;
constexpr float kUpperRightFadeSeconds = 0.3f;
constexpr float kUpperRightShownAlpha = 0.852f;
constexpr float kInventoryAutoCloseSeconds = 3.0f;
constexpr float kInventoryReleaseCloseSeconds = 0.7f;
constexpr float kPanelWaitSeconds = 0.1f;
constexpr std::int32_t kPanelSortOrder = 3;

// What one aspect class changes. An empty optional leaves that part as it stands, so what an
// earlier class set stays in force.
struct Placement {
  std::optional<Vector3> leftPair;
  std::optional<engine::Vector2> leftSize;
  std::optional<Vector3> right;
  /// None leaves it; a position places it.
  std::optional<Vector3> upperRight;
  bool hideUpperRight = false;
  bool waitForPanel = false;
};

// The classes that wait for the panel here, 2 and 4, must match Narrow(): Layout goes by these
// flags, while scene loads and the upper-right fades go by Narrow().
std::optional<Placement> PlacementFor(std::int32_t aspectClass) {
  constexpr std::nullopt_t kKeep = std::nullopt;
  switch (aspectClass) {
    case 1:
      // No place for the left pair: after class 3 it would stay at x -884.
      return Placement{kKeep, kKeep, Vector3{852, -378, 0}, Vector3{850, 388, 0}, false, false};
    case 2:
      return Placement{Vector3{-716, -506, 0}, engine::Vector2{164, 164}, Vector3{744, -510, 0}, kKeep, true, true};
    case 3:
      return Placement{Vector3{-884, -378, 0}, kKeep, Vector3{852, -378, 0}, Vector3{870, 388, 0}, false, false};
    case 4:
      return Placement{Vector3{-716, -530, 0}, kKeep, Vector3{744, -536, 0}, kKeep, true, true};
    default:
      return std::nullopt;
  }
}

// A null object is skipped, so a button left unset in the scene does no harm; the helpers below do
// the same.
void PlaceLocal(Ref<engine::GameObject> object, Vector3 position) {
  if (!object) return;
  if (const auto rect = object->GetComponent<engine::ui::RectTransform>()) {
    rect->SetLocalPosition(position);
  } else {
    object->transform().localPosition = position;
  }
}

void SetSize(Ref<engine::GameObject> object, engine::Vector2 size) {
  if (!object) return;
  if (const auto rect = object->GetComponent<engine::ui::RectTransform>()) rect->sizeDelta = size;
}

void SetActive(Ref<engine::GameObject> object, bool active) {
  if (object) object->SetActive(active);
}

void SetScale(Ref<engine::GameObject> object, float scale) {
  if (object) object->transform().localScale = Vector3(scale);
}

Ref<engine::ui::Image> ImageOf(Ref<engine::GameObject> object) {
  return object ? object->GetComponent<engine::ui::Image>() : nullptr;
}

// Goes to the first PointClickInput found, if there is one, so that a tap on a button is not also
// taken as a click on the scene behind it.
void SetClickLock() {
  const auto inputs = engine::FindObjectsOfType<PointClickInput>();
  if (!inputs.empty()) inputs.front()->SetClickLock();
}

bool Running() {
  return Time::timeScale() > 0;
}

}  // namespace

void OnScreenControlsLayout::Describe(engine::TypeInfo& type) {
  type.Field("firstLeftButton", &OnScreenControlsLayout::firstLeftButton);
  type.Field("revealButton", &OnScreenControlsLayout::revealButton);
  type.Field("upperRightButton", &OnScreenControlsLayout::upperRightButton);
  type.Field("rightButton", &OnScreenControlsLayout::rightButton);
  type.Field("ButtonContainer", &OnScreenControlsLayout::ButtonContainer);
  type.Operation("Layout", &OnScreenControlsLayout::Layout);
  type.Operation("SetBlocked", &OnScreenControlsLayout::SetBlocked);
  type.Operation("HideUpperRight", &OnScreenControlsLayout::HideUpperRight);
  type.Operation("HideAll", &OnScreenControlsLayout::HideAll);
  type.Operation("PressInventory", &OnScreenControlsLayout::PressInventory);
  type.Operation("PressReveal", &OnScreenControlsLayout::PressReveal);
  type.Operation("ReleaseReveal", &OnScreenControlsLayout::ReleaseReveal);
  type.Operation("PressMenu", &OnScreenControlsLayout::PressMenu);
}

void OnScreenControlsLayout::Start() {
  for (const Ref<engine::GameObject>& button : {firstLeftButton, upperRightButton, rightButton}) {
    if (const auto image = ImageOf(button)) image->alphaHitTestMinimumThreshold = 0;
  }
  // Kept because UpdateReveal colours this image in nearly every running frame; an image added to
  // the button later is not picked up.
  revealImage_ = ImageOf(revealButton);
  listening_.Listen<OnChoiceShown>({this, &OnScreenControlsLayout::HandleChoiceShown})
      .Listen<OnChoiceClosed>({this, &OnScreenControlsLayout::HandleChoiceClosed})
      .Listen<OnInventoryClose>({this, &OnScreenControlsLayout::HandleInventoryClose});
  // Far enough back that the first Update finds neither a fresh press nor a lingering reveal: at
  // time 0 the press is 1000 s old, well over 2.3 s. The image goes straight to alpha 0, and no
  // event is raised because both reveal flags are down.
  revealPressTime_ = -1000;
  revealHeld_ = false;
  revealReleaseTime_ = -1000;
  revealFading_ = false;
  revealEndDue_ = false;
  inventoryOpen_ = false;
  inventoryPressTime_ = 0;
  blocked_ = false;
  started_ = true;
}

void OnScreenControlsLayout::OnDestroy() {
  listening_.Reset();
}

void OnScreenControlsLayout::OnEnable() {
  // Follows the enabled state, unlike listening_, which Start fills and OnDestroy empties: a
  // disabled layout still hears choices and inventory closings, but no scene loads.
  engine::SceneManager::sceneLoaded.Add({this, &OnScreenControlsLayout::HandleSceneLoaded});
}

void OnScreenControlsLayout::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &OnScreenControlsLayout::HandleSceneLoaded});
}

void OnScreenControlsLayout::Layout(std::int32_t aspectClass) {
  // Stored even when the class has no placement, since Narrow() reads it later.
  aspectClass_ = aspectClass;
  const std::optional<Placement> placement = PlacementFor(aspectClass);
  if (!placement) return;
  if (placement->leftPair) {
    PlaceLocal(firstLeftButton, *placement->leftPair);
    PlaceLocal(revealButton, *placement->leftPair);
  }
  if (placement->leftSize) {
    SetSize(firstLeftButton, *placement->leftSize);
    SetSize(revealButton, *placement->leftSize);
  }
  if (placement->right) PlaceLocal(rightButton, *placement->right);
  if (placement->upperRight) PlaceLocal(upperRightButton, *placement->upperRight);
  if (placement->hideUpperRight) SetActive(upperRightButton, false);
  std::string places;
  for (const Ref<engine::GameObject>& button : {firstLeftButton, revealButton, upperRightButton, rightButton}) {
    // The log names only buttons that are active and have a rect transform.
    if (!button || !button->activeInHierarchy()) continue;
    const auto rect = button->GetComponent<engine::ui::RectTransform>();
    if (!rect) continue;
    const Vector3 at = rect->position();
    places += fmt::format(", {} at ({:.0f}, {:.0f})", button->name(), at.x, at.y);
  }
  Log::Info("The on-screen buttons are laid out for aspect class {}{}", aspectClass, places);
  if (placement->waitForPanel) StartPanelWait();
}

void OnScreenControlsLayout::HideUpperRight() {
  SetActive(upperRightButton, false);
}

void OnScreenControlsLayout::HideAll() {
  SetActive(firstLeftButton, false);
  SetActive(revealButton, false);
  SetActive(upperRightButton, false);
  // Also ends a running OpenInventoryPanel at its next check.
  hidden_ = true;
}

void OnScreenControlsLayout::StartPanelWait() {
  // A coroutine needs an active host; an inactive layout waits for nothing.
  if (!gameObject().activeInHierarchy()) return;
  ++panelWaitsStarted_;
  StartCoroutine(OpenInventoryPanel());
}

engine::Coroutine OnScreenControlsLayout::OpenInventoryPanel() {
  while (true) {
    // Waits before the first search too, so the panel opens 0.1 s after the start at the earliest.
    // With no controller found the loop goes on until one appears or hidden_ is set.
    co_await engine::Seconds(kPanelWaitSeconds);
    if (hidden_) co_return;
    const auto controllers = engine::FindObjectsOfType<InventoryUiController>();
    if (controllers.empty()) continue;
    const Ref<InventoryUiController> controller = controllers.front();
    controller->OpenPanel();
    if (const auto canvas = controller->GetComponent<engine::ui::Canvas>()) canvas->sortOrder = kPanelSortOrder;
    co_return;
  }
}

void OnScreenControlsLayout::HandleSceneLoaded(const engine::Scene& /*scene*/) {
  // A loaded scene may bring a controller whose panel is not open yet, so the wait starts again.
  if (Narrow()) StartPanelWait();
}

void OnScreenControlsLayout::FadeUpperRight(float alpha) {
  // Narrow classes hide this button in Layout, so there is nothing to fade.
  if (Narrow()) return;
  if (const auto image = ImageOf(upperRightButton)) {
    engine::tween::Play(engine::ui::ColorTo(image, {1, 1, 1, alpha}, kUpperRightFadeSeconds));
  }
}

void OnScreenControlsLayout::PressInventory() {
  if (!Running() || blocked_ || !started_) return;
  SetClickLock();
  if (inventoryOpen_) {
    Log::Info("The inventory button closes the inventory");
    // The event is enough: HandleInventoryClose listens to it and resets inventoryOpen_, the right
    // button and the fade.
    EventBus<OnInventoryClose>::Raise();
    return;
  }
  Log::Info("The inventory button opens the inventory");
  EventBus<OnInventoryToggle>::Raise();
  inventoryOpen_ = true;
  SetActive(rightButton, false);
  // Both closing limits in Update count from here.
  inventoryPressTime_ = Time::time();
  FadeUpperRight(0);
}

void OnScreenControlsLayout::PressReveal() {
  // A second press during a hold would restart the fade in and raise the event again.
  if (!Running() || blocked_ || revealHeld_) return;
  Log::Info("The hotspots are revealed");
  EventBus<OnRevealHeld>::Raise(true);
  revealPressTime_ = Time::time();
  revealHeld_ = true;
  revealEndDue_ = true;
  SetClickLock();
}

// Not held back by a pause or a block: a button let go while a choice is shown must still clear
// revealHeld_, or UpdateReveal would keep the reveal at full alpha without end.
void OnScreenControlsLayout::ReleaseReveal() {
  revealReleaseTime_ = Time::time();
  if (revealHeld_) Log::Info("The reveal button is up");
  revealHeld_ = false;
}

void OnScreenControlsLayout::PressMenu() {
  if (!Running() || blocked_) return;
  EventBus<OnPauseToggle>::Raise();
  SetClickLock();
}

void OnScreenControlsLayout::HandleChoiceShown(const std::vector<Ref<InteractionStep>>& /*options*/) {
  blocked_ = true;
  // Scale 0 takes the pair off the screen without touching its active flags, so a pair hidden by
  // HideAll stays hidden when the scale returns to 1.
  SetScale(firstLeftButton, 0);
  SetScale(revealButton, 0);
}

void OnScreenControlsLayout::HandleChoiceClosed() {
  if (!Running()) return;
  blocked_ = false;
  transform().localScale = Vector3(1);
  SetScale(firstLeftButton, 1);
  SetScale(revealButton, 1);
}

void OnScreenControlsLayout::HandleInventoryClose() {
  if (!Running() || !started_) return;
  FadeUpperRight(kUpperRightShownAlpha);
  inventoryOpen_ = false;
  SetActive(rightButton, true);
}

void OnScreenControlsLayout::Update() {
  if (!Running()) return;
  const float now = Time::time();
  UpdateReveal(now);
  if (!inventoryOpen_) return;
  const float sincePress = now - inventoryPressTime_;
  const bool timedOut = sincePress > kInventoryAutoCloseSeconds;
  // Letting go 0.5 s after the press closes nothing, which spares the release of the opening tap;
  // letting go after 1 s closes the inventory. With no release it closes once 3 s have passed.
  const bool released = sincePress > kInventoryReleaseCloseSeconds && engine::Input::GetMouseButtonUp(0);
  // Kept on purpose: a release after the time-out closes twice, so listeners hear `OnInventoryClose`
  // twice; the touch build's order of events stays as players and scripts know it.
  if (timedOut) CloseInventorySequence();
  if (released) CloseInventorySequence();
}

// Sets the closed state itself besides raising the event. This object's own listener does the same
// work, and repeating it only sets equal values and starts the same fade again.
void OnScreenControlsLayout::CloseInventorySequence() {
  Log::Info("The inventory closes by itself");
  EventBus<OnInventoryClose>::Raise();
  FadeUpperRight(kUpperRightShownAlpha);
  inventoryOpen_ = false;
  SetActive(rightButton, true);
}

// Works out the reveal's phase from the press and release times alone. A tap at 0 s fades in until
// 0.3 s, stays full until 2.3 s, lingers until about 4.3 s, fades out by about 4.6 s and then
// raises the end once.
void OnScreenControlsLayout::UpdateReveal(float now) {
  const auto show = [this](float alpha) {
    if (revealImage_) revealImage_->color = {1, 1, 1, alpha};
  };
  if (revealHeld_ || now - revealPressTime_ < kRevealLeastSeconds) {
    const float shown = now - revealPressTime_;
    if (shown < kRevealFadeSeconds) {
      show(shown / kRevealFadeSeconds);
    } else {
      show(1);
      // Moves the release time along with each full frame, so the linger starts after the least
      // showing time, not at an earlier release.
      revealReleaseTime_ = now;
    }
    return;
  }
  const float sinceRelease = now - revealReleaseTime_;
  // Alpha stays at the 1 set by the last full frame.
  if (sinceRelease <= kRevealLingerSeconds) return;
  if (sinceRelease - kRevealLingerSeconds < kRevealFadeSeconds) {
    // Halfway through, 0.15 s into the fade, alpha is 1 - 0.15 / 0.3 = 0.5.
    show(1 - (sinceRelease - kRevealLingerSeconds) / kRevealFadeSeconds);
    revealFading_ = true;
    return;
  }
  // Repeated in later idle frames; the two flags keep the event below from being repeated with it.
  show(0);
  // A frame long enough to step over the whole fade still ends the reveal.
  if (revealFading_ || revealEndDue_) {
    Log::Info("The hotspot reveal ends");
    EventBus<OnRevealHeld>::Raise(false);
    revealFading_ = false;
    revealEndDue_ = false;
  }
}
