#include "app/input_script.h"

#include <fmt/core.h>

#include <exception>
#include <iomanip>
#include <sstream>

#include "app/parse_number.h"
#include "engine/data/game_data.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace {

using engine::InputDevice;

constexpr float kFarthestPixel = 1e6f;
constexpr int kLastFinger = 9;

/// The words of one line. Faults are thrown as `std::invalid_argument`.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  [[nodiscard]] bool AtEnd() { return (stream_ >> std::ws).eof(); }
  [[nodiscard]] bool AtComment() { return !AtEnd() && stream_.peek() == '#'; }

  std::string Next(std::string_view what) {
    std::string word;
    if (!(stream_ >> std::quoted(word))) throw std::invalid_argument(fmt::format("expected {}", what));
    return word;
  }
  template <class Number>
  Number NextNumber(Number min, Number max) {
    return ParseNumber(Next("a number"), min, max);
  }
  engine::Vector2 NextPoint() {
    const float x = NextNumber(-kFarthestPixel, kFarthestPixel);
    return {x, NextNumber(-kFarthestPixel, kFarthestPixel)};
  }
  std::string Rest() {
    std::string rest;
    std::getline(stream_, rest);
    return rest;
  }

 private:
  std::istringstream stream_;
};

[[noreturn]] void Unknown(std::string_view what, std::string_view word) {
  throw std::invalid_argument(fmt::format("unknown {} \"{}\"", what, word));
}

std::function<void()> KeyAction(const std::string& motion, engine::Key key) {
  if (motion == "down") return [key] { InputDevice::Press(key); };
  if (motion == "up") return [key] { InputDevice::Release(key); };
  Unknown("motion", motion);
}

std::function<void()> ParseDeviceAction(const std::string& action, Words& words) {
  if (action == "key") {
    const std::string motion = words.Next("down or up");
    const std::string name = words.Next("a key");
    const std::optional<engine::Key> key = engine::FindKey(name);
    if (!key) Unknown("key", name);
    return KeyAction(motion, *key);
  }
  if (action == "mouse") {
    const std::string motion = words.Next("move, down or up");
    if (motion == "move") return [point = words.NextPoint()] { InputDevice::MoveMouse(point); };
    return KeyAction(motion, engine::MouseButtonKey(words.NextNumber(0, 2)).value());
  }
  if (action == "axis") {
    const std::string name = words.Next("an axis");
    if (!InputDevice::HasAxis(name)) Unknown("axis", name);
    return [name, value = words.NextNumber(-1.0f, 1.0f)] { InputDevice::SetAxis(name, value); };
  }
  if (action == "touch") {
    const int finger = words.NextNumber(0, kLastFinger);
    return [finger, point = words.NextPoint()] { InputDevice::TouchAt(finger, point); };
  }
  if (action == "lift") return [finger = words.NextNumber(0, kLastFinger)] { InputDevice::Lift(finger); };
  if (action == "wait") return [] {};
  Unknown("action", action);
}

/// An active object of that name, or failing that an inactive one.
engine::Ref<engine::GameObject> FindObject(const std::string& name) {
  const auto active = engine::GameObject::Find(name);
  return active ? active : engine::GameObject::Find(name, engine::Inactive::Include);
}

const engine::DataValue::Resolver kResolveArgument = [](std::string_view kind, const std::string& name) {
  return kind == "object" ? FindObject(name).Get() : engine::GameData::Find(kind, name);
};

struct Call {
  static Call Parse(Words& words, const std::string& where) {
    const std::string objectName = words.Next("an object");
    const std::string typeName = words.Next("a component type");
    const engine::TypeInfo* type = engine::TypeInfo::Find(typeName);
    if (!type || !type->isComponent()) Unknown("component type", typeName);
    const std::string operationName = words.Next("an operation");
    const engine::TypeInfo::NamedOperation* operation = type->FindOperation(operationName);
    if (!operation) Unknown("operation", operationName);

    const auto arguments = engine::DataValue::Parse("[" + words.Rest() + "]", where + ", arguments");
    return {where, objectName, typeName, type, operation, arguments.ResolvedBy(kResolveArgument)};
  }

