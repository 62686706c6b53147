/*
 * Builds the touch menu from its prefab on demand and keeps its look in step with the stored
 * options. Setup comes first for everything on screen: it fills touchMenu_, layout_ and
 * aspectClass_, which the setters then work on; until then they change at most the stored fields.
 * Saved options arrive through a hook and are kept in those fields, so a menu built later still
 * gets them. Apart from this, each scene load restarts a coroutine that waits for an inventory
 * panel and then places and sizes its text.
 */
#include "control/controls_overlay_manager.h"

#include <array>
#include <string_view>

#include "control/config.h"
#include "control/interaction_menu_screen.h"
#include "control/on_screen_controls_layout.h"
#include "control/point_click_input.h"
#include "core/persistence/controls_options_settings.h"
#include "engine/objects/instantiate.h"
#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_ui_controller.h"

using engine::Log;
using engine::Ref;

namespace {

const engine::Register<ControlsOverlayManager> registerControlsOverlayManager{
    "The persistent manager of the touch interface."};

/// The saved controls options reach the current manager.
void ApplyToOverlay(std::int32_t scaleMode, std::int32_t sizeStep, bool overlayFlag) {
  // Without a current manager the options are dropped here.
  if (const auto overlay = ControlsOverlayManager::Find()) overlay->ApplyOptions(scaleMode, sizeStep, overlayFlag);
}

// The settings code calls through this hook, so it needs no knowledge of the manager.
const engine::Hook<std::int32_t, std::int32_t, bool>::Entry applyOptions(ControlsOptionsSettings::applyToOverlay,
                                                                       &ApplyToOverlay);

constexpr float kPlacementPollSeconds = 0.08f;
constexpr engine::Vector2 kInventoryTextSize{1120, 600};
constexpr std::int32_t kInventoryFontSize = 32;
constexpr std::int32_t kInventorySortOrder = 3;

// Searches depth first: a child's whole subtree comes before its next sibling, and the first match
// wins. The root's own name is not tested. Gives a null reference when nothing matches, so callers
// test the result.
Ref<engine::Transform> FindBelow(const engine::Transform& root, std::string_view name) {
  for (std::size_t child = 0; child < root.childCount(); ++child) {
    const Ref<engine::Transform> next = root.GetChild(child);
    if (next->gameObject().name() == name) return next;
    if (const auto found = FindBelow(*next, name)) return found;
  }
  return {};
}

}  // namespace

void ControlsOverlayManager::Describe(engine::TypeInfo& type) {
  type.Field("menuPrefab", &ControlsOverlayManager::menuPrefab);
  type.Field("alpha", &ControlsOverlayManager::alpha);
  type.Field("menuScale", &ControlsOverlayManager::menuScale);
  type.Field("textSize", &ControlsOverlayManager::textSize);
  type.Field("DarkControls", &ControlsOverlayManager::DarkControls);
  type.Operation("Setup", &ControlsOverlayManager::Setup);
  type.Operation("OpenInteractionMenu", &ControlsOverlayManager::OpenInteractionMenu);
  type.Operation("ApplyOptions", &ControlsOverlayManager::ApplyOptions);
  type.Operation("SetAlpha", &ControlsOverlayManager::SetAlpha);
  type.Operation("SetMenuScale", &ControlsOverlayManager::SetMenuScale);
  type.Operation("SetTextSize", &ControlsOverlayManager::SetTextSize);
  type.Operation("SetControlsBlocked", &ControlsOverlayManager::SetControlsBlocked);
  type.Operation("EnableFirstButtons", &ControlsOverlayManager::EnableFirstButtons);
  type.Operation("RestartPlacement", &ControlsOverlayManager::RestartPlacement);
  type.Operation("ResetValues", &ControlsOverlayManager::ResetValues);
}

Ref<ControlsOverlayManager> ControlsOverlayManager::Find() {
  return ControlsOverlay::Find().As<ControlsOverlayManager>();
}

void ControlsOverlayManager::Awake() {
  gameObject().KeepAcrossSceneLoads();
  // The newest manager takes over without a check for an earlier one, which is why OnDestroy
  // compares before it clears.
  Instance = this;
}

void ControlsOverlayManager::OnDestroy() {
  // A later manager that took over stays current.
  if (Instance == Ref<ControlsOverlay>(this)) Instance = nullptr;
}

void ControlsOverlayManager::OnEnable() {
  // Must name the same object and method as the removal in OnDisable. The handler restarts the
  // placement of the inventory text, since a new scene may bring a new panel.
  engine::SceneManager::sceneLoaded.Add({this, &ControlsOverlayManager::HandleSceneLoaded});
}

void ControlsOverlayManager::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &ControlsOverlayManager::HandleSceneLoaded});
}

