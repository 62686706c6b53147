#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clocks.h"
#include "tests/support/run_adventure.h"
#include "tests/support/world_test.h"

namespace {

using engine::Input;
using testing::AllOf;
using testing::HasSubstr;

struct Parrot : engine::Behaviour {
  static void Describe(engine::TypeInfo& type) {
    type.Operation("Greet", &Parrot::Greet);
    type.Operation("Quit", &engine::Application::Quit);
    type.Operation("TellSteadyTime", &Parrot::TellSteadyTime);
  }
  static void TellSteadyTime() { engine::Log::Info("steady {:.3f}", engine::Clocks::SteadySeconds()); }
  void Greet(engine::Ref<engine::GameObject> whom, int times) {
    engine::Log::Info("{} x{}", whom->name(), times);
  }
  void Update() override {
    if (!Input::anyKeyDown()) return;
    engine::Log::Info("space {} mouse {} at {} axis {} typed \"{}\"", Input::GetKey(engine::Key::Space),
                      Input::GetMouseButton(0), Input::mousePosition().x, Input::GetAxis("Turn"),
                      Input::inputString());
  }
};
const engine::Register<Parrot> registerParrot;

RunResult PlayScript(std::string_view script, std::vector<std::string> options = {}) {
  const TemporaryFolder folder;
  WriteFile(folder.path() / "game.json", R"({"scenes": ["Cage"], "axes": [{"name": "Turn"}]})");
  WriteFile(folder.path() / "scenes/Cage.json",
            R"({"objects": [{"name": "Old Polly", "components": [{"type": "Parrot"}]}]})");
  WriteFile(folder.path() / "input.txt", script);
  options.insert(options.begin(), folder.path());
  return Adventure(options);
}

TEST(Runner, ScriptDrivesDevicesAndCallsOperations) {
  const RunResult run = PlayScript(R"(# Lines may come in any order.
9 call "Old Polly" Parrot Quit
2 key down Space
2 mouse move 40 50
2 axis Turn -0.5
2 type "a \"quoted\" text"
3 key up Space
3 touch 0 7 8
4 call "Old Polly" Parrot Greet {"object": "Old Polly"}, 2
5 call "Old Polly" Parrot Greet null, 1
)");
  EXPECT_EQ(run.status, kExitSuccess) << run.errors;
  EXPECT_EQ(run.out, R"(    0 info    Loaded scene Cage
    2 info    space true mouse false at 40 axis -0.5 typed "a "quoted" text"
    3 info    space false mouse true at 7 axis -0.5 typed ""
    4 info    Old Polly x2
    5 error   Unhandled error in Old Polly (Parrot): a reference that is not set was used
frames run: 9, scenes loaded: 1, errors contained: 1, data refused: 0, error-level lines: 1
)");
}

TEST(Runner, TheSteadyClockFollowsTheFramesUnlessTheWallClockIsAsked) {
  const std::string script = "30 call \"Old Polly\" Parrot TellSteadyTime\n";
  EXPECT_THAT(PlayScript(script).out, HasSubstr("info    steady 0.500\n"));
  EXPECT_THAT(PlayScript(script, {"--frame-time", "0.1"}).out, HasSubstr("info    steady 3.000\n"));
  const RunResult wall = PlayScript(script, {"--wall-clock"});
  EXPECT_EQ(wall.status, kExitSuccess) << wall.errors;
  EXPECT_THAT(wall.out, testing::Not(HasSubstr("info    steady 0.500\n")));
}

TEST(Runner, BadScriptIsReportedWithItsLineAndColumn) {
  struct Case {
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {"soon wait", "column 1: expected a number from 1 to 1000000000, found \"soon\""},
      {"0 wait", "column 1: expected a number from 1"},
      {"1", "column 2: expected an action"},
      {"1 jump", "column 3: unknown action \"jump\""},
      {"1 wait here", "column 8: expected the end of the line, found \"here\""},
      {"1 key down Whistle", "column 12: unknown key \"Whistle\""},
      {"1 key sideways Space", "column 7: unknown motion \"sideways\""},
      {"1 mouse move 1 nan", "column 16: expected a number"},
      {"1 axis Roll 1", "column 8: unknown axis"},
      {"1 show X", "line 2: there is no object \"X\""},
      {"1 show \"Unclosed", "column 8: expected a closing quote after an object"},
      {"1 type", "column 7: expected a text"},
      {"1 type \"Unclosed", "column 8: expected a closing quote after a text"},
      {"1 clock local 2024 13 1 0 0 0", "column 20: expected a number from 1 to 12"},
      {"1 call X Crow Greet", "column 10: unknown component type"},
      {"1 call X Parrot Sing", "column 17: unknown operation"},
      {"1 call X Parrot Greet {", "column 23: expected game data values separated by commas"},
      {"1 call X Parrot Greet null, extra", "column 29: expected game data values separated by commas"},
      {"1 call X Parrot Quit", "line 2: there is no object \"X\""},
      {"1 call \"Old Polly\" Parrot Greet null", "expected 2, found 1"},
      {"1 call \"Old Polly\" Parrot Greet null, true", "expected an integer"},
  };
  for (const auto& [line, message] : cases) {
    const RunResult run = PlayScript("\n" + line);
    EXPECT_EQ(run.status, kExitBadInput) << line;
    EXPECT_THAT(run.errors, AllOf(HasSubstr("input.txt, line 2"), HasSubstr(message))) << line;
    // Not the JSON library's words, nor the bracket that the runner puts around the arguments.
    EXPECT_THAT(run.errors, testing::Not(testing::AnyOf(HasSubstr("error while"), HasSubstr("'["))));
  }
}

TEST(Runner, OptionsTakeTheirValueEitherWayAndHelpIsGenerated) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--frames=3"}, {"--frames", "3"}}) {
    const RunResult counted = Adventure(arguments);
    EXPECT_EQ(counted.status, kExitSuccess) << counted.errors;
    EXPECT_THAT(counted.out, HasSubstr("frames run: 3,"));
  }
  for (const std::string flag : {"-h", "--help"}) {
    const RunResult help = Adventure({flag});
    EXPECT_EQ(help.status, kExitSuccess);
    EXPECT_THAT(help.out, AllOf(HasSubstr("Usage: adventure"), HasSubstr("--frame-time SECONDS"),
                                HasSubstr("dump"), HasSubstr("GAME_DIR")));
  }
}

