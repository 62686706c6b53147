/*
 * Both lookups read the first serialised field of a component and hand a mismatch to the caller's
 * fault object, whose single flag then silences every later report, whatever its text.
 */
#include "scene/configuration_fault.h"

#include "scene/config.h"

void ConfigurationFault::Report(const engine::Object& holder, std::string_view problem) {
  if (reported_) return;
  reported_ = true;
  engine::Log::Error("{} {}", holder.ToString(), problem);
}

bool* FirstFlagOf(const engine::Object& holder, engine::Ref<engine::Component> target,
                  ConfigurationFault& fault) {
  engine::Component& component = *target;
  bool* flag = engine::FirstFieldOf<bool>(component);
  if (!flag)
    fault.Report(holder, fmt::format("has no flag as its first field, so it counts as unset: {}",
                                     component.ToString()));
  return flag;
}

bool FirstReferenceIsSet(const engine::Object& holder, engine::Component& target, ConfigurationFault& fault) {
  const std::optional<engine::Ref<engine::Object>> reference = engine::FirstReferenceOf(target);
  if (!reference)
    fault.Report(holder, fmt::format("has no object reference as its first field, so it counts as unset: {}",
                                     target.ToString()));
  // Two different cases end in false: an empty optional, already reported above, and a field of
  // the right kind whose reference is null, which is not logged.
  return reference && *reference;
}
