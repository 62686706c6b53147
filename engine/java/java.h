#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/serialisation/bytes.h"

// The engine's Java interop: handles on Java classes and objects, calls and field reads by name, and
// proxies through which Java calls game code. The Java side here is our own stand-in (java_side.h),
// which tests and game data fill; every creation, call and read is journalled there.

namespace engine {

/// A Java string: none (Java's null) and "" stay apart.
using JavaString = std::optional<std::string>;
using JavaStrings = std::vector<JavaString>;

/// The kinds of values that cross over. A proxy crosses as an `Object`.
enum class JavaKind { Void, Boolean, Int, Long, Float, String, ByteArray, StringArray, Object };

/// By kind, as Java writes them.
inline constexpr std::string_view kJavaKindNames[] = {"void",   "boolean", "int",      "long",  "float",
                                                      "String", "byte[]",  "String[]", "Object"};

[[nodiscard]] inline std::string_view NameOf(JavaKind kind) {
  return kJavaKindNames[static_cast<int>(kind)];
}

/// Anything that goes wrong in a Java call: a missing class, field or method, a result of another
/// kind than asked for, or an exception thrown on the Java side.
struct JavaError : std::runtime_error {
  using runtime_error::runtime_error;
};

class JavaProxy;
class JavaValue;

class JavaObject;

namespace detail {
struct JavaInstance;
enum class JavaAccess { New, CallStatic, GetStatic, Call, Get };
JavaValue AccessJava(JavaAccess access, const std::string& className, const JavaObject& object,
                     std::string_view member, std::vector<JavaValue> arguments, JavaKind result);
}  // namespace detail

/// A handle on a Java object, or none. Copies name the same object.
class JavaObject {
 public:
  JavaObject() = default;

  /// A new object of the class, made by the constructor that takes these arguments.
  template <class... Arguments>
  [[nodiscard]] static JavaObject New(std::string_view className, const Arguments&... arguments);

  /// An instance method, found by its name and the kinds of the arguments. `Result` is void or one
  /// of the kinds' C++ types (bool, std::int32_t, std::int64_t, float, JavaString, Bytes,
  /// JavaStrings, JavaObject), and must be the method's; void ignores whatever the method returns.
  template <class Result = void, class... Arguments>
  Result Call(std::string_view method, const Arguments&... arguments) const;
  /// The same with the arguments in a list, for a void method.
  void CallWith(std::string_view method, std::vector<JavaValue> arguments) const;
  /// An instance field.
  template <class Result>
  [[nodiscard]] Result Get(std::string_view field) const;

  [[nodiscard]] explicit operator bool() const { return instance_ != nullptr; }
  [[nodiscard]] const std::string& className() const;
  /// The proxy that this object is, if it is one.
  [[nodiscard]] std::shared_ptr<JavaProxy> proxy() const;
  [[nodiscard]] std::string ToString() const;
  friend bool operator==(const JavaObject&, const JavaObject&) = default;

 private:
  friend class JavaSide;
  friend class JavaValue;
  friend JavaValue detail::AccessJava(detail::JavaAccess, const std::string&, const JavaObject&,
                                      std::string_view, std::vector<JavaValue>, JavaKind);
  explicit JavaObject(std::shared_ptr<detail::JavaInstance> instance) : instance_(std::move(instance)) {}

  std::shared_ptr<detail::JavaInstance> instance_;
};

/// A handle on a Java class. Making one journals it, and fails if the class does not exist.
class JavaClass {
 public:
  explicit JavaClass(std::string name);

  template <class Result = void, class... Arguments>
  Result CallStatic(std::string_view method, const Arguments&... arguments) const;
  /// The same with the arguments in a list, for a void static method.
  void CallStaticWith(std::string_view method, std::vector<JavaValue> arguments) const;
  template <class Result>
  [[nodiscard]] Result GetStatic(std::string_view field) const;

  [[nodiscard]] const std::string& name() const { return name_; }

 private:
  std::string name_;
};

/// One value that crosses over: an argument, a result or a field.
class JavaValue {
 public:
  /// A none object.
  JavaValue() = default;
  JavaValue(bool value) : value_(value) {}
  JavaValue(std::int32_t value) : value_(value) {}
  JavaValue(std::int64_t value) : value_(value) {}
  JavaValue(float value) : value_(value) {}
  JavaValue(JavaString value) : value_(std::move(value)) {}
  JavaValue(std::string value) : value_(JavaString(std::move(value))) {}
  JavaValue(const char* value) : value_(JavaString(value)) {}
  JavaValue(Bytes value) : value_(std::move(value)) {}
  JavaValue(JavaStrings value) : value_(std::move(value)) {}
  JavaValue(JavaObject value) : value_(std::move(value)) {}
  /// A proxy crosses as the object that implements its interface.
  JavaValue(const std::shared_ptr<JavaProxy>& proxy);

