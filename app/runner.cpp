/*
 * Reads the command line and does one of three things: plays a game, dumps a file or lists the
 * types. To play, PlayAndReport first sends the engine's log to the output, then Play sets up the
 * world, the game, the script and the first scene, in that order, and steps until the last frame
 * or a request to quit. The counts come back as a Summary and make up the closing line. Exceptions
 * end in RunAdventure as one message and an exit code.
 */
#include "app/runner.h"

#include <fmt/ostream.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/dump.h"
#include "app/event_trace.h"
#include "app/input_script.h"
#include "app/parse_number.h"
#include "app/temporary_folder.h"
#include "app/type_reference.h"
#include "engine/data/game_data.h"
#include "engine/engine.h"
#include "engine/input/rumble.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clocks.h"
#include "engine/runtime/guard.h"
#include "engine/world/world.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultFrames = 300;
constexpr float kLongestFrameTime = 60;

// The values here are the defaults; an empty optional means that Play or LoadScript works out the
// value.
struct Options {
  fs::path game = ADVENTURE_DEMO_DIR;
  std::optional<int> frames;
  float frameTime = 1.0f / 60;
  std::optional<fs::path> script;
  std::optional<fs::path> saveFolder;
  /// Whether the steady clock keeps real time rather than the frames' time.
  bool wallClock = false;
};

InputScript LoadScript(const Options& options) {
  const fs::path file = options.script.value_or(options.game / "input.txt");
  // Only the default script may be missing, which gives a script without actions. A file named by
  // the user is not skipped here.
  if (!options.script && !fs::exists(file)) return {};
  return InputScript::Parse(engine::ReadDataFile(file), file.string());
}

auto& scenesLoaded = engine::RunStatic(0);

void NoteSceneLoaded(const engine::Scene& scene) {
  ++scenesLoaded;
  engine::Log::Info("Loaded scene {}", scene.name);
}

/// The controller's rumble and the device's vibrations, logged when they change.
class RumbleWatch {
 public:
  // Called once after each frame, so it compares whole frames: a level changed and restored within
  // one frame is not logged, and two vibrations in one frame give one line with the count raised
  // by 2.
  void Check() {
    const auto& levels = engine::ControllerRumble::levels();
    if (levels != levels_) {
      levels_ = levels;
      engine::Log::Info("Rumble: intensity {:.2f}, motor A {:.2f} ({:g}), motor B {:.2f} ({:g})", levels.intensity,
                        levels.motorA, levels.motorAParameter, levels.motorB, levels.motorBParameter);
    }
    if (engine::Handheld::vibrations != vibrations_) {
      vibrations_ = engine::Handheld::vibrations;
      engine::Log::Info("The device vibrates ({} so far)", vibrations_);
    }
  }

 private:
  engine::ControllerRumble::Levels levels_;
  std::int32_t vibrations_ = 0;
};

struct Summary {
  int frames = 0;
  int scenes = 0;
  /// Read before the world ends and forgets them.
  engine::FaultCounts faults;
};

Summary Play(const Options& options) {
  // Outlives the world, whose last messages may still save.
  std::optional<TemporaryFolder> scratch;
  // The temporary folder is created only if no save folder was given.
  const fs::path saveFolder = options.saveFolder ? *options.saveFolder : scratch.emplace().path();
  fs::create_directories(saveFolder);

  engine::World world;
  // Two runs of one script then print the same durations.
  engine::Clocks::steadyFollowsFrames = !options.wallClock;
  engine::Application::persistentDataPath = saveFolder;
  engine::GameData::Load(options.game);
  // Must follow the loading of the game, because the parser checks axis names against it.
  const InputScript script = LoadScript(options);

  // The listeners are in place before the first scene is loaded, so that scene is counted and its
  // events are traced.
  engine::SceneManager::sceneLoaded.Add(NoteSceneLoaded);
  StartEventTrace();
  engine::SceneManager::LoadSceneNow(0);

  // A given number of frames wins, even if it cuts the script short. Otherwise 300 is the least: a
  // script that ends at frame 120 runs 300 frames, one that ends at 900 runs 900.
  const int lastFrame = options.frames.value_or(std::max(kDefaultFrames, script.lastFrame()));
  int frame = 0;
  RumbleWatch rumble;
  // The request is looked at between frames, so the frame in which the game quits is completed and
  // counted.
  while (frame < lastFrame && !engine::Application::quitRequested) {
    script.PlayFrame(world, ++frame, options.frameTime);
    rumble.Check();
  }
  return {frame, scenesLoaded, engine::CountedFaults()};
}

