/*
 * Turns the text of an input script into timed actions and plays them against a world. Parse reads
 * each line through a Words cursor and stores closures by frame number, so that words, numbers and
 * ranges are checked before the first frame. PlayFrame runs the closures of one frame in three
 * groups: device input before the world's step, calls and shows inside it, GUI and render logs
 * after it. A fault in a line travels as a LineFault with its column, to which Parse adds the file
 * and the line. Objects are looked up when their action runs, not while parsing.
 */
#include "app/input_script.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>

#include "app/parse_number.h"
#include "engine/animation/animator.h"
#include "engine/characters/ik.h"
#include "engine/data/game_data.h"
#include "engine/data/operation_call.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clocks.h"
#include "engine/serialisation/bytes.h"
#include "engine/social/social.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"

namespace {

using engine::InputDevice;

// Bounds both coordinates of a point, in both directions, so points off the screen can be written
// too.
constexpr float kFarthestPixel = 1e6f;
// Fingers are numbered from 0, which allows ten touches at once.
constexpr int kLastFinger = 9;

/// A fault in a line, at a column counted from 1.
struct LineFault {
  std::size_t column;
  std::string problem;
};

/// The words of one line. Faults are thrown as a `LineFault` at the word they are about.
class Words {
 public:
  explicit Words(std::string_view line) : line_(line) {}

  // Skipping the blanks also moves the place that Fail reports, so a fault raised after this call
  // points at the next unread word.
  [[nodiscard]] bool AtEnd() {
    SkipSpace();
    return next_ == line_.size();
  }
  [[nodiscard]] bool AtComment() { return !AtEnd() && line_[next_] == '#'; }

  /// A word, or a quoted text in which a backslash takes the next character as it is.
  std::string Next(std::string_view what) {
    // The column is then one past the end of the line: for "5 key" the missing word is reported at
    // column 6.
    if (AtEnd()) Fail(fmt::format("expected {}", what));
    last_ = next_;
    std::string word;
    // A quote matters only as the first character; in a"b it is part of a plain word.
    if (line_[next_] != '"') {
      while (next_ < line_.size() && !IsSpace(line_[next_])) word += line_[next_++];
      return word;
    }
    for (++next_; next_ < line_.size() && line_[next_] != '"'; ++next_) {
      // A backslash that ends the line has nothing to take and stands for itself; the missing
      // closing quote is then reported below.
      if (line_[next_] == '\\' && next_ + 1 < line_.size()) ++next_;
      word += line_[next_];
    }
    // The reported place is still the opening quote, so the column shows where the unclosed text
    // began.
    if (next_ == line_.size()) Fail(fmt::format("expected a closing quote after {}", what));
    ++next_;
    return word;
  }
  // The type of the bounds picks the type read: with 0 and 9 the word must be a whole number, so
  // 1.5 is a fault, while 0.0 and 1e11 read a double.
  template <class Number>
  Number NextNumber(Number min, Number max) {
    const std::string word = Next("a number");
    try {
      return ParseNumber(word, min, max);
    } catch (const std::invalid_argument& error) {
      Fail(error.what());
    }
  }
  engine::Vector2 NextPoint() {
    const float x = NextNumber(-kFarthestPixel, kFarthestPixel);
    return {x, NextNumber(-kFarthestPixel, kFarthestPixel)};
  }
  /// The rest of the line; `Fail` then points into it.
  std::string_view Rest() {
    SkipSpace();
    last_ = next_;
    // Moves to the end of the line while handing out the text from the old place, so the check for
    // leftover words in Parse finds nothing.
    return line_.substr(std::exchange(next_, line_.size()));
  }

