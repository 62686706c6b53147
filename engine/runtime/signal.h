#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/objects/object.h"
#include "engine/runtime/guard.h"

namespace engine {

/// A callback that is an operation of an engine object, or a static function. Two listeners are
/// equal when they have the same target and the same operation, however they were made.
template <class... Args>
class Listener {
 public:
  /// The null listener.
  Listener() = default;

  template <class Target, class Class, class Signature>
  requires std::derived_from<Target, Class> && std::invocable<Signature Class::*, Class&, const Args&...>
  Listener(Target* target, Signature Class::*operation) : target_(target) {
    if (!target || !operation) return;
    Store(operation);
    call_ = [](const Listener& self, const Args&... args) {
      if (Object* live = self.target_.Get()) {
        (static_cast<Class*>(live)->*self.Load<Signature Class::*>())(args...);
      }
    };
  }

  template <class... Parameters>
  requires std::invocable<void (*)(Parameters...), const Args&...> Listener(void (*function)(Parameters...)) {
    if (!function) return;
    Store(function);
    call_ = [](const Listener& self, const Args&... args) { self.Load<void (*)(Parameters...)>()(args...); };
  }

  /// Does nothing when the target has been destroyed. Not for the null listener.
  void operator()(const Args&... args) const { call_(*this, args...); }

  explicit operator bool() const { return call_ != nullptr; }
  bool operator==(const Listener&) const = default;
  [[nodiscard]] Ref<Object> target() const { return target_; }

 private:
  template <class Operation>
  void Store(Operation operation) {
    static_assert(sizeof operation <= sizeof operation_);
    std::memcpy(operation_.data(), &operation, sizeof operation);
  }
  template <class Operation>
  Operation Load() const {
    Operation operation;
    std::memcpy(&operation, operation_.data(), sizeof operation);
    return operation;
  }

  void (*call_)(const Listener&, const Args&...) = nullptr;
  Ref<Object> target_;
  /// The bytes of the function or member pointer, which `call_` knows the type of.
  std::array<unsigned char, sizeof(void (Object::*)())> operation_{};
};

/// An ordered list of listeners. A raise runs on the list as it stood when the raise began.
template <class... Args>
class Signal {
 public:
  /// A listener added twice runs twice.
  void Add(const Listener<Args...>& listener) {
    if (!listener) return;
    List& list = Unshared();
    std::erase_if(list, [](const auto& entry) { return entry.target().IsDestroyed(); });
    list.push_back(listener);
  }

  /// Removes the latest registration of the listener, if there is one.
  void Remove(const Listener<Args...>& listener) {
    List& list = Unshared();
    const auto found = std::find(list.rbegin(), list.rend(), listener);
    if (found != list.rend()) list.erase(std::next(found).base());
  }

  /// An error in a listener ends the raise and passes to the caller.
  void Raise(const Args&... args) const {
    if (const std::shared_ptr<const List> snapshot = list_) {
      for (const auto& listener : *snapshot) listener(args...);
    }
  }

  /// For the engine's own notifications: an error ends only the listener it occurs in.
  void RaiseGuarded(const Args&... args) const {
    if (const std::shared_ptr<const List> snapshot = list_) {
      for (const auto& listener : *snapshot) Guard(listener.target().Get(), [&] { listener(args...); });
    }
  }

 private:
  using List = std::vector<Listener<Args...>>;

  /// The list to change: a copy, if a raise under way still holds the present one.
  List& Unshared() {
    if (list_.use_count() != 1) list_ = std::make_shared<List>(list_ ? *list_ : List());
    return *list_;
  }

  std::shared_ptr<List> list_;
};

}  // namespace engine