  void operator()() const {
    if (const auto object = FindObject(objectName)) {
      for (const auto& component : object->GetComponents<engine::Component>()) {
        if (type->Matches(*component)) return Invoke(*component);
      }
    }
    throw engine::DataError(
        fmt::format("{}: there is no object \"{}\" with a {}", where, objectName, typeName));
  }

  /// An error in the operation is the game's and is only logged; bad arguments are the script's.
  void Invoke(engine::Component& target) const {
    try {
      (*operation)(target, arguments);
    } catch (const engine::DataError&) {
      throw;
    } catch (const std::exception& error) {
      engine::ReportUnhandled(&target, error);
    }
  }

  std::string where;
  std::string objectName;
  std::string typeName;
  const engine::TypeInfo* type;
  const engine::TypeInfo::NamedOperation* operation;
  engine::DataValue arguments;
};

/// Two decimals, and no minus sign on what rounds to zero.
std::string Rounded(engine::Vector3 v) {
  v = glm::round(v * 100.0f) / 100.0f + 0.0f;
  return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

std::function<void()> ParseShow(Words& words, const std::string& where) {
  return [where, name = words.Next("an object")] {
    const auto object = FindObject(name);
    if (!object) throw engine::DataError(fmt::format("{}: there is no object \"{}\"", where, name));
    const engine::Transform& pose = object->transform();
    engine::Log::Info("{} is at {} facing {}{}", name, Rounded(pose.position()), Rounded(pose.forward()),
                      object->activeInHierarchy() ? "" : ", inactive");
  };
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

/// Logs the labels of the frame's GUI pass.
void LogGuiLabels() {
  for (const engine::GuiLabel& label : engine::Gui::labels()) {
    engine::Log::Info("GUI \"{}\" at ({}, {})", Escaped(label.text), label.rect.x, label.rect.y);
  }
}

}  // namespace

InputScript InputScript::Parse(const std::string& text, std::string_view fileName) {
  InputScript script;
  std::istringstream lines(text);
  std::size_t lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::string where = fmt::format("{}, line {}", fileName, ++lineNumber);
    Words words(line);
    if (words.AtEnd() || words.AtComment()) continue;
    try {
      const int frame = words.NextNumber(1, kLastFrame);
      const std::string action = words.Next("an action");
      if (action == "call") {
        script.actions_.emplace(frame, Action{true, Call::Parse(words, where)});
      } else if (action == "show") {
        script.actions_.emplace(frame, Action{true, ParseShow(words, where)});
      } else if (action == "gui") {
        script.actions_.emplace(frame, Action{false, LogGuiLabels, true});
      } else {
        script.actions_.emplace(frame, Action{false, ParseDeviceAction(action, words)});
      }
      if (!words.AtEnd()) throw std::invalid_argument(fmt::format("unexpected \"{}\"", words.Rest()));
    } catch (const std::invalid_argument& error) {
      throw engine::DataError(fmt::format("{}: {}", where, error.what()));
    }
  }
  return script;
}

void InputScript::PlayFrame(engine::World& world, int frame, float seconds) const {
  std::exception_ptr fault;
  for (auto [entry, end] = actions_.equal_range(frame); entry != end; ++entry) {
    const Action& action = entry->second;
    if (action.afterFrame) continue;
    if (!action.inFrame) {
      action.run();
      continue;
    }
    world.PostInterfaceEvent([&fault, &action] {
      try {
        if (!fault) action.run();
      } catch (const engine::DataError&) {
        fault = std::current_exception();
      }
    });
  }
  world.Step(seconds);
  if (fault) std::rethrow_exception(fault);
  for (auto [entry, end] = actions_.equal_range(frame); entry != end; ++entry) {
    if (entry->second.afterFrame) entry->second.run();
  }
}
