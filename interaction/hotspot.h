#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/event_bus.h"
#include "engine/engine.h"
#include "engine/rendering/renderer.h"
#include "engine/runtime/hook.h"
#include "interaction/interaction_step.h"

namespace engine {
class Camera;
}  // namespace engine

class HotspotClickRelay;
class SceneExitTrigger;

/// An action that needs an inventory item.
struct ItemPair {
  static void Describe(engine::Fields<ItemPair>& fields);

  engine::Ref<engine::GameObject> requiredItem;
  engine::Ref<InteractionStep> action;
};

/// An object that the player can interact with. It offers actions, each the first step of a chain,
/// and runs one chain at a time. How it looks is in hotspot_presentation.cpp.
class Hotspot final : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The step that would really run first, looking through conditional branches. Changes nothing.
  /// Branches that lead in a circle are reported and give none.
  [[nodiscard]] static engine::Ref<InteractionStep> Resolve(engine::Ref<InteractionStep> step);
  [[nodiscard]] engine::Ref<InteractionStep> Verb1Action() const { return Resolve(verb1); }
  [[nodiscard]] engine::Ref<InteractionStep> Verb2Action() const { return Resolve(verb2); }
  [[nodiscard]] engine::Ref<InteractionStep> Verb3Action() const { return Resolve(verb3); }
  [[nodiscard]] engine::Ref<InteractionStep> ItemAction1() const;
  [[nodiscard]] engine::Ref<InteractionStep> ItemAction2() const { return Resolve(itemPairs[1].action); }
  [[nodiscard]] engine::Ref<InteractionStep> ItemAction3() const { return Resolve(itemPairs[2].action); }
  [[nodiscard]] engine::Ref<InteractionStep> ItemAction4() const { return Resolve(itemPairs[3].action); }
  [[nodiscard]] engine::Ref<InteractionStep> ItemAction5() const { return Resolve(itemPairs[4].action); }
  [[nodiscard]] engine::Ref<InteractionStep> FallbackAction() const { return Resolve(fallback); }

  /// Starts a chain at the step, or at the fallback for none. A running chain is dropped unfinished.
  void RunHotspotSlot(engine::Ref<InteractionStep> step);
  void RunVerb1() { RunHotspotSlot(verb1); }
  void RunVerb2() { RunHotspotSlot(verb2); }
  void RunVerb3() { RunHotspotSlot(verb3); }
  /// Starts the action of every pair that requires the component's object; the last one goes on.
  void UseItem(engine::Ref<engine::Component> item);
  void SkipCurrentStep();

  /// None while the hotspot is idle.
  [[nodiscard]] engine::Ref<InteractionStep> CurrentStep() const { return currentStep_; }
  /// Replaces the running chain, finishing and executing nothing.
  void SetCurrentStep(engine::Ref<InteractionStep> step);

  [[nodiscard]] bool IsInventoryItem() const { return isInventoryItem_; }
  void SetIsInventoryItem(bool isItem) { isInventoryItem_ = isItem; }

  /// The point that menus, markers and walks aim at.
  [[nodiscard]] engine::Ref<engine::Transform> Anchor() const { return anchor_; }
  void SetAnchor(engine::Ref<engine::Transform> anchor) { anchor_ = anchor; }
  [[nodiscard]] engine::Transform& AnchorOrSelf() const { return anchor_ ? *anchor_ : transform(); }

  void PointerEnter() {}
  void PointerExit() {}

  void ShowHighlight();
  /// The objects keep the highlight tag until the glow has faded.
  void HideHighlight();
  [[nodiscard]] bool IsHighlighted() const { return highlighted_; }
  /// From 0, no glow, to 1.
  [[nodiscard]] float HighlightLevel() const { return highlightAmount_; }
  [[nodiscard]] engine::Ref<engine::Renderer> HighlightRenderer() const { return highlightRenderer_; }

  /// Makes the marker if there is none, and pulses it.
  void ShowHintMarker();
  void HideHintMarker();
  /// These two add the second marker to the highlight.
  void ShowHighlightAndMarker();
  void HideHighlightAndMarker();

  /// Switches the object's renderer, collider and particles; with `keepVisible`, this component instead.
  void SetVisible(bool shown);
  /// Switches this component, and makes the renderer, collider and particles follow `visible`.
  void SetHotspotEnabled(bool on);

  /// The enabled hotspots, in the order they were enabled. Others may take entries out. An entry is
  /// empty where a hotspot has left since the list was last tidied: skip those.
  static inline auto& registry = engine::RunStatic<std::vector<engine::Ref<Hotspot>>>();
  /// Takes the hotspot out of the registry, if it is there. It leaves a gap, so that a scene's hotspots
  /// leaving one by one do not each move the rest along; the registry is tidied once it is more than half gaps.
  static void Unlist(const engine::Ref<Hotspot>& hotspot);

  /// Whether save games store this hotspot's state.
  bool saveState = false;
  bool visible = true;
  /// Cleared when the hotspot disables itself.
  bool active = true;
  /// A silent hotspot's chains raise no busy events, so the player stays in control.
  bool silent = false;
  /// Whether a click walks the player here and opens the menu.
  bool walkTo = true;
  engine::Ref<InteractionStep> verb1;
  engine::Ref<InteractionStep> verb2;
  engine::Ref<InteractionStep> verb3;
  std::array<ItemPair, 5> itemPairs;
  /// Runs in place of an empty slot.
  engine::Ref<InteractionStep> fallback;
  engine::Ref<engine::GameObject> hintMarkerPrefab;
  engine::Ref<engine::GameObject> secondMarkerPrefab;
  /// Replaced on waking by the speed of the main camera's effect, if there is one.
  float highlightSpeed = 1;
  /// Given the main camera, sets the highlight speed from its effect, if it has one.
  static constinit inline engine::Hook<engine::Camera&, float&> readHighlightSpeed;
  /// Whether to walk to the anchor rather than to the clicked point.
  bool walkToAnchor = false;
  /// These two act in every frame in which no chain runs. Enabling the hotspot clears only the first.
  bool deactivateWhenIdle = false;
  bool disableWhenIdle = false;
  bool keepVisible = false;
  /// What a second tap on the hotspot triggers.
  engine::Ref<SceneExitTrigger> exitTrigger;
  engine::Ref<HotspotClickRelay> clickRelay;

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override { FadeHighlight(); }
  void OnDisable() override;
  void OnDestroy() override;

  void AdvanceChain();
  /// Executes `step`, the current one, and goes on along the chain for as long as steps end at once.
  void ActionChainStep(InteractionStep* step);
  /// Ticks the current step. If it was done, finishes it and returns its next, which is then the
  /// current one; else none.
  InteractionStep* TickAndMoveOn(InteractionStep& step);
  [[nodiscard]] bool IsStillRunning(std::uint32_t chain) const;
  /// The same, for a chain whose current step was `step`.
  [[nodiscard]] bool IsStillRunning(std::uint32_t chain, const InteractionStep& step) const;

  void HandlePendingPoint(engine::Vector3 point);
  void HandlePendingCleared();
  /// Ends the chain if it is on a walk step, and says whether it was.
  bool CancelWalk();

  void PrepareHighlight();
  void FadeHighlight();
  [[nodiscard]] engine::Ref<engine::GameObject> SpawnMarker(engine::Ref<engine::GameObject> prefab) const;

  engine::Ref<InteractionStep> currentStep_;
  /// Changes whenever the chain is replaced, which any step or listener may do under the runner's feet.
  std::uint32_t chain_ = 0;
  std::int32_t stepsBegunThisFrame_ = 0;
  bool isInventoryItem_ = false;
  engine::Ref<engine::Transform> anchor_;
  /// Where this hotspot was put in the registry; someone else's change may have moved it since.
  std::size_t registryPlace_ = 0;
  static inline auto& registryGaps_ = engine::RunStatic<std::size_t>(0);

  bool highlighted_ = false;
  float highlightAmount_ = 0;
  engine::Ref<engine::Renderer> highlightRenderer_;
  engine::Ref<engine::GameObject> hintMarker_;
  engine::Ref<engine::GameObject> secondMarker_;

  Subscription listening_;
};

/// Tells which hotspot a hint marker points at.
class HotspotMarker : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> owner;
};
