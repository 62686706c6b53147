#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/java/java_side.h"

/// A Java result object whose getters answer the given values, each of its value's kind.
inline engine::JavaObject FakeJavaObject(const std::string& className,
                                     const std::vector<std::pair<std::string, engine::JavaValue>>& getters) {
  const engine::JavaObject object = engine::JavaSide::NewObject(className);
  for (const auto& [name, value] : getters) engine::JavaSide::DefineGetter(object, name, value);
  return object;
}

/// A Java list object of these items.
inline engine::JavaObject JavaList(std::vector<engine::JavaObject> items, std::int32_t count = -1) {
  const engine::JavaObject list = engine::JavaSide::NewObject("List");
  engine::JavaSide::DefineGetter(list, "size", count < 0 ? static_cast<std::int32_t>(items.size()) : count);
  engine::JavaSide::DefineMethod(list, "get", {engine::JavaKind::Int}, engine::JavaKind::Object,
                                 [items](const engine::JavaObject&, const std::vector<engine::JavaValue>& arguments) {
                                   return engine::JavaValue(items.at(static_cast<std::size_t>(
                                       arguments[0].As<std::int32_t>())));
                                 });
  return list;
}

/// What game code asked of Java objects, as text.
inline std::vector<std::string> ObjectCalls() {
  using Kind = engine::JavaCall::Kind;
  return engine::JavaSide::JournalText({Kind::New, Kind::Call, Kind::Get});
}

/// Builder classes whose setters take anything and whose build method answers a made object.
inline void DefineBuilder(const std::string& className, const std::vector<std::pair<std::string, engine::JavaKind>>& setters,
                          bool build = true) {
  engine::JavaSide::DefineClass(className);
  for (const auto& [name, kind] : setters) {
    engine::JavaSide::DefineMethod(className, name, {kind}, engine::JavaKind::Void, {});
  }
  if (build) {
    engine::JavaSide::DefineMethod(className, "build", {}, engine::JavaKind::Object,
                                   [className](const engine::JavaObject&, const std::vector<engine::JavaValue>&) {
                                     return engine::JavaValue(engine::JavaSide::NewObject(className + "Built"));
                                   });
  }
}
