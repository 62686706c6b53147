#pragma once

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
    byKey_.reserve(objects.size());
    for (const engine::Ref<T>& object : objects) {
      if (object) byKey_[keyOf_(*object)].push_back(object);
    }
  }

  /// Calls `visit` with each object of the list whose key is `key`, in the list's order; an object
  /// destroyed or given another key since the index was made is passed over.
  template <class Visit>
  void ForEach(const Key& key, Visit&& visit) const {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) return;
    for (const engine::Ref<T>& object : found->second) {
      if (object && keyOf_(*object) == key) visit(object);
    }
  }
  /// None matches no object.
  template <class Visit>
  void ForEach(const std::optional<Key>& key, Visit&& visit) const {
    if (key) ForEach(*key, std::forward<Visit>(visit));
  }

 private:
  KeyOf keyOf_;
  std::unordered_map<Key, std::vector<engine::Ref<T>>> byKey_;
};

/// The key of an index by name.
inline constexpr auto kNameOf = [](const engine::Object& object) -> const std::string& { return object.name(); };
