/*
 * Turns a data description of a Java side into declarations on `JavaSide`. `LoadJavaSide` first
 * makes the objects and keeps them by id in a map, then gives them their methods and fields, and
 * lastly declares the classes. The helpers take that map so that a value can name an object by id,
 * which is why it must be filled before they run. What a method does when called is packed into
 * closures that hold copies of the parsed values, so nothing refers back to the data once loading
 * ends.
 */
#include "engine/java/java_data.h"

#include <fmt/core.h>

#include <map>

#include "engine/java/java_side.h"

namespace engine {
namespace {

using Objects = std::map<std::string, JavaObject>;

// Plain data covers none, boolean, int and String; the other kinds need a wrapper object whose one
// member names the kind. So `5` is an int, and `{"long": 5}` a long.
JavaValue ReadValue(const DataValue& value, const Objects& objects) {
  switch (value.kind()) {
    case DataValue::Kind::Null:
      // This is a none object, of kind `Object`. A none String has to be written `{"string":
      // null}`, since the two differ in kind.
      return {};
    case DataValue::Kind::Flag:
      return value.AsBool();
    case DataValue::Kind::Integer:
      return value.AsInt();
    case DataValue::Kind::String:
      return value.AsString();
    case DataValue::Kind::Object:
      break;
    default:
      value.Fail("a Java value is a string, an integer, true, false, null or an object of one member");
  }
  const auto members = value.Members();
  // `front()` below needs a member to be there, so an empty object has to stop here.
  if (members.size() != 1) value.Fail("a Java value of a kind of its own has one member");
  const auto& [kind, content] = members.front();
  if (kind == "long") return content.AsLong();
  if (kind == "float") return content.AsFloat();
  if (kind == "string") return content.IsNull() ? JavaValue::NoneString() : JavaValue(content.AsString());
  if (kind == "bytes") {
    Bytes bytes;
    for (const DataValue& byte : content.Elements()) {
      const std::int32_t number = byte.AsInt();
      // Checked before the cast, which would wrap: 256 would become 0.
      if (number < 0 || number > 255) byte.Fail("a byte is 0 to 255");
      bytes.push_back(static_cast<std::uint8_t>(number));
    }
    return bytes;
  }
  if (kind == "strings") {
    JavaStrings strings;
    for (const DataValue& item : content.Elements()) {
      strings.push_back(item.IsNull() ? JavaString() : JavaString(item.AsString()));
    }
    return strings;
  }
  if (kind == "object") {
    const auto found = objects.find(content.AsId());
    if (found == objects.end()) content.Fail(fmt::format("there is no Java object \"{}\"", content.AsId()));
    return found->second;
  }
  value.Fail(fmt::format("\"{}\" is not a kind of Java value", kind));
}

std::vector<JavaValue> ReadValues(const DataValue& list, const Objects& objects) {
  std::vector<JavaValue> values;
  for (const DataValue& value : list.Elements()) values.push_back(ReadValue(value, objects));
  return values;
}

// The position in `kJavaKindNames` becomes the enum value, so the names must stay in the order of
// `JavaKind`: "int" is at 2, which is `JavaKind::Int`.
JavaKind ReadKind(const DataValue& name) {
  return static_cast<JavaKind>(name.AsOneOf(kJavaKindNames));
}

/// A method of one object: a getter that answers a value, or `{"byIndex": [...]}`, which takes an int.
void DefineObjectMethod(const JavaObject& object, const std::string& name, const DataValue& answer,
                        const Objects& objects) {
  // This has to be tested before `ReadValue`, which would refuse "byIndex" as an unknown kind.
  if (answer.kind() == DataValue::Kind::Object && answer.Find("byIndex")) {
    answer.AllowOnly({"byIndex"});
    const std::vector<JavaValue> items = ReadValues(answer.Get("byIndex"), objects);
    // A method has one result kind, so the first item sets it for all. An empty list counts as
    // `Object`, and then every index throws.
    const JavaKind kind = items.empty() ? JavaKind::Object : items.front().kind();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].kind() != kind) answer.Get("byIndex").Fail("the items are of one kind");
    }
    JavaSide::DefineMethod(object, name, {JavaKind::Int}, kind,
                           [items](const JavaObject&, const std::vector<JavaValue>& arguments) {
                             const std::int32_t index = arguments[0].As<std::int32_t>();
                             // With two items, 0 and 1 answer, while -1 and 2 throw as a Java list
                             // would.
                             if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
                               throw JavaError(fmt::format("java.lang.IndexOutOfBoundsException: {}", index));
                             }
                             return items[static_cast<std::size_t>(index)];
                           });
  } else {
    JavaSide::DefineGetter(object, name, ReadValue(answer, objects));
  }
}

// A later call that a method makes on one of its own arguments, such as a callback passed to it.
struct Answer {
  int frames;
  /// The argument that is called back, from the end (1: the last).
  std::size_t fromEnd;
  std::string method;
  std::vector<JavaValue> arguments;
};

