/*
 * Brings up the toolkit and the saved games, passes the toolkit's events on and starts the game.
 * InitToolkit sets the event handler and initialises the toolkit, and InitSavedGames follows only
 * on success, or without the toolkit through InitSavedGamesWithoutToolkit; until it has succeeded,
 * loads and saves are refused. Toolkit events arrive on the toolkit's thread, where ranking
 * results go to DispatchRankingResult and other responses are only logged. Saved game events come
 * on the main thread through handlers of their own.
 */
#include "platform/console_services.h"

#include <fmt/core.h>

#include <exception>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "core/config.h"
#include "core/find_instance.h"
#include "core/gamepad_input.h"
#include "core/screen_message_log.h"
#include "engine/input/input.h"
#include "engine/rendering/cursor.h"
#include "frontend/config.h"
#include "frontend/marker_overlay_watcher.h"

namespace {

const engine::Register<ConsoleServices> registerConsoleServices{
    "The game's layer over the games console: toolkit, saved games, trophies and rankings."};

/// Writes the request's id to the on-screen log, or the toolkit's refusal in red.
void LogTrophyCall(std::string_view done, const std::function<std::int32_t()>& call) {
  try {
    const std::int32_t requestId = call();
    ScreenMessageLog::Log(fmt::format("{}{}", done, requestId), false);
  } catch (const engine::ToolkitError& error) {
    ScreenMessageLog::LogError(fmt::format("{}{}", config::kToolkitErrorPrefix, error.what()));
  }
}

/// A caught exception carries no stack trace here: its type stands in for it.
void LogEventException(const std::exception& error) {
  if (dynamic_cast<const engine::ToolkitError*>(&error)) {
    engine::Log::Error("Console services: toolkit error in an event: {}", error.what());
  } else {
    engine::Log::Error("Console services: error in an event: {}", error.what());
    // The argument is a reference to a polymorphic type, so typeid gives the class that was thrown
    // and not std::exception.
    engine::Log::Error("{}", typeid(error).name());
  }
}

}  // namespace

void ConsoleTrophies::RegisterTrophyPack() {
  LogTrophyCall("Trophy pack registered, request ", [] {
    return engine::Toolkit::Current().RegisterTrophyPack(ForPrimaryUser<engine::ToolkitRequest>(),
                                                         std::make_shared<engine::EmptyResponse>());
  });
}

void ConsoleTrophies::UnlockTrophy(std::int32_t trophyId) {
  LogTrophyCall("Trophy unlock requested, request ", [trophyId] {
    engine::UnlockTrophyRequest request;
    request.trophyId = trophyId;
    return engine::Toolkit::Current().UnlockTrophy(ForPrimaryUser(request),
                                                   std::make_shared<engine::EmptyResponse>());
  });
}

// Writes only the slots for which a pad is found, so the others keep what they had. Of two pads
// with the same index, the later one in the list stays.
void ConsoleUserSlots::Fill(const std::vector<engine::Ref<GamepadInput>>& gamepads) {
  // The slot is the pad's joystick index: -1, a pad for any joystick, has none.
  for (const engine::Ref<GamepadInput>& gamepad : gamepads) {
    const std::int32_t index = gamepad->joystickIndex;
    // The index is compared as a signed number before the cast; -1 as a std::size_t would be a
    // huge index.
    if (index >= 0 && index < static_cast<std::int32_t>(kSlotCount)) slots[static_cast<std::size_t>(index)] = gamepad;
  }
}

engine::Ref<GamepadInput> ConsoleUserSlots::Slot(std::size_t index) {
  return index < kSlotCount ? slots[index] : nullptr;
}

