/*
 * Creates and finds game objects and attaches their components. `Lifecycle` holds the objects in
 * one list, which the searches here walk from the front, and it is told of changes in activity and
 * of new behaviours. Adding a component takes two steps, `Attach` and then `Wake`, so that its
 * fields can be set in between.
 */
#include "engine/objects/game_object.h"

#include <fmt/core.h>

#include "engine/objects/layers.h"
#include "engine/objects/lifecycle.h"
#include "engine/scenes/scene_manager.h"

namespace engine {
namespace {

// Lists a parent before its children. The starting object is listed even if it is inactive, and
// testing each child's own switch is enough, because the walk does not go below one that is off.
void AppendHierarchy(const Transform& node, Inactive inactive, std::vector<GameObject*>& objects) {
  objects.push_back(&node.gameObject());
  for (std::size_t i = 0; i < node.childCount(); ++i) {
    const Transform& child = *node.GetChild(i);
    if (inactive == Inactive::Include || child.gameObject().activeSelf()) {
      AppendHierarchy(child, inactive, objects);
    }
  }
}

}  // namespace

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
  GameObject& object = Lifecycle::Adopt(std::make_unique<GameObject>(CreateKey{}));
  object.SetName(std::move(name));
  // The transform has to be there before the parent is set, and `transform()` dereferences this
  // pointer unchecked.
  object.transform_ = object.AddComponent<Transform>().Get();
  if (parent) object.transform().SetParent(parent, Keep::LocalPose);
  return &object;
}

Ref<GameObject> GameObject::Find(std::string_view name, Inactive inactive) {
  for (const auto& object : Lifecycle::gameObjects()) {
    if (object->name() == name && IsLoaded(*object, inactive)) return object.get();
  }
  return {};
}

const std::vector<std::unique_ptr<GameObject>>& GameObject::Held() {
  return Lifecycle::gameObjects();
}

std::vector<Ref<GameObject>> GameObject::All(Inactive inactive) {
  std::vector<Ref<GameObject>> found;
  for (const auto& object : Lifecycle::gameObjects()) {
    if (IsLoaded(*object, inactive)) found.push_back(object.get());
  }
  return found;
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<Ref<GameObject>> found;
  for (const auto& object : Lifecycle::gameObjects()) {
    if (object->tag == tag && IsLoaded(*object, Inactive::Skip)) found.push_back(object.get());
  }
  return found;
}

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  Lifecycle::RefreshActivity(*this);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount)
    throw std::out_of_range(fmt::format("there is no layer {}", layer));
  layer_ = layer;
}

const Scene& GameObject::scene() const {
  // The flag is read from the root, so an object put under another root takes on that root's
  // scene.
  return transform().root().gameObject().kept_ ? SceneManager::keptScene() : SceneManager::activeScene();
}

void GameObject::KeepAcrossSceneLoads() {
  transform().root().gameObject().kept_ = true;
}

std::vector<GameObject*> GameObject::Hierarchy(Inactive inactive) const {
  std::vector<GameObject*> objects;
  AppendHierarchy(transform(), inactive, objects);
  return objects;
}

// Up to eight behaviours stay in `few_`. The ninth first copies those eight to `more_` and then
// joins them there, so that `begin` finds the whole list in one array.
GameObject::BehaviourList::BehaviourList(const GameObject& object) {
  for (const auto& component : object.components_) {
    if (!component->isBehaviour_) continue;
    // The cast is unchecked and relies on `isBehaviour_`, which `Attach` sets after a checked one.
    const Ref<Behaviour> behaviour = static_cast<Behaviour*>(component.get());
    if (count_ == few_.size()) more_.assign(few_.begin(), few_.end());
    if (count_ < few_.size()) {
      few_[count_] = behaviour;
    } else {
      more_.push_back(behaviour);
    }
    ++count_;
  }
}

Component& GameObject::Attach(std::unique_ptr<Component> component, FrameMessages messages) {
  if (isBeingDestroyed()) throw MissingReferenceError();
  // The owner is set before the behaviour is enlisted, so the lifecycle can already reach its
  // object.
  component->gameObject_ = this;
  Component& attached = *components_.emplace_back(std::move(component));
  if (auto* behaviour = dynamic_cast<Behaviour*>(&attached)) {
    attached.isBehaviour_ = true;
    Lifecycle::Enlist(*behaviour, messages);
  }
  return attached;
}

void GameObject::Wake(Component& component) {
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) Lifecycle::Refresh(*behaviour);
}

const std::string& Component::name() const {
  return gameObject().name();
}

void Component::SetName(std::string name) {
  // A component has no name of its own, so this renames the whole object.
  gameObject().SetName(std::move(name));
}

Transform& Component::transform() const {
  return gameObject().transform();
}

}  // namespace engine
