#pragma once

#include "core/event_bus.h"
#include "engine/engine.h"
#include "engine/objects/layers.h"

class HighlightTargetBase;
class PlatformInput;

/// Walks the menu items' links with the gamepad's or the keyboard's axes, highlights the current
/// item, and reports the submit and back buttons as `OnMenuSubmit` and `OnMenuBack`. It stays passive
/// until the gamepad's vertical axis first moves; the menus tell it where to start with
/// `OnSelectUiObject`. Runs on unscaled time, so it works while the game is paused.
class MenuNavigator : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The item to make current; the next frame highlights it.
  void OnSelect(engine::Ref<HighlightTargetBase> item);

  engine::Ref<PlatformInput> verticalAxis;
  engine::Ref<PlatformInput> horizontalAxis;
  engine::Ref<PlatformInput> submitButton;
  engine::Ref<PlatformInput> backButton;
  /// Unscaled seconds between two moves.
  float repeatDelay = 0.5f;
  float repeatTimer = 0;
  /// How far an axis must move to count as a push; exactly this much is not enough.
  float axisThreshold = 0.2f;
  engine::Ref<HighlightTargetBase> currentItem;
  bool activated = false;
  /// While it is active the navigator does nothing.
  engine::Ref<engine::GameObject> blockingObject;
  /// Unscaled time of the last accepted submit.
  float lastSubmitTime = 0;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  enum class Move { None, Moved, Blocked };
  /// Follows one link, or its fallback when the link's object is inactive.
  Move Follow(std::size_t direction);

  Subscription listening_;
};

/// Remembers the item that a menu last selected.
class SelectionTracker : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  void OnSelect(engine::Ref<HighlightTargetBase> item) { currentItem = item; }

  engine::Ref<HighlightTargetBase> currentItem;

 private:
  void Start() override;
  void OnDestroy() override;

  Subscription listening_;
};

/// Highlights the menu item under the mouse, found by a ray from the main camera on the parent of the
/// object hit, and reports a click on it as `OnMenuSubmit`.
class HoverClickRaycaster : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  engine::LayerMask layerMask;
  engine::Ref<HighlightTargetBase> currentTarget;
  engine::Ref<HighlightTargetBase> previousTarget;

 private:
  void Update() override;
};