void ConsoleServices::Describe(engine::TypeInfo& type) {
  type.Field("errorDialogPrefab", &ConsoleServices::errorDialogPrefab);
  type.Field("savingIndicatorPrefab", &ConsoleServices::savingIndicatorPrefab);
  type.Field("showSavingIndicator", &ConsoleServices::showSavingIndicator);
  type.Field("createSaveWhenMissing", &ConsoleServices::createSaveWhenMissing);
  type.Field("retrySaveAfterDelete", &ConsoleServices::retrySaveAfterDelete);
  type.Field("destroySavingIndicator", &ConsoleServices::destroySavingIndicator);
  type.Field("toolkitReady", &ConsoleServices::toolkitReady);
  type.Field("mainIconFileName", &ConsoleServices::mainIconFileName);
  type.Field("currentSaveName", &ConsoleServices::currentSaveName);
  type.Field("mainSaveName", &ConsoleServices::mainSaveName);
  type.Field("mainSaveSizeKiB", &ConsoleServices::mainSaveSizeKiB);
  type.Field("secondSavePrefix", &ConsoleServices::secondSavePrefix);
  type.Field("secondSaveSizeKiB", &ConsoleServices::secondSaveSizeKiB);
  type.Field("overlayPrefab", &ConsoleServices::overlayPrefab);
  type.Field("overlayArmed", &ConsoleServices::overlayArmed);
  type.Field("overlayState", &ConsoleServices::overlayState);
  type.Operation("StartGame", &ConsoleServices::StartGame);
  type.Operation("InitToolkit", &ConsoleServices::InitToolkit);
  type.Operation("InitSavedGamesWithoutToolkit", &ConsoleServices::InitSavedGamesWithoutToolkit);
  type.Operation("UnlockTrophyByName", &ConsoleServices::UnlockTrophyByName);
  type.Operation("UnlockTrophyById", &ConsoleServices::UnlockTrophyById);
  DescribeSavedGames(type);
}

engine::Ref<ConsoleServices> ConsoleServices::Instance() {
  return FindInstanceOrReport(instance, config::kConsoleServicesObjectName, "There are no console services");
}

// The object has to outlive scene changes, because StartGame loads another scene while it still
// serves requests and events.
void ConsoleServices::Awake() {
  gameObject().KeepAcrossSceneLoads();
  instance = this;
}

// Puts the object into its first state. Both stores are made anew, so values written before Start
// are lost, and the game starts at once as if a save had succeeded, without reading one.
void ConsoleServices::Start() {
  suppressSavingIndicator = false;
  resaveWithCallback = false;
  engine::Cursor::visible = false;
  engine::Input::simulateMouseWithTouches = false;
  mainStore.emplace();
  secondStore.emplace();
  StartGame(NumberOf(SavedGameResult::kDone));
}

void ConsoleServices::OnEnable() {
  engine::SceneManager::sceneLoaded.Add({this, &ConsoleServices::OnSceneLoaded});
}

// The pair of object and method has to match the one added in OnEnable for the entry to be found.
void ConsoleServices::OnDisable() {
  engine::SceneManager::sceneLoaded.Remove({this, &ConsoleServices::OnSceneLoaded});
}

// The toolkit is held weakly and may be gone already, in which case there is no handler to take
// away.
void ConsoleServices::OnDestroy() {
  // The toolkit keeps its handler past this object otherwise; taking it away waits out a delivery.
  if (const auto toolkit = eventToolkit_.lock()) toolkit->ClearEventHandler(eventRegistration_);
  eventToolkit_.reset();
  // Another object may have made itself the instance in Awake since; its entry must stay.
  if (instance == engine::Ref<ConsoleServices>(this)) instance = nullptr;
}

void ConsoleServices::Update() {
  StepOverlayWatcher({overlayPrefab, overlayArmed, overlayFrameCounter, overlayInstance, overlayState});
}

// Starts the overlay's state afresh for each scene. The old instance is only forgotten here, not
// destroyed, and the overlay is armed in one named scene alone.
void ConsoleServices::OnSceneLoaded(const engine::Scene& scene) {
  overlayInstance = nullptr;
  overlayState = 0;
  overlayFrameCounter = 0;
  overlayArmed = scene.name == config::kOverlaySceneName;
}

