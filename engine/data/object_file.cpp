/*
 * Builds the objects of a parsed document in two passes that share one `ObjectFile`. The first
 * makes game objects with their components, or a single asset, records the ids the document gives
 * and queues the field values. `ReadFields` then fills the queued fields, by which time a
 * reference can find an object listed after it. The table of instance ids is shared by all
 * `ObjectFile`s, so objects from different files also get distinct ids.
 */
#include "engine/data/object_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace engine {
namespace {

// Maps an instance id to the object that holds it. Entries are not erased here; a slot whose
// reference tests false is free to be taken again.
auto& authoredObjects = RunStatic<std::unordered_map<std::int32_t, Ref<Object>>>();

/// FNV-1a. Save games store ids derived from it, so it must never change.
std::uint32_t Hash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  // The cast keeps bytes above 127 from being sign-extended where `char` is signed, which would
  // give other ids on other platforms.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

/// A registered type's name as it is, any other text as a message repeats it.
std::string TypeNameShown(const std::string& name) {
  return TypeInfo::Find(name) ? name : Quoted(name);
}

// A type of the wrong kind fails just as an unknown one does: a component's name in an asset
// document is reported as no asset type.
const TypeInfo& ReadType(const DataValue& data, bool component) {
  const std::string name = data.Get("type").AsString();
  const TypeInfo* type = TypeInfo::Find(name);
  if (!type || type->isComponent() != component) {
    data.Fail(fmt::format("there is no {} type {}", component ? "component" : "asset", Quoted(name)));
  }
  return *type;
}

// The reference points into `definedTags`, so it holds only until that list changes.
const std::string& ReadTag(const DataValue& tag) {
  const auto found = std::ranges::find(definedTags, tag.AsString());
  if (found == definedTags.end()) tag.Fail(fmt::format("the game has no tag {}", Quoted(tag.AsString())));
  return *found;
}

}  // namespace

std::vector<GameObject*> ObjectFile::CreateGameObjects(const DataValue& document) {
  document.AllowOnly({"objects"});
  std::vector<GameObject*> roots;
  std::vector<std::pair<GameObject*, DataValue>> children;
  for (const DataValue& element : document.Get("objects").Elements()) {
    const DataValue data =
        element.At(fmt::format("{}, object {}", document.where(), Quoted(element.Get("name").AsString())));
    GameObject& object = CreateGameObject(data);
    if (const std::optional<DataValue> parentId = data.Find("parent")) {
      children.emplace_back(&object, *parentId);
    } else {
      roots.push_back(&object);
    }
  }
  // Parents are looked up only after every object exists, so a child may be listed before its
  // parent.
  for (const auto& [child, parentId] : children) SetParent(*child, parentId);
  return roots;
}

Object& ObjectFile::CreateAsset(const DataValue& document, const std::string& defaultName) {
  document.AllowOnly({"type", "name", "fields"});
  const TypeInfo& type = ReadType(document, false);
  Object& asset = type.CreateAsset();
  std::string name = defaultName;
  ReadMember(document, "name", name);
  asset.SetName(std::move(name));
  // The file holds one asset, so its path with an empty key is enough to identify it.
  AssignInstanceId(asset, "");
  DeferFields(document, type, asset);
  return asset;
}

// Call this after the objects are created and while they still exist, since the queue holds plain
// pointers. A "ref" is looked up among this file's ids, and any other kind goes to `external`.
void ObjectFile::ReadFields(const DataValue::Resolver& external) const {
  const DataValue::Resolver resolver = [&](std::string_view kind, const std::string& key) {
    return kind == "ref" ? FindById(key) : external(kind, key);
  };
  for (const auto& [type, object, values] : pending_) type->Read(*object, values.ResolvedBy(resolver));
}

