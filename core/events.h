#pragma once

// Every event of the game, with its payload.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_bus.h"
#include "engine/maths/maths.h"
#include "engine/objects/game_object.h"

class HighlightTargetBase;
class Hotspot;
class InteractionStep;
class InventoryItem;
class InventorySlot;
class SceneExitTrigger;
struct AudioSettingsRecord;

struct InteractionBusyEvent {
  /// True when a step starts, false when it finishes.
  bool busy = false;
  /// No raiser sets it.
  engine::Ref<InteractionStep> step{};
};

struct UseEventPayload {
  bool selected = false;
  /// None when the selection is dropped.
  engine::Ref<Hotspot> hotspot;
};

struct AnimatorTargetEvent {
  /// None addresses no object in particular.
  engine::Ref<engine::GameObject> target;
  bool flag = false;
};

struct SceneLoadRequest {
  float delay = 0;
  std::string sceneName;
};

struct MainMenuRecord {
  std::string saveName;
  std::string sceneName;
};

/// An animation of the main character. Other values play nothing.
enum class CharacterSignal : std::int32_t { A, B, C };
constexpr std::array<std::string_view, 3> EnumNames(CharacterSignal) {
  return {"A", "B", "C"};
}

// Pointer, selection, movement and looking.

struct OnMoveToPoint : TypedGameEvent<engine::Vector3> {};
/// The point to walk to for the selected hotspot.
struct OnWalkTarget : TypedGameEvent<engine::Vector3> {};
struct OnClickPoint : TypedGameEvent<engine::Vector3> {};
struct OnHotspotClicked : TypedGameEvent<UseEventPayload> {};
struct OnHotspotDisabled : TypedGameEvent<engine::Ref<Hotspot>> {};
struct OnHotspotRelay : TypedGameEvent<engine::Ref<Hotspot>> {};
struct OnExitClicked : TypedGameEvent<engine::Ref<SceneExitTrigger>> {};
/// The player's click or skip button.
struct OnHotspotInput : TypedGameEvent<> {};
struct OnHotspotPendingCleared : TypedGameEvent<> {};
/// A new walk point given while a chain runs.
struct OnHotspotPendingPoint : TypedGameEvent<engine::Vector3> {};
struct OnMenuCancel : TypedGameEvent<> {};
struct OnInteractionBusy : TypedGameEvent<InteractionBusyEvent> {};
/// The name of an animator trigger of the main character.
struct OnCharacterCommand : TypedGameEvent<std::string> {};
struct OnCharacterSignal : TypedGameEvent<CharacterSignal> {};
struct OnLookTargetSet : TypedGameEvent<engine::Ref<engine::Transform>> {};
struct OnLookTargetReset : TypedGameEvent<> {};
struct OnHotspotHighlightOn : TypedGameEvent<engine::Ref<Hotspot>> {};
struct OnHotspotHighlightOff : TypedGameEvent<engine::Ref<Hotspot>> {};
struct OnLookPoint : TypedGameEvent<engine::Vector3> {};
struct OnAnimatorTarget : TypedGameEvent<AnimatorTargetEvent> {};
/// True when the reveal input goes down, false when it is released.
struct OnRevealHeld : TypedGameEvent<bool> {};
struct OnRevealableAdded : TypedGameEvent<engine::Ref<Hotspot>> {};
struct OnRevealableRemoved : TypedGameEvent<engine::Ref<Hotspot>> {};
struct OnSpawnPoint : TypedGameEvent<engine::Vector3> {};

// Inventory, items and choices.

struct OnInventoryToggle : TypedGameEvent<> {};
struct OnInventoryClose : TypedGameEvent<> {};
struct OnInventoryNavigate : TypedGameEvent<std::int32_t> {};
struct OnInventoryAdd : TypedGameEvent<engine::Ref<engine::GameObject>> {};
/// The live item list.
struct OnInventoryChanged : TypedGameEvent<const std::vector<engine::Ref<InventoryItem>>*> {};
/// The hotspot of the object that was picked up.
struct OnInventoryNotice : TypedGameEvent<engine::Ref<Hotspot>> {};
struct OnInventoryPanelClosed : TypedGameEvent<> {};
struct OnItemChoiceBegan : TypedGameEvent<> {};
struct OnItemChoiceEnded : TypedGameEvent<> {};
struct OnItemChoiceClick : TypedGameEvent<engine::Ref<Hotspot>> {};
/// The options in button order, empty ones included.
struct OnChoiceShown : TypedGameEvent<std::vector<engine::Ref<InteractionStep>>> {};
struct OnChoiceClosed : TypedGameEvent<> {};
/// The object configured on the clicked button.
struct OnChoiceButton : TypedGameEvent<engine::Ref<engine::Object>> {};
/// The time limit in seconds.
struct OnCountdownStart : TypedGameEvent<float> {};
struct OnCountdownExpired : TypedGameEvent<> {};
struct OnShortcutM : TypedGameEvent<> {};
struct OnShortcutQ : TypedGameEvent<> {};
struct OnOverlayClosed : TypedGameEvent<> {};
struct OnSpareInput : TypedGameEvent<> {};
struct OnSpareItem : TypedGameEvent<engine::Ref<InventorySlot>> {};

// Story triggers.

struct OnNamedTrigger : TypedGameEvent<std::string> {};
struct OnFirstChoice : TypedGameEvent<> {};
struct OnSecondChoice : TypedGameEvent<> {};

// Scenes, saving and menus.

/// The target scene's name.
struct OnSceneChangeRequest : TypedGameEvent<std::string> {};
/// The target scene's name, once the state of the scene being left is stored.
struct OnSceneSwitch : TypedGameEvent<std::string> {};
struct OnSceneStarted : TypedGameEvent<> {};
struct OnSceneLoadRequest : TypedGameEvent<SceneLoadRequest> {};
struct OnLoadChapterRequest : TypedGameEvent<MainMenuRecord> {};
/// The save slot's name.
struct OnNewGameRequest : TypedGameEvent<std::string> {};
/// The save slot's name.
struct OnContinueRequest : TypedGameEvent<std::string> {};
struct OnSaveGameRequest : TypedGameEvent<> {};
struct OnGameSaved : TypedGameEvent<> {};
struct OnSpareSave : TypedGameEvent<engine::Ref<engine::Object>> {};
/// Null when no record is stored.
struct OnAudioSettingsLoaded : TypedGameEvent<const AudioSettingsRecord*> {};
struct OnPauseToggle : TypedGameEvent<> {};
struct OnPauseAudio : TypedGameEvent<> {};
struct OnSelectUiObject : TypedGameEvent<engine::Ref<HighlightTargetBase>> {};
struct OnMenuSubmit : TypedGameEvent<engine::Ref<HighlightTargetBase>> {};
struct OnMenuBack : TypedGameEvent<> {};
struct OnVolumeSlidersRefresh : TypedGameEvent<> {};
struct OnOptionWidgetsRefresh : TypedGameEvent<> {};