// Registers the trophy pack and goes to the boot scene, for failed results too. Only broken data
// takes a detour: SaveMain writes the store, and on success OnSavedGameResult calls this again
// with 1, which registers the pack a second time and loads the scene.
void ConsoleServices::StartGame(std::int32_t mode) {
  ConsoleTrophies::RegisterTrophyPack();
  if (mode == NumberOf(SavedGameResult::kBrokenData)) {
    SaveMain([self = engine::Ref<ConsoleServices>(this)](SavedGameResult result) {
      if (self) self->OnSavedGameResult(result);
    });
    return;
  }
  engine::Log::Error("Console services: starting the game");
  engine::SceneManager::LoadScene(config::kBootSceneName);
}

void ConsoleServices::InitToolkit() {
  engine::Log::Error("Console services: initialising the toolkit");
  const std::shared_ptr<engine::Toolkit> toolkit = engine::Toolkit::Shared();
  // On a repeated call the old handler goes first, since its registration is overwritten just
  // below and could not be cleared afterwards.
  if (const auto previous = eventToolkit_.lock()) previous->ClearEventHandler(eventRegistration_);
  // The toolkit calls this from its own thread; the object stays valid until `OnDestroy` takes it away.
  eventRegistration_ = toolkit->SetEventHandler([this](const engine::ToolkitEvent& event) { OnAsyncEvent(event); });
  // Kept as a weak pointer, so this object does not keep the toolkit alive.
  eventToolkit_ = toolkit;
  try {
    engine::ToolkitInitParameters parameters;
    parameters.threads.affinity = 0;
    parameters.threads.priority = 0;
    parameters.pollsPerSecond = 60;
    parameters.serverPool = {0, true};
    toolkitInitResult = toolkit->Initialize(parameters);
    if (toolkitInitResult->initialized) {
      engine::Log::Error("Console services: the toolkit is initialised");
      engine::Log::Error("Console services: toolkit version {}", toolkitInitResult->sdkVersion);
      toolkitReady = true;
      InitSavedGames();
    } else {
      engine::Log::Error("Console services: the toolkit failed to initialise");
    }
  } catch (const engine::ToolkitError& error) {
    engine::Log::Error("{}{}", config::kToolkitErrorPrefix, error.what());
  }
  // Reached whether or not the toolkit came up. Trophy calls after a failure still go out, and a
  // refusal then ends in the screen log.
  FillUserSlots();
  trophies.emplace();
}

// Sets no event handler and no trophies, so if InitToolkit has not run either, unlocking a trophy
// does nothing.
void ConsoleServices::InitSavedGamesWithoutToolkit() {
  toolkitReady = true;
  InitSavedGames();
}

