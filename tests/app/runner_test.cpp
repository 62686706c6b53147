/*
 * Plays small games through the `adventure` command and checks its exit status, output and error
 * text. Most tests pass a script or faulty game files to `PlayScript` or `PlayGame`, which write
 * them to a temporary folder and hand its path to `Adventure`; the others pass command arguments
 * directly. The `Parrot` component is the probe inside those games: scripts call its operations,
 * and its log lines show which input reached the game on which frame. Expected texts are compared
 * literally, so a changed message, type description or frame count has to be changed here as well.
 */
#include <filesystem>
#include <map>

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
  // The names given here are the ones that scripts write after `Parrot`, and the `types` test
  // expects them with their argument types in this order. An operation added here changes that
  // expected text.
  static void Describe(engine::TypeInfo& type) {
    type.Operation("Greet", &Parrot::Greet);
    // A static function can be an operation too, but a script still has to name an object that
    // carries a Parrot: `call X Parrot Quit` is refused when there is no X.
    type.Operation("Quit", &engine::Application::Quit);
    type.Operation("TellSteadyTime", &Parrot::TellSteadyTime);
  }
  // Three decimals keep the text exact enough to compare: 30 frames of a sixtieth of a second
  // print as `steady 0.500`.
  static void TellSteadyTime() { engine::Log::Info("steady {:.3f}", engine::Clocks::SteadySeconds()); }
  // `whom` is used without a null check on purpose of the first test: `Greet null, 1` must raise
  // the error for an unset reference, which the runner contains and logs. A guard here would take
  // that case away.
  void Greet(engine::Ref<engine::GameObject> whom, int times) {
    engine::Log::Info("{} x{}", whom->name(), times);
  }
  void Update() override {
    // Keeps the log to frames where something is newly pressed. An axis that is merely held gives
    // no line, so in the first test frames 4 and 5 show just the results of their calls.
    if (!Input::anyKeyDown()) return;
    // The axis `Turn` exists because `PlayScript` declares it in game.json. Of the mouse position
    // just x is logged, so `mouse move 40 50` shows as 40.
    engine::Log::Info("space {} mouse {} at {} axis {} typed \"{}\"", Input::GetKey(engine::Key::Space),
                      Input::GetMouseButton(0), Input::mousePosition().x, Input::GetAxis("Turn"),
                      Input::inputString());
  }
};
// Being a namespace-scope object, this registers the type before any test runs, so that scene
// files and scripts can name it. The `types` test expects both texts word for word; moving this
// file means changing the path in both places.
const engine::Register<Parrot> registerParrot{"A parrot that greets whom it is told to.",
                                              "tests/app/runner_test.cpp"};

/// Plays a game made of these files, by their paths in its folder, with these options after the folder.
RunResult PlayGame(const std::map<std::string, std::string>& files, std::vector<std::string> options = {}) {
  // Has to outlive the run, since the game is read from this folder; it is destroyed after
  // `Adventure` has returned its result.
  const TemporaryFolder folder;
  for (const auto& [path, content] : files) WriteFile(folder.path() / path, content);
  // The folder goes in front as the positional game argument, so callers pass options alone.
  options.insert(options.begin(), folder.path());
  return Adventure(options);
}

// `Old Polly` has a space in its name, so scripts must quote it, which also exercises quoted
// object names. `Stand` is there for the cases that call `QueueSaveError`.
constexpr std::string_view kCage = R"({"objects": [{"name": "Old Polly", "components": [{"type": "Parrot"}]},
  {"name": "Stand", "components": [{"type": "SavedGamesStandIn"}]}]})";

// The script goes into the game's own folder as input.txt and is played without a `--script`
// option. With one scene and one axis declared, `axis Turn` is valid and `axis Roll` is a fault.
RunResult PlayScript(std::string_view script, std::vector<std::string> options = {}) {
  return PlayGame({{"game.json", R"({"scenes": ["Cage"], "axes": [{"name": "Turn"}]})"},
                   {"scenes/Cage.json", std::string(kCage)},
                   {"input.txt", std::string(script)}},
                  std::move(options));
}

/// No control character, nor a byte above ASCII, reaches the terminal.
bool PlainText(std::string_view text) {
  // Newline is the one control character let through; tab, carriage return and DEL (0x7f) count as
  // not plain.
  return std::ranges::none_of(text, [](unsigned char c) { return (c < 0x20 && c != '\n') || c >= 0x7f; });
}

