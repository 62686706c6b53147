#pragma once

#include <cstdint>

#include "core/event_bus.h"
#include "core/events.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"

/// The four on-screen buttons of the touch interface: a left pair (a first button and the hotspot
/// reveal button, on top of each other), an upper-right button and a right button, and the container
/// of the choice buttons. It places them for the screen's aspect class, runs their presses (the
/// inventory, the reveal while held, the pause menu), fades their images for feedback, hides the left
/// pair while a choice is shown and keeps the inventory panel open on narrow screens.
class OnScreenControlsLayout : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// Stores the class and places the buttons for it; classes 0 and unknown ones move nothing.
  void Layout(std::int32_t aspectClass);
  void SetBlocked(bool blocked) { blocked_ = blocked; }
  void HideUpperRight();
  void HideAll();
  void PressInventory();
  void PressReveal();
  void ReleaseReveal();
  void PressMenu();

  [[nodiscard]] std::int32_t aspectClass() const { return aspectClass_; }
  [[nodiscard]] bool blocked() const { return blocked_; }
  [[nodiscard]] bool inventoryOpen() const { return inventoryOpen_; }
  [[nodiscard]] bool revealHeld() const { return revealHeld_; }
  [[nodiscard]] bool hidden() const { return hidden_; }
  /// How many times the inventory-panel wait has started.
  [[nodiscard]] int panelWaitsStarted() const { return panelWaitsStarted_; }

  engine::Ref<engine::GameObject> firstLeftButton;
  engine::Ref<engine::GameObject> revealButton;
  engine::Ref<engine::GameObject> upperRightButton;
  engine::Ref<engine::GameObject> rightButton;
  engine::Ref<engine::Transform> ButtonContainer;

 private:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void UpdateReveal(float now);
  void CloseInventorySequence();
  void FadeUpperRight(float alpha);
  [[nodiscard]] bool Narrow() const { return aspectClass_ == 2 || aspectClass_ == 4; }
  void StartPanelWait();
  engine::Coroutine OpenInventoryPanel();
  void HandleChoiceShown(const std::vector<engine::Ref<InteractionStep>>& options);
  void HandleChoiceClosed();
  void HandleInventoryClose();
  void HandleSceneLoaded(const engine::Scene& scene);

  float revealPressTime_ = -1000;
  bool revealHeld_ = false;
  float revealReleaseTime_ = -1000;
  engine::Ref<engine::ui::Image> revealImage_;
  bool revealFading_ = false;
  /// A press whose end has not been raised yet.
  bool revealEndDue_ = false;
  bool inventoryOpen_ = false;
  float inventoryPressTime_ = 0;
  bool blocked_ = false;
  bool started_ = false;
  std::int32_t aspectClass_ = 0;
  bool hidden_ = false;
  int panelWaitsStarted_ = 0;

  Subscription listening_;
};