  /// At the last word read, or `offset` characters into it.
  [[noreturn]] void Fail(std::string problem, std::size_t offset = 0) const {
    // Places are counted from 0 and columns from 1: in "5 key dwn W" the word "dwn" starts at
    // place 6 and is reported at column 7.
    throw LineFault{last_ + offset + 1, std::move(problem)};
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t'; }
  void SkipSpace() {
    while (next_ < line_.size() && IsSpace(line_[next_])) ++next_;
    // Keeps the reported place level with the cursor, so it never lags behind at a word already
    // accepted.
    last_ = next_;
  }

  std::string_view line_;
  std::size_t next_ = 0;
  std::size_t last_ = 0;
};

// Being noreturn, it can end a parser that must otherwise return an action.
[[noreturn]] void Unknown(const Words& words, std::string_view what, std::string_view word) {
  words.Fail(fmt::format("unknown {} {}", what, engine::Quoted(word)));
}

std::function<void()> KeyAction(const Words& words, const std::string& motion, engine::Key key) {
  if (motion == "down") return [key] { InputDevice::Press(key); };
  if (motion == "up") return [key] { InputDevice::Release(key); };
  Unknown(words, "motion", motion);
}

std::function<void()> ParsePadAction(Words& words) {
  // Pads are counted from 1, but their axes and buttons from 0.
  const int pad = words.NextNumber(1, engine::kPads);
  const std::string motion = words.Next("connect, disconnect, axis, down or up");
  if (motion == "connect") return [pad] { InputDevice::ConnectPad(pad); };
  if (motion == "disconnect") return [pad] { InputDevice::DisconnectPad(pad); };
  if (motion == "axis") {
    const int axis = words.NextNumber(0, engine::kPadAxes - 1);
    return [pad, axis, value = words.NextNumber(-1.0f, 1.0f)] { InputDevice::SetPadAxis(pad, axis, value); };
  }
  // Both motions share the reading of the button, which comes after the motion is known so that a
  // wrong motion is reported at its own column.
  if (motion == "down" || motion == "up") {
    const int button = words.NextNumber(0, engine::kPadButtons - 1);
    if (motion == "down") return [pad, button] { InputDevice::PressPadButton(pad, button); };
    return [pad, button] { InputDevice::ReleasePadButton(pad, button); };
  }
  Unknown(words, "pad motion", motion);
}

// Reads the words of an action now and returns a closure that touches the device or the engine on
// its frame. The values are captured by copy, as the line is gone by then. Words read in a capture
// are thus read during parsing, not when the closure runs.
std::function<void()> ParseDeviceAction(const std::string& action, Words& words) {
  if (action == "key") {
    const std::string motion = words.Next("down or up");
    // Checked before the key is read, as Fail points at the last word read; a later check would
    // give the key's column.
    if (motion != "down" && motion != "up") Unknown(words, "motion", motion);
    const std::string name = words.Next("a key");
    const std::optional<engine::Key> key = engine::FindKey(name);
    if (!key) Unknown(words, "key", name);
    return KeyAction(words, motion, *key);
  }
  if (action == "mouse") {
    const std::string motion = words.Next("move, down or up");
    if (motion == "move") return [point = words.NextPoint()] { InputDevice::MoveMouse(point); };
    if (motion != "down" && motion != "up") Unknown(words, "motion", motion);
    return KeyAction(words, motion, engine::MouseButtonKey(words.NextNumber(0, 2)).value());
  }
  if (action == "axis") {
    const std::string name = words.Next("an axis");
    if (!InputDevice::HasAxis(name)) Unknown(words, "axis", name);
    return [name, value = words.NextNumber(-1.0f, 1.0f)] { InputDevice::SetAxis(name, value); };
  }
  if (action == "touch") {
    const int finger = words.NextNumber(0, kLastFinger);
    return [finger, point = words.NextPoint()] { InputDevice::TouchAt(finger, point); };
  }
  if (action == "type") return [text = words.Next("a text")] { InputDevice::Type(text); };
  if (action == "lift") return [finger = words.NextNumber(0, kLastFinger)] { InputDevice::Lift(finger); };
  if (action == "social") {
    constexpr std::string_view kAnswers[] = {"success", "failure", "none"};
    const std::string answer = words.Next("success, failure or none");
    const auto found = std::ranges::find(kAnswers, answer);
    if (found == std::end(kAnswers)) Unknown(words, "answer", answer);
    // The place in the list becomes the enum's value, so the names must stand in the enum's order.
    const auto given = static_cast<engine::Social::Answer>(found - std::begin(kAnswers));
    return [given, frames = words.NextNumber(1, 100000)] {
      engine::Social::answer = given;
      engine::Social::answerFrames = frames;
    };
  }
  if (action == "app") {
    const std::string event = words.Next("pause, resume, blur, focus or quit");
    if (event == "pause") return [] { engine::World::SendApplicationPause(true); };
    if (event == "resume") return [] { engine::World::SendApplicationPause(false); };
    if (event == "blur") return [] { engine::World::SendApplicationFocus(false); };
    if (event == "focus") return [] { engine::World::SendApplicationFocus(true); };
    if (event == "quit") return [] { engine::Application::Quit(); };
    Unknown(words, "application event", event);
  }
  if (action == "clock") {
    const std::string clock = words.Next("utc or local");
    if (clock == "utc") return [seconds = words.NextNumber(0.0, 1e11)] { engine::Clocks::utcTime = seconds; };
    if (clock != "local") Unknown(words, "clock", clock);
    // Six numbers from year to second, each required and each with its own range.
    engine::LocalTime time;
    time.year = words.NextNumber(1, 9999);
    time.month = words.NextNumber(1, 12);
    time.day = words.NextNumber(1, 31);
    time.hour = words.NextNumber(0, 23);
    time.minute = words.NextNumber(0, 59);
    time.second = words.NextNumber(0, 59);
    return [time] { engine::Clocks::localTime = time; };
  }
  if (action == "screen") {
    const int width = words.NextNumber(1, 16384);
    return [width, height = words.NextNumber(1, 16384)] { engine::Screen::SetResolution({width, height}); };
  }
  if (action == "platform") {
    const std::string name = words.Next("a platform");
    const auto found = std::ranges::find(engine::kPlatformNames, name);
    if (found == std::end(engine::kPlatformNames)) Unknown(words, "platform", name);
    // As with the social answers, the index of the name is cast to the enum, so the two orders
    // must agree.
    return [platform = static_cast<engine::Platform>(found - std::begin(engine::kPlatformNames))] {
      engine::Application::platform = platform;
    };
  }
  if (action == "pad") return ParsePadAction(words);
  // Does nothing on its frame, but its line counts for lastFrame: "900 wait" makes a script last
  // until frame 900.
  if (action == "wait") return [] {};
  Unknown(words, "action", action);
}

/// The rest of the line as a list of game data values, checked here so that a fault gets its column.
std::string ArgumentList(Words& words) {
  // Appended, not concatenated: GCC 12 at -O3 warns falsely (-Wrestrict) about `"[" + text + "]"`.
  std::string list = "[";
  list += words.Rest();
  list += ']';
  try {
    [[maybe_unused]] const auto parsed = nlohmann::json::parse(list);
  } catch (const nlohmann::json::parse_error& error) {
    // The byte is the one the parser stopped at, counted from 1 and after the added bracket.
    const std::size_t stop = std::min<std::size_t>(error.byte, list.size() - 1);
    // Taking 2 from the byte gives the offset in the user's text. For "1, x" the parser reads "[1,
    // x]" and stops at byte 5, so the offset is 3, the place of the x. For "1," it stops at the
    // added bracket, byte 4; the cap makes that 3, and the fault points at the comma.
    words.Fail("expected game data values separated by commas (see docs/game_data.md#values)",
               stop >= 2 ? stop - 2 : 0);
  } catch (const nlohmann::json::out_of_range& error) {
    // The library names the number, "number overflow parsing '1e400'", but not its place.
    const std::string_view problem = error.what();
    // The number is cut out from between the first and the last quote of the message, then
    // searched for in the list to get its place.
    const std::size_t open = problem.find('\'') + 1;
    const std::string_view number = problem.substr(open, problem.rfind('\'') - open);
    const std::size_t at = list.find(number);
    // One is taken off for the added bracket: in "[2, 1e400]" the number is at 4, so at offset 3
    // of what was written. If the number is not found as spelt, the fault points at the start of
    // the arguments.
    words.Fail(fmt::format("the number {} is too large", number), at != std::string::npos ? at - 1 : 0);
  }
  return list;
}

// Checks each name as soon as it is read, so that a fault gets that word's column. The object is
// taken by name alone, since it need not exist until the call runs; the script's place goes along
// for faults found then.
engine::OperationCall ParseCall(Words& words, const std::string& where) {
  const std::string objectName = words.Next("an object");
  const std::string typeName = words.Next("a component type");
  const engine::TypeInfo* type = engine::TypeInfo::Find(typeName);
  if (!type || !type->isComponent()) Unknown(words, "component type", typeName);
  const std::string operationName = words.Next("an operation");
  const engine::TypeInfo::NamedOperation* operation = type->FindOperation(operationName);
  if (!operation) Unknown(words, "operation", operationName);
  return engine::OperationCall::FromParts(where, objectName, typeName, *type, *operation,
                                          ArgumentList(words));
}

/// Two decimals, and no minus sign on what rounds to zero.
std::string Rounded(engine::Vector3 v) {
  // For -0.001 the rounding gives -0, which would print as "-0.00"; adding 0 turns it into plain
  // 0.
  v = glm::round(v * 100.0f) / 100.0f + 0.0f;
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

/// The state, the speed and the values of the parameters other than triggers.
void ShowAnimator(const std::string& name, engine::Animator& animator) {
  std::vector<std::string> values;
  for (const engine::AnimatorParameter& parameter : animator.parameters()) {
    switch (parameter.type) {
      case engine::AnimatorParameterType::Bool:
        values.push_back(fmt::format("{} {}", parameter.name, animator.GetBool(parameter.name)));
        break;
      case engine::AnimatorParameterType::Float:
        values.push_back(fmt::format("{} {:.2f}", parameter.name, animator.GetFloat(parameter.name)));
        break;
      case engine::AnimatorParameterType::Integer:
        values.push_back(fmt::format("{} {}", parameter.name, animator.GetInteger(parameter.name)));
        break;
      case engine::AnimatorParameterType::Trigger:
        break;
    }
  }
  // An animator without parameters to show still gets its line, with nothing after the colon.
  engine::Log::Info("{}'s animator plays {} at speed {:.2f}: {}", name, animator.currentStateName(),
                    animator.speed, fmt::format("{}", fmt::join(values, ", ")));
}

/// The weights of a character's rig: its bones found, its look-at solver's and its limbs'; and a
/// grounder's master weight.
void ShowRig(const std::string& name, const engine::GameObject& object) {
  if (const auto rig = object.GetComponent<engine::BipedIk>()) {
    const engine::BipedReferences& bones = rig->references;
    // Counts the references that are set, so a missing bone lowers the number: fourteen of the
    // fifteen single bones, three in the spine and two eyes make 19.
    int found = 0;
    for (const engine::Ref<engine::Transform>& bone :
         {bones.root, bones.pelvis, bones.leftThigh, bones.leftCalf, bones.leftFoot, bones.rightThigh, bones.rightCalf,
          bones.rightFoot, bones.leftUpperArm, bones.leftForearm, bones.leftHand, bones.rightUpperArm,
          bones.rightForearm, bones.rightHand, bones.head}) {
      found += bone ? 1 : 0;
    }
    for (const auto* list : {&bones.spine, &bones.eyes}) {
      found += static_cast<int>(std::ranges::count_if(*list, [](const auto& bone) { return bool(bone); }));
    }
    const engine::IkLookAtSolver& look = rig->lookAt;
    engine::Log::Info(
        "{}'s rig has {} bones and looks with weight {:.2f}, body {:.2f}, head {:.2f}, eyes {:.2f}; feet {:.2f} "
        "and {:.2f}, hands {:.2f} and {:.2f}",
        name, found, look.positionWeight(), look.bodyWeight(), look.headWeight(), look.eyesWeight(),
        rig->leftFoot.positionWeight(), rig->rightFoot.positionWeight(), rig->leftHand.positionWeight(),
        rig->rightHand.positionWeight());
  }
  if (const auto grounder = object.GetComponent<engine::GrounderIk>()) {
    engine::Log::Info("{}'s grounder has weight {:.2f}", name, grounder->weight());
  }
}

/// The colour of an interface graphic, with its text if it is one, and a group's alpha.
void ShowInterface(const std::string& name, const engine::GameObject& object) {
  // Each component is looked for on its own, so one object can give several lines, or none.
  if (const auto graphic = object.GetComponent<engine::ui::Graphic>()) {
    const engine::Color c = graphic->color;
    std::string text;
    if (const auto label = graphic.As<engine::ui::Text>())
      text = fmt::format(" showing \"{}\"", engine::EscapedText(label->text));
    if (const auto label = graphic.As<engine::ui::StyledText>())
      text = fmt::format(" showing \"{}\"", engine::EscapedText(label->text));
    // A completely filled image is not mentioned, which keeps the line short for the images that
    // do not use the fill.
    if (const auto image = graphic.As<engine::ui::Image>(); image && image->fillAmount() != 1)
      text = fmt::format(" filled to {:.2f}", image->fillAmount());
    engine::Log::Info("{}'s graphic has colour ({:.2f}, {:.2f}, {:.2f}, {:.2f}){}", name, c.r, c.g, c.b, c.a,
                      text);
  }
  if (const auto group = object.GetComponent<engine::ui::CanvasGroup>()) {
    engine::Log::Info("{}'s group has alpha {:.2f}", name, group->alpha);
  }
  if (const auto toggle = object.GetComponent<engine::ui::Toggle>()) {
    engine::Log::Info("{}'s toggle is {}", name, toggle->isOn() ? "on" : "off");
  }
  if (const auto dropdown = object.GetComponent<engine::ui::Dropdown>()) {
    engine::Log::Info("{}'s drop-down has option {} of {}, its list {}", name, dropdown->value(),
                      dropdown->options.size(), dropdown->IsExpanded() ? "shown" : "hidden");
  }
  if (const auto field = object.GetComponent<engine::ui::InputField>()) {
    engine::Log::Info("{}'s input field holds \"{}\"{}", name, engine::EscapedText(field->text()),
                      field->isFocused() ? ", focused" : "");
  }
  if (const auto view = object.GetComponent<engine::ui::ScrollRect>()) {
    engine::Log::Info("{}'s scroll view is at {:.2f}", name, view->verticalNormalizedPosition());
  }
}

std::function<void()> ParseShow(Words& words, const std::string& where) {
  // The object is searched for when the action runs, because it may be created or renamed after
  // parsing. The place in the script is copied into the closure, as it lasts no longer than its
  // line's turn in Parse.
  return [where, name = words.Next("an object")] {
    const auto object = engine::FindObjectByName(name);
    if (!object)
      throw engine::DataError(fmt::format("{}: there is no object {}", where, engine::Quoted(name)));
    const engine::Transform& pose = object->transform();
    engine::Log::Info("{} is at {} facing {}{}", name, Rounded(pose.position()), Rounded(pose.forward()),
                      object->activeInHierarchy() ? "" : ", inactive");
    // The animator and the parts below are shown for an inactive object as well; the line above
    // marks it as inactive.
    if (const auto animator = object->GetComponent<engine::Animator>()) ShowAnimator(name, *animator);
    ShowRig(name, *object);
    ShowInterface(name, *object);
  };
}

/// Ended by a line feed, a carriage return or both, as editors write them.
std::vector<std::string_view> Lines(std::string_view text) {
  // The entries are views into the given text, which must outlive them. Blank lines are kept, so
  // that the line numbers match those in an editor.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // Without a line end the search gives npos, and the smaller value makes the rest of the text
    // the last line.
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.push_back(text.substr(0, end));
    // A carriage return with its line feed is one end, not two: "a\r\n\nb" gives "a", an empty
    // line and "b".
    const std::size_t next = text.substr(end).starts_with("\r\n") ? end + 2 : end + 1;
    // After a last line without an end, the next start lies one past the text and has to be cut
    // back.
    text.remove_prefix(std::min(next, text.size()));
  }
  return lines;
}

/// Logs the labels of the frame's GUI pass.
void LogGuiLabels() {
  for (const engine::GuiLabel& label : engine::Gui::labels()) {
    engine::Log::Info("GUI \"{}\" at ({}, {})", engine::EscapedText(label.text), label.rect.x, label.rect.y);
  }
}

/// Logs the record of the frame's rendering step.
void LogRenderRecord() {
  for (const std::string& line : engine::Graphics::lastFrame().Lines()) engine::Log::Info("{}", line);
}

}  // namespace

InputScript InputScript::Parse(const std::string& text, std::string_view fileName) {
  InputScript script;
  std::size_t lineNumber = 0;
  for (const std::string_view line : Lines(text)) {
    // Counted before blank and comment lines are skipped, so those lines have numbers too.
    const std::string where = fmt::format("{}, line {}", fileName, ++lineNumber);
    Words words(line);
    // A comment needs a line of its own: in "5 wait # rest" the number sign is a leftover word and
    // a fault.
    if (words.AtEnd() || words.AtComment()) continue;
    try {
      // Frames start at 1, which matches the runner, whose first step is frame 1.
      const int frame = words.NextNumber(1, kLastFrame);
      const std::string action = words.Next("an action");
      if (action == "call") {
        // The map sorts by frame, so lines may come in any order, and entries with an equal frame
        // keep the order of their lines.
        script.actions_.emplace(frame, Action{true, ParseCall(words, where)});
      } else if (action == "show") {
        script.actions_.emplace(frame, Action{true, ParseShow(words, where)});
      } else if (action == "gui") {
        script.actions_.emplace(frame, Action{false, LogGuiLabels, true});
      } else if (action == "render") {
        script.actions_.emplace(frame, Action{false, LogRenderRecord, true});
      } else {
        script.actions_.emplace(frame, Action{false, ParseDeviceAction(action, words)});
      }
      // Catches extra words after any action. Rest is evaluated before Fail is entered, so the
      // column is that of the first extra word.
      if (!words.AtEnd())
        words.Fail(fmt::format("expected the end of the line, found {}", engine::Quoted(words.Rest())));
    } catch (const LineFault& fault) {
      throw engine::DataError(fmt::format("{}, column {}: {}", where, fault.column, fault.problem));
    }
  }
  return script;
}

void InputScript::PlayFrame(engine::World& world, int frame, float seconds) const {
  // The posted events refer to this variable, so they must have run by the time the function
  // returns.
  std::exception_ptr fault;
  for (auto [entry, end] = actions_.equal_range(frame); entry != end; ++entry) {
    const Action& action = entry->second;
    if (action.afterFrame) continue;
    if (!action.inFrame) {
      // Applied at once, in the order of the lines, so the step that follows sees the input of the
      // whole frame.
      action.run();
      continue;
    }
    world.PostInterfaceEvent([&fault, &action] {
      try {
        // After the first fault, the remaining calls and shows of this frame are not run.
        if (!fault) action.run();
      } catch (const engine::DataError&) {
        // Held back rather than thrown through the world's step, which can then finish. This
        // covers data errors only; another exception leaves the event as it is.
        fault = std::current_exception();
      }
    });
  }
  world.Step(seconds);
  // Comes before the second pass, so a frame with a fault logs no labels and no render record.
  if (fault) std::rethrow_exception(fault);
  // A second pass is needed because the labels and the render record of this frame exist only once
  // the step is done.
  for (auto [entry, end] = actions_.equal_range(frame); entry != end; ++entry) {
    if (entry->second.afterFrame) entry->second.run();
  }
}
