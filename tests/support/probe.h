#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

/// Notes each engine message it gets as "name.Message" and runs the test's reaction to it.
class Probe : public engine::Behaviour {
 public:
  /// What all probes have noted since the last call.
  static std::vector<std::string> Take() { return std::exchange(trace, {}); }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& message) {
    trace.push_back(name() + "." + message);
    if (const auto reaction = on.find(message); reaction != on.end()) reaction->second();
  }

  static inline auto& trace = engine::RunStatic<std::vector<std::string>>();
  std::map<std::string, std::function<void()>> on;
};