  [[nodiscard]] static JavaValue NoneString() { return JavaValue(JavaString()); }

  [[nodiscard]] JavaKind kind() const;
  /// Throws a `JavaError` if the value is of another kind.
  template <class T>
  [[nodiscard]] const T& As() const;
  /// For the journal and for messages: strings quoted, none as `null`, objects by class and number.
  [[nodiscard]] std::string ToString() const;

 private:
  std::variant<JavaObject, bool, std::int32_t, std::int64_t, float, JavaString, Bytes, JavaStrings> value_;
};

/// The kind that stands for a C++ type.
template <class T>
inline constexpr JavaKind kJavaKindOf = [] {
  if constexpr (std::is_void_v<T>)
    return JavaKind::Void;
  else if constexpr (std::is_same_v<T, bool>)
    return JavaKind::Boolean;
  else if constexpr (std::is_same_v<T, std::int32_t>)
    return JavaKind::Int;
  else if constexpr (std::is_same_v<T, std::int64_t>)
    return JavaKind::Long;
  else if constexpr (std::is_same_v<T, float>)
    return JavaKind::Float;
  else if constexpr (std::is_same_v<T, JavaString>)
    return JavaKind::String;
  else if constexpr (std::is_same_v<T, Bytes>)
    return JavaKind::ByteArray;
  else if constexpr (std::is_same_v<T, JavaStrings>)
    return JavaKind::StringArray;
  else {
    static_assert(std::is_same_v<T, JavaObject>, "not a kind that crosses over");
    return JavaKind::Object;
  }
}();

/// The base of game objects that Java sees as implementations of a Java interface. Java calls them
/// by method name, from any thread, with strings, flags, ints, and objects (or none) as arguments.
/// An error that escapes a proxy method is logged there. A proxy lives while Java holds it.
class JavaProxy : public std::enable_shared_from_this<JavaProxy> {
 public:
  explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
  virtual ~JavaProxy() = default;
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  [[nodiscard]] const std::string& interfaceName() const { return interfaceName_; }

  /// What the Java side calls; runs `Invoke` and logs what escapes it.
  void Receive(std::string_view method, const std::vector<JavaValue>& arguments);

 protected:
  /// Throws a `JavaError` for a method the interface lacks.
  virtual void Invoke(std::string_view method, const std::vector<JavaValue>& arguments) = 0;

 private:
  std::string interfaceName_;
};

namespace detail {

template <class Result>
Result Unpack(const JavaValue& value) {
  if constexpr (!std::is_void_v<Result>) return value.As<Result>();
}

template <class Argument>
JavaValue Pack(const Argument& argument) {
  if constexpr (std::is_same_v<Argument, JavaValue>)
    return argument;
  else
    return JavaValue(argument);
}

}  // namespace detail

template <class... Arguments>
JavaObject JavaObject::New(std::string_view className, const Arguments&... arguments) {
  return detail::AccessJava(detail::JavaAccess::New, std::string(className), {}, "<init>",
                            {detail::Pack(arguments)...}, JavaKind::Object)
      .template As<JavaObject>();
}

template <class Result, class... Arguments>
Result JavaObject::Call(std::string_view method, const Arguments&... arguments) const {
  return detail::Unpack<Result>(detail::AccessJava(detail::JavaAccess::Call, {}, *this, method,
                                                   {detail::Pack(arguments)...}, kJavaKindOf<Result>));
}

template <class Result>
Result JavaObject::Get(std::string_view field) const {
  return detail::Unpack<Result>(
      detail::AccessJava(detail::JavaAccess::Get, {}, *this, field, {}, kJavaKindOf<Result>));
}

template <class Result, class... Arguments>
Result JavaClass::CallStatic(std::string_view method, const Arguments&... arguments) const {
  return detail::Unpack<Result>(detail::AccessJava(detail::JavaAccess::CallStatic, name_, {}, method,
                                                   {detail::Pack(arguments)...}, kJavaKindOf<Result>));
}

inline void JavaClass::CallStaticWith(std::string_view method, std::vector<JavaValue> arguments) const {
  detail::AccessJava(detail::JavaAccess::CallStatic, name_, {}, method, std::move(arguments), JavaKind::Void);
}

inline void JavaObject::CallWith(std::string_view method, std::vector<JavaValue> arguments) const {
  detail::AccessJava(detail::JavaAccess::Call, {}, *this, method, std::move(arguments), JavaKind::Void);
}

template <class Result>
Result JavaClass::GetStatic(std::string_view field) const {
  return detail::Unpack<Result>(
      detail::AccessJava(detail::JavaAccess::GetStatic, name_, {}, field, {}, kJavaKindOf<Result>));
}

template <class T>
const T& JavaValue::As() const {
  if (const T* value = std::get_if<T>(&value_)) return *value;
  throw JavaError(fmt::format("a Java {} was expected, not {}", NameOf(kJavaKindOf<T>), ToString()));
}

}  // namespace engine
