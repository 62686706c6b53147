#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/type_registry.h"

namespace engine {

/// Turns one scene, prefab or asset file into objects. Making the objects and filling in their
/// fields are separate passes, so that references may lead forwards and across files.
class ObjectFile {
 public:
  /// `path` is relative to the game folder; the instance ids derive from it.
  explicit ObjectFile(std::string path) : path_(std::move(path)) {}

  /// Returns the root objects.
  std::vector<GameObject*> CreateGameObjects(const DataValue& document);
  Object& CreateAsset(const DataValue& document, const std::string& defaultName);

  /// `external` finds whatever a reference names that is not in this file.
  void ReadFields(const DataValue::Resolver& external) const;

 private:
  struct PendingFields {
    const TypeInfo* type;
    Object* object;
    DataValue values;
  };

  GameObject& CreateGameObject(const DataValue& data);
  void CreateComponent(const DataValue& data, GameObject& owner, const std::string& ownerKey);
  void SetParent(GameObject& child, const DataValue& parentId) const;
  void DeferFields(const DataValue& data, const TypeInfo& type, Object& object);

  /// Records the id that `data` gives the object, if any, and returns it or else `fallbackKey`.
  std::string Identify(Object& object, const DataValue& data, std::string fallbackKey);
  void AssignInstanceId(Object& object, const std::string& key) const;
  Object* FindById(const std::string& id) const;

  std::string path_;
  std::map<std::string, Object*> byId_;
  std::vector<PendingFields> pending_;
};

/// The tags that game data may give an object.
inline std::vector<std::string>& definedTags = RunStatic(std::vector{std::string(kUntagged)});

}  // namespace engine