// Returns true once touchMenu_ is held. layout_ may still be null then, as a prefab without
// on-screen controls is accepted, so code that uses layout_ tests it separately.
bool ControlsOverlayManager::BuildTouchMenu() {
  if (!menuPrefab) {
    // A scene played with the mouse has none.
    Log::Warning("{}: there is no touch menu to build", ToString());
    return false;
  }
  const Ref<engine::GameObject> instance = engine::Instantiate(menuPrefab);
  // Inactive objects are included because the menu may be switched off in the prefab.
  touchMenu_ = instance->GetComponentInChildren<InteractionMenuScreen>(engine::Inactive::Include);
  if (!touchMenu_) {
    Log::Error("{}: the touch menu's prefab holds no touch menu", ToString());
    return false;
  }
  // Has no value when the screen is empty; the scaler match and the aspect class then fall back to
  // 0.
  const std::optional<float> aspect = InteractionMenuScreen::ScreenAspect();
  const Ref<engine::Transform> parent = touchMenu_->transform().parent();
  // The canvas scaler is looked for exactly two levels above the menu, so the prefab's nesting
  // matters: with another level in between, the scaler is left as it is.
  const Ref<engine::Transform> grandparent = parent ? parent->parent() : nullptr;
  if (grandparent) {
    if (const auto scaler = grandparent->GetComponent<engine::ui::CanvasScaler>()) {
      scaler->matchWidthOrHeight = aspect ? InteractionMenuScreen::ScalerMatchOf(*aspect) : 0.0f;
    }
  }
  // The search starts at the menu's parent, so the layout has to sit somewhere under the same
  // parent as the menu.
  layout_ = parent ? parent->gameObject().GetComponentInChildren<OnScreenControlsLayout>(engine::Inactive::Include)
                   : nullptr;
  aspectClass_ = aspect ? InteractionMenuScreen::AspectClassOf(*aspect) : 0;
  Log::Info("Built the touch menu for aspect class {}", aspectClass_);
  return true;
}

void ControlsOverlayManager::Setup() {
  // A menu that is already held is kept, and the steps below are simply applied to it again.
  if (!touchMenu_ && !BuildTouchMenu()) return;
  ColourDark();
  ApplySceneRules();
  if (layout_) layout_->Layout(aspectClass_);
  // Options that arrived before the menu existed changed only the fields; these two calls bring
  // them onto the screen.
  SetAlpha(alpha);
  SetMenuScale(menuScale);
}

// Colours the named elements, which are searched from two levels above the layout. It runs from
// Setup, so a change of DarkControls shows at the next Setup.
void ControlsOverlayManager::ColourDark() {
  if (!DarkControls) return;
  const Ref<engine::Transform> parent = layout_ ? layout_->transform().parent() : nullptr;
  const Ref<engine::Transform> grandparent = parent ? parent->parent() : nullptr;
  if (!grandparent) {
    Log::Warning("{}: there are no on-screen controls to darken", ToString());
    return;
  }
  for (const std::string_view name : config::kOnScreenElementNames) {
    const Ref<engine::Transform> element = FindBelow(*grandparent, name);
    // A prefab need not hold all the named elements; absent ones are passed over.
    if (!element) continue;
    if (const auto image = element->GetComponent<engine::ui::Image>()) image->color = {0, 0, 0, 1};
  }
}

void ControlsOverlayManager::ApplySceneRules() {
  const std::string& scene = engine::SceneManager::activeScene().name;
  // The names are matched as fragments, so any scene name containing the text counts. This test
  // comes first and wins if a name holds both fragments.
  if (scene.find(config::kNoControlsSceneFragment) != std::string::npos) {
    if (layout_) {
      layout_->HideAll();
      if (const Ref<engine::Transform> parent = layout_->transform().parent()) {
        if (const Ref<engine::Transform> grandparent = parent->parent()) {
          for (const std::string_view name : config::kOnScreenElementNames) {
            if (const auto element = FindBelow(*grandparent, name)) element->gameObject().SetActive(false);
          }
        }
      }
    }
    for (const Ref<PointClickInput>& input : engine::FindObjectsOfType<PointClickInput>()) {
      // Inputs that are already off are left alone, so the message below appears just for those
      // switched off here.
      if (!input->enabled()) continue;
      Log::Error("{} has no pointing: switched {} off", scene, input->ToString());
      input->SetEnabled(false);
    }
    if (const auto camera = engine::GameObject::Find(config::kFullScreenCameraName)) {
      // The rectangle is in fractions of the screen: from corner 0, 0 with full width and height.
      if (const auto lens = camera->GetComponent<engine::Camera>()) lens->rect = {0, 0, 1, 1};
    }
  } else if (scene.find(config::kNoUpperRightSceneFragment) != std::string::npos) {
    if (layout_) layout_->HideUpperRight();
  }
}

void ControlsOverlayManager::OpenInteractionMenu(Ref<Hotspot> hotspot, engine::Vector3 point) {
  // Opening builds the menu if needed. If that fails, the request is dropped and Setup has logged
  // the reason.
  if (!touchMenu_) Setup();
  if (touchMenu_) touchMenu_->OpenFor(hotspot, point);
}

