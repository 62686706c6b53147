#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <iterator>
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
  requires std::derived_from<Target, Class> && std::derived_from<Class, Object> &&
           std::invocable<Signature Class::*, Class&, const Args&...>
  Listener(Target* target, Signature Class::*operation) : target_(target) {
    if (!target || !operation) return;
    object_ = target;
    // Kept as an operation of `Object`, so that the same operation of the same object reads the
    // same whichever class named it.
    Store(static_cast<Signature Object::*>(operation));
    call_ = &CallOperation<Signature>;
  }

  template <class... Parameters>
  requires std::invocable<void (*)(Parameters...), const Args&...> Listener(void (*function)(Parameters...)) {
    if (!function) return;
    Store(function);
    call_ = &CallFunction<Parameters...>;
  }

  /// Does nothing when the target has been destroyed. Not for the null listener.
  void operator()(const Args&... args) const { call_(*this, args...); }

  explicit operator bool() const { return call_ != nullptr; }
  bool operator==(const Listener& other) const {
    return call_ == other.call_ && target_ == other.target_ && operation_ == other.operation_;
  }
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

  template <class Signature>
  static void CallOperation(const Listener& self, const Args&... args) {
    if (self.target_.IsLiveOnceSet()) (self.object_->*self.Load<Signature Object::*>())(args...);
  }
  template <class... Parameters>
  static void CallFunction(const Listener& self, const Args&... args) {
    self.Load<void (*)(Parameters...)>()(args...);
  }

  void (*call_)(const Listener&, const Args&...) = nullptr;
  Ref<Object> target_;
  /// The target, which `call_` uses only while `target_` says it is there.
  Object* object_ = nullptr;
  /// The bytes of the function or member pointer, which `call_` knows the type of.
  std::array<unsigned char, sizeof(void (Object::*)())> operation_{};
};

/// An ordered list of listeners. A raise runs on the list as it stood when the raise began: a change
/// made while a raise is under way goes to a copy, and the list being run stays as it was until the
/// raises end.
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

  /// Whether no listener is registered, counting those whose targets are gone until the next change.
  [[nodiscard]] bool empty() const { return list_.empty(); }

  /// Removes the latest registration of the listener, if there is one.
  void Remove(const Listener<Args...>& listener) {
    const auto found = std::find(list_.rbegin(), list_.rend(), listener);
    if (found == list_.rend()) return;
    const auto place = std::prev(found.base()) - list_.begin();
    List& list = Unshared();
    list.erase(list.begin() + place);
  }

  /// An error in a listener ends the raise and passes to the caller.
  void Raise(const Args&... args) const {
    RunList([&](const Listener<Args...>& listener) { listener(args...); });
  }

  /// For the engine's own notifications: an error ends only the listener it occurs in.
  void RaiseGuarded(const Args&... args) const {
    RunList([&](const Listener<Args...>& listener) { Guard(listener.target().Get(), [&] { listener(args...); }); });
  }

 private:
  using List = std::vector<Listener<Args...>>;

  /// Calls `each` on the list as it stands, which stays in place however the list is changed meanwhile.
  template <class Each>
  void RunList(const Each& each) const {
    const Listener<Args...>* listener = list_.data();
    const Listener<Args...>* const end = listener + list_.size();
    raises_ += kOneRaise;
    try {
      for (; listener != end; ++listener) each(*listener);
    } catch (...) {
      EndRaise();
      throw;
    }
    EndRaise();
  }
  void EndRaise() const {
    raises_ -= kOneRaise;
    if (raises_ == kRetired) {
      retired_.clear();
      raises_ = 0;
    }
  }

  /// The list to change. While a raise is under way that is a copy, and the list being run is kept,
  /// its elements in place, until the last raise ends.
  List& Unshared() {
    if (raises_ >= kOneRaise) {
      List copy = list_;
      retired_.push_back(std::move(list_));
      list_ = std::move(copy);
      raises_ |= kRetired;
    }
    return list_;
  }

  static constexpr std::uint32_t kRetired = 1;
  static constexpr std::uint32_t kOneRaise = 2;

  List list_;
  mutable std::vector<List> retired_;
  /// `kOneRaise` for each raise under way, plus `kRetired` while `retired_` holds lists.
  mutable std::uint32_t raises_ = 0;
};

}  // namespace engine
