#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/java/java.h"
#include "engine/runtime/log.h"
#include "platform/config.h"

/// Reads a Java list object: its count, then each item by index, read by `Item::FromJavaObject`. A
/// count of 0 or less gives an empty list. An item that is none is skipped, with a warning.
template <class Item>
[[nodiscard]] std::vector<Item> ReadJavaList(const engine::JavaObject& list) {
  std::vector<Item> items;
  const std::int32_t count = list.Call<std::int32_t>(config::java::kListCount);
  for (std::int32_t index = 0; index < count; ++index) {
    const auto item = list.Call<engine::JavaObject>(config::java::kListItem, index);
    if (!item) {
      engine::Log::Warning("The Java list {} has no item {} of {}; it is skipped", list.className(), index,
                           count);
      continue;
    }
    items.push_back(Item::FromJavaObject(item));
  }
  return items;
}

/// How a record crosses to Java: one entry per property, in the order the properties are read, each
/// with the Java name of its getter (or field) and, for records that Java objects are built from,
/// of its setter. Writing calls the setters in the same order and skips the properties without one,
/// and the nested records that are not set.
template <class Record>
class JavaRecordTable {
 public:
  enum class Source { Getters, Fields };

  explicit JavaRecordTable(Source source = Source::Getters) : source_(source) {}

  /// A string, a number, a flag, bytes, or (write only) any Java value. An empty getter: write only.
  template <class Value>
  JavaRecordTable& Property(Value Record::*property, std::string_view getter, std::string_view setter = {}) {
    Entry entry;
    if constexpr (!std::is_same_v<Value, engine::JavaValue>) {
      if (!getter.empty()) {
        entry.read = [source = source_, property, getter](Record& record, const engine::JavaObject& object) {
          record.*property =
              source == Source::Fields ? object.Get<Value>(getter) : object.Call<Value>(getter);
        };
      }
    }
    if (!setter.empty()) {
      entry.write = [property, setter](const Record& record, const engine::JavaObject& builder) {
        builder.Call(setter, record.*property);
      };
    }
    entries_.push_back(std::move(entry));
    return *this;
  }

  /// The text form of the object that the getter returns; none when it returns none.
  JavaRecordTable& ObjectText(engine::JavaString Record::*property, std::string_view getter) {
    entries_.push_back({[property, getter](Record& record, const engine::JavaObject& object) {
                          if (const auto value = object.Call<engine::JavaObject>(getter)) {
                            record.*property = value.Call<engine::JavaString>(config::java::kObjectText);
                          }
                        },
                        {}});
    return *this;
  }

  /// A record of its own, read by `Nested::FromJavaObject`, written with `Nested::ToJavaObject`.
  template <class Nested>
  JavaRecordTable& NestedRecord(std::optional<Nested> Record::*property, std::string_view getter,
                                std::string_view setter = {}) {
    Entry entry;
    if (!getter.empty()) {
      entry.read = [property, getter](Record& record, const engine::JavaObject& object) {
        if (const auto value = object.Call<engine::JavaObject>(getter))
          record.*property = Nested::FromJavaObject(value);
      };
    }
    if constexpr (requires(const Nested& nested) { nested.ToJavaObject(); }) {
      if (!setter.empty()) {
        entry.write = [property, setter](const Record& record, const engine::JavaObject& builder) {
          if (record.*property) builder.Call(setter, (record.*property)->ToJavaObject());
        };
      }
    }
    entries_.push_back(std::move(entry));
    return *this;
  }

  /// A Java list object, read by `ReadJavaList`; none when the getter returns none.
  template <class Item>
  JavaRecordTable& List(std::optional<std::vector<Item>> Record::*property, std::string_view getter) {
    entries_.push_back({[property, getter](Record& record, const engine::JavaObject& object) {
                          if (const auto list = object.Call<engine::JavaObject>(getter)) {
                            record.*property = ReadJavaList<Item>(list);
                          }
                        },
                        {}});
    return *this;
  }

  /// A property that none of the above reads.
  JavaRecordTable& Custom(std::function<void(Record&, const engine::JavaObject&)> read) {
    entries_.push_back({std::move(read), {}});
    return *this;
  }

  [[nodiscard]] Record Read(const engine::JavaObject& object) const {
    Record record;
    for (const Entry& entry : entries_) {
      if (entry.read) entry.read(record, object);
    }
    return record;
  }

  void Write(const Record& record, const engine::JavaObject& builder) const {
    for (const Entry& entry : entries_) {
      if (entry.write) entry.write(record, builder);
    }
  }

  /// A new builder of the class, filled by `Write` and finished by its build method.
  [[nodiscard]] engine::JavaObject Build(const Record& record, std::string_view builderClass) const {
    const auto builder = engine::JavaObject::New(builderClass);
    Write(record, builder);
    return builder.Call<engine::JavaObject>(config::java::kBuild);
  }

 private:
  struct Entry {
    std::function<void(Record&, const engine::JavaObject&)> read;
    std::function<void(const Record&, const engine::JavaObject&)> write;
  };

  Source source_;
  std::vector<Entry> entries_;
};