TEST(Runner, SummaryTellsContainedFaultsFromErrorLevelLines) {
  // The demo logs its saving progress at error level; none of it is a fault. The one fault is the Java
  // method that its script calls on purpose and the Java side lacks.
  const RunResult run = Adventure({});
  EXPECT_EQ(run.status, kExitSuccess) << run.errors;
  EXPECT_THAT(run.out,
              testing::ContainsRegex("errors contained: 1, data refused: 0, error-level lines: [1-9]"));
}

TEST(Runner, TypesListsEveryRegisteredTypeWithItsFields) {
  const RunResult run = Adventure({"types"});
  EXPECT_EQ(run.status, kExitSuccess) << run.errors;
  EXPECT_THAT(run.out, AllOf(HasSubstr("### ConditionalBranchStep\n\nComponent.\n"),
                             HasSubstr("| `kind` | enumeration: StoryFlag, NamedInt | `\"StoryFlag\"` |"),
                             HasSubstr("| `itemPairs[].requiredItem` | reference to GameObject | `null` |"),
                             HasSubstr("### Parrot\n\nComponent. Operations: `Greet`, `Quit`, `TellSteadyTime`.\n")));
}

TEST(Runner, BadArgumentsAndMissingFilesExitWithTwo) {
  const std::vector<std::string> cases[] = {{"/no/such/game"},
                                            {"--script", "/no/such/script"},
                                            {"--frames"},
                                            {"--frames", "-1"},
                                            {"--frame-time", "inf"},
                                            {"--fast"},
                                            {"one", "two"},
                                            {"--frames=x"},
                                            {"--frame-time", "nan"},
                                            {"dump"}};
  for (const auto& arguments : cases) {
    const RunResult run = Adventure(arguments);
    EXPECT_EQ(run.status, kExitBadInput) << arguments[0];
    EXPECT_THAT(run.errors, testing::StartsWith("adventure: "));
  }
}

}  // namespace