GameObject& ObjectFile::CreateGameObject(const DataValue& data) {
  data.AllowOnly(
      {"id", "name", "parent", "active", "layer", "tag", "position", "rotation", "scale", "components"});
  GameObject& object = *GameObject::Create(data.Get("name").AsString());
  // Without an id the name is the key, so namesakes hash alike and get their instance ids in the
  // order they are created.
  const std::string key = Identify(object, data, object.name());
  // The transform exists as soon as the object does, so it gets its instance id here: the key
  // "lamp" gives "lamp/Transform".
  AssignInstanceId(object.transform(), key + "/Transform");

  if (const auto active = data.Find("active")) object.SetActive(active->AsBool());
  if (const auto layer = data.Find("layer")) object.SetLayer(ReadLayer(*layer));
  if (const auto tag = data.Find("tag")) object.tag = ReadTag(*tag);
  ReadMember(data, "position", object.transform().localPosition);
  ReadMember(data, "rotation", object.transform().localRotation);
  ReadMember(data, "scale", object.transform().localScale);

  for (const DataValue& component : data.ElementsOf("components")) {
    CreateComponent(component.At(fmt::format("{}, component {}", data.where(),
                                             TypeNameShown(component.Get("type").AsString()))),
                    object, key);
  }
  return object;
}

// A component without an id is keyed by owner and type, as in "lamp/Light". A second one of the
// same type has the same key and takes the next free instance id.
void ObjectFile::CreateComponent(const DataValue& data, GameObject& owner, const std::string& ownerKey) {
  data.AllowOnly({"type", "id", "enabled", "fields"});
  const TypeInfo& type = ReadType(data, true);
  Component& component = type.AddTo(owner);
  Identify(component, data, ownerKey + "/" + data.Get("type").AsString());

  if (const auto enabled = data.Find("enabled")) {
    // Only a `Behaviour` can be switched, so giving `enabled` to any other component fails, even
    // when the value is true.
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) enabled->Fail("this component cannot be switched off");
    behaviour->SetEnabled(enabled->AsBool());
  }
  DeferFields(data, type, component);
}

void ObjectFile::SetParent(GameObject& child, const DataValue& parentId) const {
  // The cast also turns down an id that belongs to a component, which then fails like an unknown
  // id.
  const auto* parent = dynamic_cast<GameObject*>(FindById(parentId.AsId()));
  if (!parent) parentId.Fail(fmt::format("no game object has the id {}", Quoted(parentId.AsId())));
  try {
    // The pose was read as local to the parent, so attaching must leave the local values as they
    // are.
    child.transform().SetParent(&parent->transform(), Keep::LocalPose);
  } catch (const std::invalid_argument& error) {
    parentId.Fail(error.what());
  }
}

// The values take the place of `data`, so an error found in the later pass still names the object
// or component they belong to.
void ObjectFile::DeferFields(const DataValue& data, const TypeInfo& type, Object& object) {
  if (const auto fields = data.Find("fields")) pending_.push_back({&type, &object, fields->At(data.where())});
}

// Only an id written in the data enters `byId_`. An object that goes by its fallback key gets an
// instance id but cannot be reached by a "ref" or as a parent.
std::string ObjectFile::Identify(Object& object, const DataValue& data, std::string fallbackKey) {
  std::string key = std::move(fallbackKey);
  if (const std::optional<DataValue> id = data.Find("id")) {
    key = id->AsId();
    if (!byId_.emplace(key, &object).second) id->Fail(fmt::format("the id {} is used twice", Quoted(key)));
  }
  AssignInstanceId(object, key);
  return key;
}

void ObjectFile::AssignInstanceId(Object& object, const std::string& key) const {
  // An id that a live object holds (a namesake, a kept twin, a hash collision) gives way to the next.
  for (std::uint32_t hash = Hash(path_ + '#' + key);; ++hash) {
    // The result lies between 1 and 2147483647, so it is never zero or negative: a hash of 0 gives
    // 1, 2147483646 gives 2147483647, and 2147483647 wraps round to 1.
    const auto id = static_cast<std::int32_t>(hash % std::numeric_limits<std::int32_t>::max() + 1);
    if (Ref<Object>& holder = authoredObjects[id]; !holder) {
      holder = &object;
      object.instanceId_ = id;
      return;
    }
  }
}

Object* ObjectFile::FindById(const std::string& id) const {
  const auto found = byId_.find(id);
  return found != byId_.end() ? found->second : nullptr;
}

}  // namespace engine
