#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;
class TypeInfo;

/// Thrown on using a `Ref` that was never set.
struct NullReferenceError : std::runtime_error {
  NullReferenceError() : runtime_error("a reference that is not set was used") {}
};

/// Thrown on using a `Ref` whose object has been destroyed.
struct MissingReferenceError : std::runtime_error {
  MissingReferenceError() : runtime_error("a reference to a destroyed object was used") {}
};

namespace detail {

/// A slot's generation moves on when its object is destroyed, which strands every handle to it.
/// Slots outlive worlds, so a handle from an earlier run is simply dead.
struct Slot {
  Object* object;
  std::uint32_t generation;
  std::uint32_t nextFree;
};
inline constinit std::vector<Slot> slots;

struct Handle {
  [[nodiscard]] Object* Resolve() const {
    return generation != 0 && slots[index].generation == generation ? slots[index].object : nullptr;
  }
  /// Only for a handle that was set.
  [[nodiscard]] bool IsCurrent() const { return slots[index].generation == generation; }
  [[noreturn]] void ThrowUnusable() const;
  bool operator==(const Handle&) const = default;

  std::uint32_t index = 0;
  std::uint32_t generation = 0;  ///< 0 in a handle that was never set.
};

}  // namespace detail

/// The base of everything the engine owns: game objects, components and assets.
class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Lists a type's serialised fields and named operations; see `Register`.
  static void Describe(TypeInfo&) {}

  /// A component goes by the name of its game object.
  [[nodiscard]] virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  /// "name (Type)", for the log.
  [[nodiscard]] std::string ToString() const;

  /// Unique among live objects. Positive and the same on every load for an object authored in the
  /// game data, negative for one made at run time.
  [[nodiscard]] std::int32_t instanceId() const { return instanceId_; }
  /// True from the first message of the object's destruction on.
  [[nodiscard]] bool isBeingDestroyed() const { return beingDestroyed_; }

 protected:
  Object();

 private:
  template <class T>
  friend class Ref;
  friend class Lifecycle;
  friend class ObjectFile;

  /// Makes every `Ref` to the object read as none.
  void Retire();

  detail::Handle handle_;
  std::int32_t instanceId_;
  bool beingDestroyed_ = false;
  std::string name_;
};

/// A handle to an engine object. It reads as none once the object is destroyed, and using it then
/// throws instead of dangling. `T` may be incomplete wherever the handle is only stored or passed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? static_cast<const Object*>(object)->handle_ : detail::Handle{}) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : handle_(other.handle_) {}

  /// The object, or null. Like every plain pointer to an object, not to be kept past the frame.
  [[nodiscard]] T* Get() const { return static_cast<T*>(handle_.Resolve()); }
  T& operator*() const {
    T* object = Get();
    if (!object) handle_.ThrowUnusable();
    return *object;
  }
  T* operator->() const { return &**this; }

  explicit operator bool() const { return handle_.Resolve() != nullptr; }
  /// For a handle known to have been set: whether its object is still there. Cheaper than `bool`.
  [[nodiscard]] bool IsLiveOnceSet() const { return handle_.IsCurrent(); }
  /// True when the handle was set and its object is gone.
  [[nodiscard]] bool IsDestroyed() const { return handle_.generation != 0 && !*this; }

  /// The same object as a `U`; none when it is not one.
  template <class U>
  [[nodiscard]] Ref<U> As() const {
    return dynamic_cast<U*>(handle_.Resolve());
  }

  /// True when both name the same object, live or not, or neither was ever set.
  bool operator==(const Ref&) const = default;
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class U>
  friend class Ref;

  detail::Handle handle_;
};

/// True for a `T` itself, false for its subclasses. The whole game links into one program, which
/// has one `type_info` for each type: comparing their addresses spares the name comparison that
/// `type_info::operator==` falls back to.
template <class T>
[[nodiscard]] bool IsExactly(const Object& object) {
  return &typeid(object) == &typeid(T);
}
template <class T, class U>
[[nodiscard]] bool IsExactly(const Ref<U>& object) {
  return object && IsExactly<T>(*object);
}

/// Destroys the object at the end of the frame in which `delay` seconds of scaled time have passed.
/// A game object takes its components and children with it. None is ignored.
void Destroy(Ref<Object> object, float delay = 0);
void DestroyImmediate(Ref<Object> object);

namespace detail {
Object& AdoptAsset(std::unique_ptr<Object> asset);
}

/// Makes an asset, which lives until it is destroyed or the run ends.
template <class T>
Ref<T> CreateAsset(std::string name = {}) {
  auto& asset = static_cast<T&>(detail::AdoptAsset(std::make_unique<T>()));
  asset.SetName(std::move(name));
  return &asset;
}

}  // namespace engine