void ControlsOverlayManager::ApplyOptions(std::int32_t scaleMode, std::int32_t sizeStep, bool overlay) {
  // Other scale modes match neither line and keep the present scale.
  if (scaleMode == 0) menuScale = 0.7f;
  if (scaleMode == 1) menuScale = 0.9f;
  constexpr std::array<float, 3> kTextSizes = {1.0f, 1.5f, 2.2f};
  // The range check guards the array index. Step 1, for example, gives 1.5, while -1 or 3 leaves
  // the text size alone. The new size reaches the inventory text at the next placement.
  if (sizeStep >= 0 && sizeStep < static_cast<std::int32_t>(kTextSizes.size())) {
    textSize = kTextSizes[static_cast<std::size_t>(sizeStep)];
  }
  // The option says whether the controls keep their own colours, so the dark flag is its opposite.
  DarkControls = !overlay;
  SetAlpha(alpha);
  SetMenuScale(menuScale);
}

void ControlsOverlayManager::SetAlpha(float value) {
  // Stored before the test for a menu, so the value is not lost when none is built yet.
  alpha = value;
  if (!touchMenu_) return;
  if (const Ref<engine::Transform> parent = touchMenu_->transform().parent()) {
    if (const auto group = parent->GetComponent<engine::ui::CanvasGroup>()) group->alpha = value;
  }
}

void ControlsOverlayManager::SetMenuScale(float value) {
  if (touchMenu_) touchMenu_->transform().localScale = engine::Vector3(value);
  // Lays the controls out again after the menu's scale has changed, with the aspect class found
  // when the menu was built.
  if (layout_) layout_->Layout(aspectClass_);
}

void ControlsOverlayManager::SetControlsBlocked(bool blocked) {
  if (layout_) layout_->SetBlocked(blocked);
}

Ref<engine::Transform> ControlsOverlayManager::GetButtonContainer() const {
  return touchMenu_ && layout_ ? layout_->ButtonContainer : nullptr;
}

void ControlsOverlayManager::RestartPlacement() {
  // Stops the earlier run first, so that two quick scene loads do not leave two coroutines polling
  // side by side.
  if (placement_) StopCoroutine(*placement_);
  placement_ = StartCoroutine(PlaceInventoryText());
}

// Restores the same values as the field initialisers in the header; keep both in step. Only the
// fields change here, nothing on screen.
void ControlsOverlayManager::ResetValues() {
  alpha = 0.85f;
  menuScale = 0.8f;
  textSize = 1.0f;
  DarkControls = false;
}

engine::Coroutine ControlsOverlayManager::PlaceInventoryText() {
  // Waits once before the first look, then polls without a time limit. In a scene without an
  // inventory panel it keeps polling until the next restart stops it.
  co_await engine::Seconds(kPlacementPollSeconds);
  while (engine::FindObjectsOfType<InventoryUiController>().empty()) co_await engine::Seconds(kPlacementPollSeconds);
  const Ref<InventoryUiController> panel = engine::FindObjectsOfType<InventoryUiController>().front();
  if (const Ref<engine::Transform> child = panel->transform().FindChild(config::kInventoryTextName)) {
    if (const auto rect = child->GetComponent<engine::ui::RectTransform>()) rect->sizeDelta = kInventoryTextSize;
    // With an empty screen the text keeps its place.
    if (const std::optional<float> aspect = InteractionMenuScreen::ScreenAspect()) {
      // Shifts the text from -418 by the distance from a 16:9 screen: wider raises it, narrower
      // lowers it. An aspect of 2.0 gives 0.223 * 109.86 - 418, about -393.5; 4:3 gives 0.444 *
      // -155.25 - 418, about -486.9.
      const float y = *aspect > 1.777778f ? (*aspect - 1.777f) * 109.86f - 418 : (1.777f - *aspect) * -155.25f - 418;
      if (const auto rect = child->GetComponent<engine::ui::RectTransform>()) {
        rect->SetLocalPosition({0, y, 0});
      } else {
        child->localPosition = {0, y, 0};
      }
    }
    if (const auto text = child->GetComponent<engine::ui::Text>()) {
      const auto managers = engine::FindObjectsOfType<ControlsOverlayManager>();
      // Takes the size from the first manager found in the scene, which may be another one than
      // this; its own size is the fallback.
      const float size = managers.empty() ? textSize : managers.front()->textSize;
      text->alignment = engine::ui::TextAnchor::LowerCenter;
      text->verticalOverflow = engine::ui::VerticalWrapMode::Overflow;
      // The fraction is cut off, not rounded: size 2.2 gives 70.4 and so 70, size 1.5 gives 48.
      text->fontSize = engine::TruncateToInt(size * static_cast<float>(kInventoryFontSize));
    }
  }
  if (const auto canvas = panel->GetComponent<engine::ui::Canvas>()) canvas->sortOrder = kInventorySortOrder;
  Log::Info("Placed the inventory text");
}
