#pragma once

#include <cstdint>
#include <optional>

#include "engine/engine.h"
#include "interaction/controls_overlay.h"

class InteractionMenuScreen;
class OnScreenControlsLayout;

/// The persistent manager of the touch interface. It builds the touch interaction menu from a prefab
/// in each scene and reaches the on-screen buttons through it, classifies the screen by its aspect,
/// applies the saved controls options, places the inventory panel's text after every scene load,
/// blocks the on-screen buttons while a line is spoken and lends the inventory panel the choice
/// buttons on the overlay.
class ControlsOverlayManager : public ControlsOverlay {
 public:
  static void Describe(engine::TypeInfo& type);

  [[nodiscard]] static engine::Ref<ControlsOverlayManager> Find();

  /// Builds the touch menu when none is held, then lays the controls out.
  void Setup();
  void OpenInteractionMenu(engine::Ref<Hotspot> hotspot, engine::Vector3 point) override;
  /// Scale mode 0 or 1, size step 0 to 2, and whether the controls keep their own colours; values out
  /// of range leave their setting.
  void ApplyOptions(std::int32_t scaleMode, std::int32_t sizeStep, bool overlay);
  void SetAlpha(float value);
  void SetMenuScale(float value);
  void SetTextSize(float value) { textSize = value; }
  [[nodiscard]] float GetTextSize() const { return textSize; }
  void SetControlsBlocked(bool blocked) override;
  [[nodiscard]] engine::Ref<engine::Transform> GetButtonContainer() const override;
  void RestartPlacement();
  void ResetValues();

  [[nodiscard]] engine::Ref<InteractionMenuScreen> touchMenu() const { return touchMenu_; }
  [[nodiscard]] engine::Ref<OnScreenControlsLayout> layout() const { return layout_; }
  [[nodiscard]] std::int32_t aspectClass() const { return aspectClass_; }

  engine::Ref<engine::GameObject> menuPrefab;
  float alpha = 0.85f;
  float menuScale = 0.8f;
  float textSize = 1.0f;
  bool DarkControls = false;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

  void HandleSceneLoaded(const engine::Scene& /*scene*/) { RestartPlacement(); }
  bool BuildTouchMenu();
  void ColourDark();
  void ApplySceneRules();
  engine::Coroutine PlaceInventoryText();

  std::int32_t aspectClass_ = 0;
  engine::Ref<InteractionMenuScreen> touchMenu_;
  engine::Ref<OnScreenControlsLayout> layout_;
  std::optional<engine::CoroutineId> placement_;
};