// Covers order, input state and containment in one run. The line for frame 9 stands first and must
// still be played last. The null greeting on frame 5 is logged and counted, yet the run goes on to
// its quit and ends with success.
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
  // On frame 3 the touch shows as mouse button 0 at x 7, the axis keeps its -0.5 from frame 2, and
  // the typed text is empty again because it lasts one frame.
  EXPECT_EQ(run.out, R"(    0 info    Loaded scene Cage
    2 info    space true mouse false at 40 axis -0.5 typed "a "quoted" text"
    3 info    space false mouse true at 7 axis -0.5 typed ""
    4 info    Old Polly x2
    5 error   Unhandled error in Old Polly (Parrot): a reference that is not set was used
frames run: 9, scenes loaded: 1, errors contained: 1, data refused: 0, error-level lines: 1
)");
}

TEST(Runner, TheSteadyClockFollowsTheFramesUnlessTheWallClockIsAsked) {
  // Frame 30 makes the sums easy: 30 frames at the default sixtieth of a second give 0.500, and 30
  // at `--frame-time 0.1` give 3.000.
  const std::string script = "30 call \"Old Polly\" Parrot TellSteadyTime\n";
  EXPECT_THAT(PlayScript(script).out, HasSubstr("info    steady 0.500\n"));
  EXPECT_THAT(PlayScript(script, {"--frame-time", "0.1"}).out, HasSubstr("info    steady 3.000\n"));
  const RunResult wall = PlayScript(script, {"--wall-clock"});
  // The next check is a negative one and would also pass on a run that failed early, so success is
  // asserted first.
  EXPECT_EQ(wall.status, kExitSuccess) << wall.errors;
  EXPECT_THAT(wall.out, testing::Not(HasSubstr("info    steady 0.500\n")));
}

// Columns count from 1 and point at the first character of the faulty word: in `1 key down
// Whistle` the key name starts at 12. When a word is missing, the column is one past the end, as 2
// for the line `1`.
TEST(Runner, BadScriptIsReportedWithItsLineAndColumn) {
  struct Case {
    std::string line;
    std::string message;
  };
  // X does not exist in the scene, yet `call X Crow Greet` complains of the type: type, operation
  // and argument syntax are checked before the object is looked up. A missing object is reported
  // with the line but no column.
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
      {"1 call \"Old Polly\" Parrot Greet null, 1e400", "column 39: the number 1e400 is too large"},
  };
  for (const auto& [line, message] : cases) {
    // The leading newline puts the faulty line second, which shows that empty lines are counted.
    const RunResult run = PlayScript("\n" + line);
    EXPECT_EQ(run.status, kExitBadInput) << line;
    EXPECT_THAT(run.errors, AllOf(HasSubstr("input.txt, line 2"), HasSubstr(message))) << line;
    // Not the JSON library's words, nor the bracket that the runner puts around the arguments.
    EXPECT_THAT(run.errors, testing::Not(testing::AnyOf(HasSubstr("error while"), HasSubstr("'["))));
  }
}

