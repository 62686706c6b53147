/*
 * Two name-and-value records whose `Describe` templates accept any visitor with a fitting `Field`,
 * so one listing serves several readers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Both are described once, for scene data and for save games.

struct StoryFlagEntry {
  static constexpr std::string_view kClassName = "StoryFlagEntry";
  static void Describe(auto& fields) {
    // The visitor receives the quoted name, so renaming the member alone leaves the described name
    // as it was.
    fields.Field("name", &StoryFlagEntry::name);
    fields.Field("flag", &StoryFlagEntry::flag);
  }

  std::string name;
  bool flag = false;

  bool operator==(const StoryFlagEntry&) const = default;
};

struct NamedIntEntry {
  static constexpr std::string_view kClassName = "NamedIntEntry";
  static void Describe(auto& fields) {
    fields.Field("name", &NamedIntEntry::name);
    fields.Field("value", &NamedIntEntry::value);
  }

  std::string name;
  std::int32_t value = 0;

  bool operator==(const NamedIntEntry&) const = default;
};
