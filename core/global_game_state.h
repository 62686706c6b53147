#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/event_bus.h"
#include "core/story_entries.h"
#include "engine/engine.h"
#include "engine/runtime/hook.h"

class InteractionStep;

/// The menu-scene rule that every scene change by name follows: a name that contains the menu fragment
/// but is not the main menu's leads to the main menu; any other name is kept. Case-sensitive.
[[nodiscard]] std::string RemapMenuScene(std::string_view sceneName);

enum class ControlMode : std::int32_t { Mouse, Gamepad };

/// The state that the whole game shares and that outlives scene loads. The component, one in every
/// gameplay scene, seeds the story, announces the scene, counts play time and switches scenes.
class GlobalGameState : public engine::Behaviour {
 public:
  static void Describe(engine::TypeInfo& type);

  /// The last entry of that name in list A followed by list B; false when there is none.
  [[nodiscard]] static bool GetStoryFlag(std::string_view name);
  /// Sets the first entry of that name in list A followed by list B. Creates none.
  static void SetStoryFlag(const std::string& name, bool flag);
  /// The first entry of that name; 0 when there is none.
  [[nodiscard]] static std::int32_t GetNamedInt(std::string_view name);

  /// Visits list A, then list B, first to last.
  template <class Visitor>
  static void ForEachStoryFlag(Visitor visit) {
    for (StoryFlagEntry& entry : engine::ElementsOf(storyFlagsA)) visit(entry);
    for (StoryFlagEntry& entry : engine::ElementsOf(storyFlagsB)) visit(entry);
  }

  /// Whether a scene of that name starts the story afresh.
  [[nodiscard]] static bool IsResetScene(std::string_view sceneName);

  /// Runs `sceneSwitching`, waits a moment and loads the scene, or its replacement for a reset scene.
  static engine::Coroutine LoadSceneBehindIndicator(std::string sceneName);

  static void StartTiming();
  static void LogTiming();

  static inline bool& paused = engine::RunStatic(false);
  /// Seconds of scaled time.
  static inline float& playTime = engine::RunStatic(0.0f);
  static inline std::string& audioRecordKey = engine::RunStatic(std::string(config::kAudioRecordKey));
  static inline std::string& controlsRecordKey = engine::RunStatic(std::string(config::kControlsRecordKey));
  static inline std::string& settingsRecordKey = engine::RunStatic(std::string(config::kSettingsRecordKey));
  /// What the next save game stores; exits set it to the arrival point in the next scene.
  static inline engine::Vector3& playerPosition = engine::RunStatic<engine::Vector3>();
  /// Set by a choice step, until its chain ends.
  static inline bool& busy = engine::RunStatic(false);
  static inline engine::Ref<InteractionStep>& currentStep = engine::RunStatic<engine::Ref<InteractionStep>>();
  /// Set when a switch starts, so after the load it names the scene that was left.
  static inline std::optional<std::string>& currentSceneName =
      engine::RunStatic<std::optional<std::string>>();
  /// Makes the next component that starts seed the story from its scene.
  static inline bool& reset = engine::RunStatic(true);
  /// Absent, and read as empty, until first seeded. Shared with components and save states.
  static inline auto& storyFlagsA = engine::RunStatic<engine::SharedList<StoryFlagEntry>>();
  static inline auto& storyFlagsB = engine::RunStatic<engine::SharedList<StoryFlagEntry>>();
  static inline auto& namedInts = engine::RunStatic<engine::SharedList<NamedIntEntry>>();
  static inline std::int32_t& chapterIndex = engine::RunStatic<std::int32_t>(-1);
  /// Where the scene change under way leads.
  static inline std::optional<std::string>& targetSceneName = engine::RunStatic<std::optional<std::string>>();
  static inline ControlMode& controlMode = engine::RunStatic(ControlMode::Mouse);

  /// The upper layers' part of a scene switch, before its delay: the loading indicator shows.
  static constinit inline engine::Hook<> sceneSwitching;
  /// The upper layers' checks once a starting scene has its story: names that no list seeds.
  static constinit inline engine::Hook<> storyReady;
  /// Records of the upper layers that a starting scene loads after the controls options: the audio
  /// volumes.
  static constinit inline engine::Hook<> loadingRecords;

  /// Set once the component has announced its scene.
  bool subscribed = false;
  /// The story as the scene authors it; from the first update on, the live lists.
  engine::SharedList<StoryFlagEntry> sceneStoryFlagsA = std::make_shared<std::vector<StoryFlagEntry>>();
  engine::SharedList<StoryFlagEntry> sceneStoryFlagsB = std::make_shared<std::vector<StoryFlagEntry>>();
  engine::SharedList<NamedIntEntry> sceneNamedInts = std::make_shared<std::vector<NamedIntEntry>>();

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void AnnounceScene();
  void SceneSwitchHandler(std::string sceneName);

  Subscription listening_;
};