TEST(Runner, FaultsInAScriptNameItsLineAndShowItsTextEscapedAndShortened) {
  struct Case {
    std::string line;
    std::string message;
  };
  // Long enough that a message repeating it in full would be obvious; the expected text keeps 80
  // characters and states the full size.
  const std::string longName(1'000'000, 'A');
  const Case cases[] = {
      // A fault that the operation finds in its arguments.
      {R"(1 call Stand SavedGamesStandIn QueueSaveError "Missing")",
       R"(input.txt, line 2: "Missing" is not a status code such as "0x809F0008")"},
      {R"(1 call Stand SavedGamesStandIn QueueSaveError "Mis\u0000sing")",
       R"(input.txt, line 2: "Mis\x00sing" is not a status code)"},
      {"1 jump\x1b[2J", R"(unknown action "jump\x1b[2J")"},
      {"1 wait \x1b]0;owned\x07", R"(found "\x1b]0;owned\x07")"},
      {"1 call \"\x1b[2J\" Parrot Quit", R"(there is no object "\x1b[2J" with a Parrot)"},
      {"1 call X " + longName + " Quit",
       "unknown component type \"" + std::string(80, 'A') + "...\" (1000000 bytes)"},
      {"1 show " + longName, "(1000000 bytes)"},
  };
  for (const auto& [line, message] : cases) {
    // Labels failures with at most 60 bytes of the line, so a failing case does not print a
    // million characters as its label.
    const std::string shown = line.substr(0, 60);
    const RunResult run = PlayScript("\n" + line);
    EXPECT_EQ(run.status, kExitBadInput) << shown;
    EXPECT_THAT(run.errors, AllOf(HasSubstr("input.txt, line 2"), HasSubstr(message))) << shown;
    EXPECT_TRUE(PlainText(run.errors)) << shown;
    // Bounds the whole message, which catches a long name repeated anywhere in it, not just where
    // the expected text looks.
    EXPECT_LT(run.errors.size(), 400u) << shown;
  }
}

TEST(Runner, ScriptWithCarriageReturnsOnlyReadsAsLines) {
  const RunResult run = PlayScript("2 key down Space\r3 key up Space\r4 call \"Old Polly\" Parrot Quit\r");
  EXPECT_EQ(run.status, kExitSuccess) << run.errors;
  EXPECT_THAT(run.out, AllOf(HasSubstr("    2 info    space true"), HasSubstr("frames run: 4,")));
  EXPECT_THAT(PlayScript("1 wait\r\n1 wait\r1 jump").errors, HasSubstr("input.txt, line 3, column 3"));
}

TEST(Runner, FaultsInGameDataNameTheirFileAndPlace) {
  struct Case {
    std::map<std::string, std::string> files;
    std::string message;
  };
  // `Garden` is a real scene in the build list, so the misspelt `Gardn` in the cases is a near
  // miss and not the result of an empty list.
  const auto cage = [](const std::string& objects) {
    return std::map<std::string, std::string>{{"game.json", R"({"scenes": ["Cage", "Garden"]})"},
                                              {"scenes/Cage.json", R"({"objects": [)" + objects + "]}"},
                                              {"scenes/Garden.json", R"({"objects": []})"}};
  };
  // The faulty events go into the second bank after a good first one, so the message has to pick
  // the right file. Indexes in messages count from 0: `"events"[1]` is the second event.
  const auto banked = [](const std::string& events) {
    return std::map<std::string, std::string>{
        {"game.json", R"({"scenes": ["Cage"], "banks": ["audio/Music", "audio/Props"]})"},
        {"scenes/Cage.json", R"({"objects": []})"},
        {"assets/audio/Music.json", R"({"type": "Bank", "fields": {"events": [{"path": "event:/Song"}]}})"},
        {"assets/audio/Props.json", R"({"type": "Bank", "fields": {"events": [)" + events + "]}}"}};
  };
  const std::string longName(1'000'000, 'A');
  // In the first case the number starts at column 19 of the second line, after two spaces, the
  // field name and `[0, `. In the marker case B lies at 10 in an event of length 9, while A, with
  // no position, is accepted.
  const Case cases[] = {
      {cage("{\"name\": \"Rock\",\n  \"position\": [0, 1e400, 0]}"),
       "scenes/Cage.json, line 2, column 19: not valid JSON: number overflow parsing '1e400'"},
      {cage(
           R"({"name": "Gate", "components": [{"type": "SceneChangeStep", "fields": {"sceneName": "Gardn"}}]})"),
       R"(scenes/Cage.json, object "Gate", component SceneChangeStep, field "sceneName": there is no scene "Gardn" in the build list)"},
      {cage(
           R"({"name": "Exit", "components": [{"type": "SceneExitTrigger", "fields": {"TargetScene": "Gardn"}}]})"),
       R"(scenes/Cage.json, object "Exit", component SceneExitTrigger, field "TargetScene": there is no scene "Gardn")"},
      {cage(R"({"name": "\u001b[2J", "components": [{"type": "Nothing"}]})"),
       R"(scenes/Cage.json, object "\x1b[2J", component "Nothing": there is no component type "Nothing")"},
      {cage(R"({"name": "Rock", "components": [{"type": ")" + longName + R"("}]})"),
       "there is no component type \"" + std::string(80, 'A') + "...\" (1000000 bytes)"},
      {cage(R"({"name": "Rock", ")" + longName + R"(": 1})"), "(1000000 bytes): there is no such field"},
      {banked(R"({"path": "event:/Drop", "lengthMs": 500}, {"path": "event:/Bell", "lengthMs": -1})"),
       R"(assets/audio/Props.json, field "events"[1], field "lengthMs": the event "event:/Bell" has a negative length)"},
      {banked(
           R"({"path": "event:/Bell", "lengthMs": 9, "markers": [{"name": "A"}, {"name": "B", "positionMs": 10}]})"),
       R"(assets/audio/Props.json, field "events"[0], field "markers"[1]: the event "event:/Bell" has the marker "B" outside its length)"},
      {banked(R"({"path": "event:/Bell"}, {"path": "event:/Bell"})"),
       R"(assets/audio/Props.json, field "events"[1], field "path": the event "event:/Bell" is listed twice)"},
  };
  for (const auto& [files, message] : cases) {
    const RunResult run = PlayGame(files);
    EXPECT_EQ(run.status, kExitBadInput) << message;
    EXPECT_THAT(run.errors, HasSubstr(message));
    // A fault must be blamed on the file that holds it, not also on the game file that leads
    // there.
    EXPECT_THAT(run.errors, testing::Not(HasSubstr("game.json")));
    EXPECT_TRUE(PlainText(run.errors)) << message;
    EXPECT_LT(run.errors.size(), 400u) << message;
  }
}

TEST(Runner, TheFirstGameOfTheDocsPlaysItsSpokenLine) {
  // Goes up two levels from the demo folder to reach the test data. The macro must not end in a
  // slash, or the first `parent_path` would strip just that.
  const auto game =
      std::filesystem::path(ADVENTURE_DEMO_DIR).parent_path().parent_path() / "tests/data/first_game";
  const RunResult run = Adventure({game});
  EXPECT_EQ(run.status, kExitSuccess) << run.errors;
  EXPECT_THAT(
      run.out,
      AllOf(HasSubstr("Loaded scene Garden"), HasSubstr("info    Player says \"Welcome to the garden.\""),
            HasSubstr(
                "Subtitle's graphic has colour (1.00, 1.00, 1.00, 1.00) showing \"Welcome to the garden.\""),
            HasSubstr("   62 info    Player's animator plays Talk at speed 1.00: Walk false, Blend 0.00, "
                      "Talking true"),
            HasSubstr("  130 info    Player's animator plays Stand at speed 1.00: Walk false, Blend 0.00, "
                      "Talking false"),
            HasSubstr("errors contained: 0, data refused: 0")));
  EXPECT_THAT(run.out, testing::Not(HasSubstr("Audio volumes")));
}

TEST(Runner, OptionsTakeTheirValueEitherWayAndHelpIsGenerated) {
  // The first element spells out its type because the loop's list takes its element type from it;
  // the second can then be bare braces.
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
  // `[1-9]` asks for at least one error-level line without fixing the number, so the demo may log
  // more or fewer. The other two counts are exact.
  EXPECT_THAT(run.out,
              testing::ContainsRegex("errors contained: 1, data refused: 0, error-level lines: [1-9]"));
}

TEST(Runner, TypesListsEveryRegisteredTypeWithItsFields) {
  const RunResult run = Adventure({"types"});
  EXPECT_EQ(run.status, kExitSuccess) << run.errors;
  // The blank lines are part of the expected Markdown. The one after `TellSteadyTime` shows that
  // no further operation follows, so `Update` is not listed.
  EXPECT_THAT(
      run.out,
      AllOf(HasSubstr("### ConditionalBranchStep\n\nGoes on with its authored `next` when a condition holds, "
                      "else with the false branch.\n\nComponent, declared in `interaction/flow_steps.h`.\n"),
            HasSubstr("| `kind` | enumeration: StoryFlag, NamedInt | `\"StoryFlag\"` |"),
            HasSubstr("| `itemPairs[].requiredItem` | reference to GameObject | `null` |"),
            HasSubstr("### Parrot\n\nA parrot that greets whom it is told to.\n\nComponent, declared in "
                      "`tests/app/runner_test.cpp`.\n\nOperations:\n\n"
                      "- `Greet`: reference to GameObject; integer\n- `Quit`: no arguments\n"
                      "- `TellSteadyTime`: no arguments\n\n")));
}

TEST(Runner, BadArgumentsAndMissingFilesExitWithTwo) {
  // `inf` and `nan` are here because common number parsers accept them, so they need a refusal of
  // their own. No case may be an empty list, as the loop labels failures with the first argument.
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