void ConsoleServices::InitSavedGames() {
  using engine::SavedGamesEvent;
  using Data = engine::SavedGamesEventData;
  engine::SavedGames& wrapper = engine::SavedGames::Current();
  const engine::Ref<ConsoleServices> self(this);
  // The wrapper's events come on the main thread; a handler outlives nothing, as it asks for its object.
  const auto handle = [&](SavedGamesEvent event, void (*work)(ConsoleServices&, const Data&)) {
    // The stored lambda copies `self` and `work`; `handle` and its references are gone when the
    // events come. The functions passed in capture nothing, which is what lets them become plain
    // function pointers.
    wrapper.Register(event, [self, work](const Data& data) {
      if (self) work(*self, data);
    });
  };
  handle(SavedGamesEvent::Message, [](ConsoleServices& s, const Data& d) { s.OnWrapperMessage(d.message); });
  handle(SavedGamesEvent::MessageA, [](ConsoleServices& s, const Data& d) { s.OnWrapperMessageA(d.message); });
  handle(SavedGamesEvent::MessageB, [](ConsoleServices& s, const Data& d) { s.OnWrapperMessageB(d.message); });
  handle(SavedGamesEvent::Saved, [](ConsoleServices& s, const Data&) { s.OnSavedGameSaved(); });
  handle(SavedGamesEvent::Deleted, [](ConsoleServices& s, const Data&) { s.OnSavedGameDeleted(); });
  handle(SavedGamesEvent::Loaded, [](ConsoleServices& s, const Data&) { s.OnSavedGameLoaded(); });
  handle(SavedGamesEvent::Cancelled, [](ConsoleServices& s, const Data&) { s.OnSavedGameCancelled(); });
  handle(SavedGamesEvent::SaveError, [](ConsoleServices& s, const Data& d) {
    // The code is optional, so the handler gets a pointer, null when there is none. It points into
    // the event's data and is good only during the call.
    s.OnSavedGameSaveError(d.value, d.errorCode ? &*d.errorCode : nullptr);
  });
  handle(SavedGamesEvent::LoadError, [](ConsoleServices& s, const Data& d) {
    s.OnSavedGameLoadError(d.value, d.errorCode ? &*d.errorCode : nullptr);
  });
  handle(SavedGamesEvent::Notice, [](ConsoleServices& s, const Data&) { s.OnSavedGamesNotice(); });
  // Comes after all the handlers are registered, so that an event during the start finds them. The
  // answer decides whether MayStart lets anything through.
  savedGamesStarted_ = wrapper.Initialise();
}

// Keeps a std::exception from leaving a handler that runs on the toolkit's thread, where no code
// of the game is above it to catch it.
void ConsoleServices::Logged(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    LogEventException(error);
  }
}

void ConsoleServices::OnAsyncEvent(const engine::ToolkitEvent& event) {
  engine::Log::Error("Console services: event of service {}, function {}, request {}, user {}",
                     engine::NameOf(event.service), engine::NameOf(event.function), event.requestId,
                     event.userId);
  // Without a response there is nothing to hand on, and the functions below read it without a
  // test.
  if (!event.response) return;
  // Ranking callbacks run inside this step, so an exception thrown by one is logged here as well.
  Logged([&] {
    if (event.service == engine::ToolkitService::Ranking) {
      DispatchRankingResult(event);
    } else {
      LogResponse(event);
    }
  });
}

void ConsoleServices::LogResponse(const engine::ToolkitEvent& event) {
  Logged([&] {
    engine::Log::Error("Console services: response of {} returned {}", engine::NameOf(event.function),
                       event.response->returnCode);
    if (event.response->serverError) engine::Log::Error("Console services: the server reported an error");
  });
}

// Looks the name up in a table that the first call builds. Its keys are views into
// config::kTrophyNames, which has to stay unchanged; of two equal names the first counts.
std::int32_t ConsoleServices::TrophyIdFromName(std::string_view name) {
  static const auto lookup = [] {
    std::unordered_map<std::string_view, std::int32_t> table;
    for (std::size_t position = 0; position < config::kTrophyNames.size(); ++position)
      table.emplace(config::kTrophyNames[position], static_cast<std::int32_t>(position));
    return table;
  }();
  const auto found = lookup.find(name);
  // Ids begin at 1 and positions at 0: the first name gives 1 and the fifth, at position 4, gives
  // 5.
  if (found != lookup.end()) return found->second + 1;
  engine::Log::Error("Console services: there is no trophy named {}", name);
  return -1;
}

void ConsoleServices::UnlockTrophyByName(const std::string& name) {
  // An unknown name still goes to the toolkit, as -1.
  const std::int32_t trophyId = TrophyIdFromName(name);
  // The trophies exist only after InitToolkit; before that the call ends without a request.
  if (trophies) trophies->UnlockTrophy(trophyId);
}

void ConsoleServices::UnlockTrophyById(std::int32_t trophyId) {
  if (trophies) trophies->UnlockTrophy(trophyId);
}

void ConsoleServices::FillUserSlots() {
  // Only pads on this same game object are considered.
  ConsoleUserSlots::Fill(gameObject().GetComponents<GamepadInput>());
}