void PlayAndReport(const Options& options, std::ostream& out) {
  int errorLines = 0;
  // Created before Play and destroyed after it, so messages from the end of the world are still
  // printed and counted.
  const engine::LogSink printer([&](engine::LogLevel level, std::string_view text) {
    // Indexed by the level's value, so the names must keep the order of the enum.
    constexpr std::string_view kLevelNames[] = {"info", "warning", "error"};
    fmt::print(out, "{:>5} {:<7} {}\n", engine::Time::frameCount(), kLevelNames[static_cast<int>(level)],
               text);
    if (level == engine::LogLevel::Error) ++errorLines;
  });
  const Summary summary = Play(options);
  // Some error-level lines are the game's progress reports, so they say nothing about faults.
  fmt::print(
      out,
      "frames run: {}, scenes loaded: {}, errors contained: {}, data refused: {}, error-level lines: {}\n",
      summary.frames, summary.scenes, summary.faults.contained, summary.faults.refused, errorLines);
}

/// A number from `min` to `max`, read with the runner's own rules rather than the library's.
template <class Number>
std::function<std::string(const std::string&)> InRange(Number min, Number max) {
  return [min, max](const std::string& text) -> std::string {
    try {
      (void)ParseNumber(text, min, max);
      // For the library, an empty text means that the value is accepted; any other text is the
      // error to show.
      return {};
    } catch (const std::invalid_argument& error) {
      return error.what();
    }
  };
}

}  // namespace

int RunAdventure(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) {
  CLI::App app("Plays a game without a display, or prints a store file or a save-game file.", "adventure");
  app.set_help_flag("-h,--help", "show this text and exit");
  app.get_formatter()->column_width(32);

  Options options;
  // Taken as text, so that an empty string can stand for an option not given and the numbers are
  // read by ParseNumber.
  std::string game;
  std::string frames;
  std::string frameTime;
  std::string script;
  std::string saveFolder;
  app.add_option("GAME_DIR", game, "the game to play (default: the bundled demo)")->type_name("DIR");
  app.add_option("--frames", frames, "frames to run (default: to the script's last line, at least 300)")
      ->type_name("N")
      ->check(InRange(0, InputScript::kLastFrame));
  app.add_option("--frame-time", frameTime, "length of a frame (default: 1/60)")
      ->type_name("SECONDS")
      ->check(InRange(0.0f, kLongestFrameTime));
  app.add_option("--script", script, "input script (default: GAME_DIR/input.txt, if there is one)")
      ->type_name("FILE");
  app.add_option("--save-dir", saveFolder, "folder of the save files (default: a temporary one)")
      ->type_name("DIR");
  app.add_flag("--wall-clock", options.wallClock,
               "let the steady clock keep real time (default: the frames' time)");

  CLI::App& dump = *app.add_subcommand("dump", "print a store file or a save-game file");
  std::string dumped;
  dump.add_option("FILE", dumped, "the file to print")->required();
  CLI::App& types = *app.add_subcommand(
      "types",
      "list the component and asset types that game data may use: what each is for, its header, "
      "its operations with their arguments, and its fields");
  // None or one: without a subcommand the game is played.
  app.require_subcommand(0, 1);

  try {
    // The library's parse for a vector expects the arguments last first and uses the vector up,
    // hence a reversed copy.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // A call for help is a kind of ParseError, so its handler must stand before the general one,
    // or help would be reported as bad input.
    out << app.help();
    return kExitSuccess;
  } catch (const CLI::ParseError& error) {
    fmt::print(errors, "adventure: {}; see --help\n", error.what());
    return kExitBadInput;
  }

  try {
    if (!game.empty()) options.game = game;
    if (!script.empty()) options.script = script;
    if (!saveFolder.empty()) options.saveFolder = saveFolder;
    // The range was checked during parsing; this second reading gets the value itself.
    if (!frames.empty()) options.frames = ParseNumber(frames, 0, InputScript::kLastFrame);
    if (!frameTime.empty()) options.frameTime = ParseNumber(frameTime, 0.0f, kLongestFrameTime);
    // A subcommand converts to true if it was on the command line.
    if (dump) {
      DumpSaveFile(dumped, out);
    } else if (types) {
      PrintTypes(out);
    } else {
      PlayAndReport(options, out);
    }
    return kExitSuccess;
  } catch (const std::exception& error) {
    fmt::print(errors, "adventure: {}\n", error.what());
    return kExitBadInput;
  }
}
