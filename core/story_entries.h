#pragma once

#include <cstdint>
#include <string>

#include "engine/data/fields.h"

struct StoryFlagEntry {
  static void Describe(engine::Fields<StoryFlagEntry>& fields) {
    fields.Field("name", &StoryFlagEntry::name);
    fields.Field("flag", &StoryFlagEntry::flag);
  }

  std::string name;
  bool flag = false;

  bool operator==(const StoryFlagEntry&) const = default;
};

struct NamedIntEntry {
  static void Describe(engine::Fields<NamedIntEntry>& fields) {
    fields.Field("name", &NamedIntEntry::name);
    fields.Field("value", &NamedIntEntry::value);
  }

  std::string name;
  std::int32_t value = 0;

  bool operator==(const NamedIntEntry&) const = default;
};