// Declares a static or instance method whose body throws, or else posts its answers and returns a
// fixed value. Values are read here, so bad data fails at loading and not at the first call.
void DefineMethod(const std::string& className, const DataValue& method, const Objects& objects,
                  bool isStatic) {
  method.AllowOnly({"name", "parameters", "returns", "result", "throws", "answers"});
  std::vector<JavaKind> parameters;
  for (const DataValue& kind : method.ElementsOf("parameters")) parameters.push_back(ReadKind(kind));
  const JavaKind result = method.Find("result") ? ReadKind(method.Get("result")) : JavaKind::Void;
  const JavaValue returns = method.Find("returns") ? ReadValue(method.Get("returns"), objects) : JavaValue();
  const std::optional<std::string> throws =
      method.Find("throws") ? std::optional(method.Get("throws").AsString()) : std::nullopt;

  std::vector<Answer> answers;
  for (const DataValue& answer : method.ElementsOf("answers")) {
    answer.AllowOnly({"after", "to", "method", "arguments"});
    const int frames = answer.Find("after") ? answer.Get("after").AsInt() : 1;
    if (frames < 1) answer.Get("after").Fail("an answer comes 1 frame later or more");
    const int fromEnd = answer.Find("to") ? answer.Get("to").AsInt() : 1;
    // Keeps the subtraction in the body within the arguments, given a call with as many arguments
    // as there are parameters.
    if (fromEnd < 1 || static_cast<std::size_t>(fromEnd) > parameters.size()) {
      answer.Fail("\"to\" counts the parameters from the last, which is 1");
    }
    answers.push_back({frames, static_cast<std::size_t>(fromEnd), answer.Get("method").AsString(),
                       ReadValues(answer.Get("arguments"), objects)});
  }

  JavaSide::Method body = [returns, throws, answers](const JavaObject&,
                                                     const std::vector<JavaValue>& arguments) {
    // Comes first, so a method that throws posts no answers.
    if (throws) throw JavaError(*throws);
    for (const Answer& answer : answers) {
      // With three arguments, `fromEnd` 1 picks index 2 and `fromEnd` 3 picks index 0.
      const JavaObject target = arguments[arguments.size() - answer.fromEnd].As<JavaObject>();
      // A caller may pass none for a callback; that answer is dropped and the others still go out.
      if (!target) continue;
      // The job holds its own handle and a copy of the answer, as both locals are gone by the time
      // it runs.
      JavaSide::PostAfterFrames(answer.frames,
                                [target, answer] { target.CallWith(answer.method, answer.arguments); });
    }
    return returns;
  };
  const std::string name = method.Get("name").AsString();
  if (isStatic) {
    JavaSide::DefineStatic(className, name, parameters, result, std::move(body));
  } else {
    JavaSide::DefineMethod(className, name, parameters, result, std::move(body));
  }
}

}  // namespace

void LoadJavaSide(const DataValue& java) {
  java.AllowOnly({"objects", "classes"});
  Objects objects;
  for (const DataValue& object : java.ElementsOf("objects")) {
    object.AllowOnly({"id", "class", "methods", "fields"});
    const std::string id = object.Get("id").AsId();
    if (objects.contains(id))
      object.Get("id").Fail(fmt::format("the Java object \"{}\" is declared twice", id));
    objects[id] = JavaSide::NewObject(object.Get("class").AsString());
  }
  // A second pass, so that an object can refer to itself or to one declared further down.
  for (const DataValue& object : java.ElementsOf("objects")) {
    // A handle to the object made above, so what is defined through it shows in every other copy.
    const JavaObject& made = objects.at(object.Get("id").AsId());
    if (const auto methods = object.Find("methods")) {
      for (const auto& [name, answer] : methods->Members()) DefineObjectMethod(made, name, answer, objects);
    }
    if (const auto fields = object.Find("fields")) {
      for (const auto& [name, value] : fields->Members())
        JavaSide::SetField(made, name, ReadValue(value, objects));
    }
  }

  for (const DataValue& type : java.ElementsOf("classes")) {
    type.AllowOnly({"name", "fields", "statics", "methods", "constructors"});
    const std::string name = type.Get("name").AsString();
    // Declared even if it has no members, because making a `JavaClass` of an unknown name fails.
    JavaSide::DefineClass(name);
    if (const auto fields = type.Find("fields")) {
      for (const auto& [field, value] : fields->Members())
        JavaSide::SetStaticField(name, field, ReadValue(value, objects));
    }
    for (const DataValue& method : type.ElementsOf("statics")) DefineMethod(name, method, objects, true);
    for (const DataValue& method : type.ElementsOf("methods")) DefineMethod(name, method, objects, false);
    // Each constructor is just a list of parameter kinds, `["int", "String"]` for example; an
    // empty list takes no arguments. No body is given, so the new object gets no setup.
    for (const DataValue& constructor : type.ElementsOf("constructors")) {
      std::vector<JavaKind> parameters;
      for (const DataValue& kind : constructor.Elements()) parameters.push_back(ReadKind(kind));
      JavaSide::DefineConstructor(name, std::move(parameters));
    }
  }
}

}  // namespace engine
