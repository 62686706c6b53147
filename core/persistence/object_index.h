#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/objects/object.h"

/// The objects of a list by a key of theirs (a name, an instance id), each key with every object that
/// bears it, in the list's order: matching many stored records against the loaded objects costs one look
/// each instead of a walk over all of them.
template <class T, class KeyOf>
class ObjectIndex {
 public:
  using Key = std::remove_cvref_t<std::invoke_result_t<const KeyOf&, const T&>>;

  /// Leaves out the objects that are already gone.
  ObjectIndex(const std::vector<engine::Ref<T>>& objects, KeyOf keyOf) : keyOf_(std::move(keyOf)) {
    entries_.reserve(objects.size());
    byKey_.reserve(objects.size());
    for (const engine::Ref<T>& object : objects) {
      if (!object) continue;
      const auto place = static_cast<std::uint32_t>(entries_.size());
      entries_.push_back({object, kNone});
      const auto [chain, added] = byKey_.try_emplace(keyOf_(*object), Chain{place, place});
      if (!added) entries_[std::exchange(chain->second.last, place)].next = place;
    }
  }

  /// Calls `visit` with each object of the list whose key is `key`, in the list's order; an object
  /// destroyed or given another key since the index was made is passed over.
  template <class Visit>
  void ForEach(const Key& key, Visit&& visit) const {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return;
    for (std::uint32_t place = found->second.first; place != kNone; place = entries_[place].next) {
      const engine::Ref<T>& object = entries_[place].object;
      if (object && keyOf_(*object) == key) visit(object);
    }
  }
  /// None matches no object.
  template <class Visit>
  void ForEach(const std::optional<Key>& key, Visit&& visit) const {
    if (key) ForEach(*key, std::forward<Visit>(visit));
  }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  /// The objects in the list's order, each with the place of the next one of the same key.
  struct Entry {
    engine::Ref<T> object;
    std::uint32_t next;
  };
  /// The first and last place of a key's objects.
  struct Chain {
    std::uint32_t first;
    std::uint32_t last;
  };

  KeyOf keyOf_;
  std::vector<Entry> entries_;
  std::unordered_map<Key, Chain> byKey_;
};

/// The key of an index by name.
inline constexpr auto kNameOf = [](const engine::Object& object) -> const std::string& { return object.name(); };
