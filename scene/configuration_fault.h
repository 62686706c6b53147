#pragma once

#include <string_view>

#include "engine/engine.h"

/// A fault in a scene component's data that the component reports once and then works around.
class ConfigurationFault {
 public:
  /// Logs "*holder* *problem*" as an error the first time.
  void Report(const engine::Object& holder, std::string_view problem);

 private:
  bool reported_ = false;
};

/// The flag that a scene component reaches as the first serialised field of `target`. Null, with the
/// fault reported, when that field is of another kind. Dereferences `target`.
[[nodiscard]] bool* FirstFlagOf(const engine::Object& holder, engine::Ref<engine::Component> target,
                                ConfigurationFault& fault);
/// Whether the first serialised field of `target` refers to a live object; false, with the fault
/// reported, when that field is not a reference.
[[nodiscard]] bool FirstReferenceIsSet(const engine::Object& holder, engine::Component& target,
                                       ConfigurationFault& fault);
