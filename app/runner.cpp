#include "app/runner.h"

#include <fmt/ostream.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/dump.h"
#include "app/event_trace.h"
#include "app/input_script.h"
#include "app/parse_number.h"
#include "app/temporary_folder.h"
#include "engine/data/game_data.h"
#include "engine/engine.h"
#include "engine/runtime/application.h"
#include "engine/runtime/world.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage = R"(usage: adventure [GAME_DIR] [OPTION...]
       adventure dump FILE

Plays the game in GAME_DIR (default: the bundled demo) without a display, or prints
a store file or a save-game file.

  --frames N           frames to run (default: to the script's last line, at least 300)
  --frame-time SECONDS length of a frame (default: 1/60)
  --script FILE        input script (default: GAME_DIR/input.txt, if there is one)
  --save-dir DIR       folder of the save files (default: a temporary one)
  --help               show this text
)";

constexpr int kDefaultFrames = 300;
constexpr float kLongestFrameTime = 60;

struct Options {
  fs::path game = ADVENTURE_DEMO_DIR;
  std::optional<int> frames;
  float frameTime = 1.0f / 60;
  std::optional<fs::path> script;
  std::optional<fs::path> saveFolder;
};

Options ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  bool gameGiven = false;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& argument = *next++;
    const auto value = [&]() -> const std::string& {
      if (next == arguments.end()) throw std::invalid_argument(argument + " needs a value");
      return *next++;
    };
    if (argument == "--frames") {
      options.frames = ParseNumber(value(), 0, InputScript::kLastFrame);
    } else if (argument == "--frame-time") {
      options.frameTime = ParseNumber(value(), 0.0f, kLongestFrameTime);
    } else if (argument == "--script") {
      options.script = value();
    } else if (argument == "--save-dir") {
      options.saveFolder = value();
    } else if (!argument.starts_with('-') && !std::exchange(gameGiven, true)) {
      options.game = argument;
    } else {
      throw std::invalid_argument(fmt::format("unexpected argument \"{}\"; see --help", argument));
    }
  }
  return options;
}

InputScript LoadScript(const Options& options) {
  const fs::path file = options.script.value_or(options.game / "input.txt");
  if (!options.script && !fs::exists(file)) return {};
  return InputScript::Parse(engine::ReadDataFile(file), file.string());
}

auto& scenesLoaded = engine::RunStatic(0);

void NoteSceneLoaded(const engine::Scene& scene) {
  ++scenesLoaded;
  engine::Log::Info("Loaded scene {}", scene.name);
}

struct Summary {
  int frames = 0;
  int scenes = 0;
};

Summary Play(const Options& options) {
  // Outlives the world, whose last messages may still save.
  std::optional<TemporaryFolder> scratch;
  const fs::path saveFolder = options.saveFolder ? *options.saveFolder : scratch.emplace().path();
  fs::create_directories(saveFolder);

  engine::World world;
  engine::Application::persistentDataPath = saveFolder;
  engine::GameData::Load(options.game);
  const InputScript script = LoadScript(options);

  engine::SceneManager::sceneLoaded.Add(NoteSceneLoaded);
  StartEventTrace();
  engine::SceneManager::LoadSceneNow(0);

  const int lastFrame = options.frames.value_or(std::max(kDefaultFrames, script.lastFrame()));
  int frame = 0;
  while (frame < lastFrame && !engine::Application::quitRequested) {
    script.PlayFrame(world, ++frame, options.frameTime);
  }
  return {frame, scenesLoaded};
}

void PlayAndReport(const Options& options, std::ostream& out) {
  int errorsLogged = 0;
  const engine::LogSink printer([&](engine::LogLevel level, std::string_view text) {
    constexpr std::string_view kLevelNames[] = {"info", "warning", "error"};
    fmt::print(out, "{:>5} {:<7} {}\n", engine::Time::frameCount(), kLevelNames[static_cast<int>(level)],
               text);
    if (level == engine::LogLevel::Error) ++errorsLogged;
  });
  const Summary summary = Play(options);
  fmt::print(out, "frames run: {}, scenes loaded: {}, errors logged: {}\n", summary.frames, summary.scenes,
             errorsLogged);
}

}  // namespace

int RunAdventure(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors) try {
  if (std::ranges::find(arguments, "--help") != arguments.end()) {
    out << kUsage;
  } else if (!arguments.empty() && arguments[0] == "dump") {
    if (arguments.size() != 2) throw std::invalid_argument("dump takes one file; see --help");
    DumpSaveFile(arguments[1], out);
  } else {
    PlayAndReport(ParseOptions(arguments), out);
  }
  return kExitSuccess;
} catch (const std::exception& error) {
  fmt::print(errors, "adventure: {}\n", error.what());
  return kExitBadInput;
}
