#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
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
  template <class...>
  friend class Signal;

  /// What a removed listener leaves in a signal's list: it does nothing.
  static Listener Gap() {
    Listener gap;
    gap.call_ = &CallNothing;
    return gap;
  }
  [[nodiscard]] bool IsGap() const { return call_ == &CallNothing; }
  static void CallNothing(const Listener&, const Args&...) {}

  /// The same for equal listeners.
  [[nodiscard]] std::size_t Hash() const {
    std::array<std::uint64_t, 2> operation;
    static_assert(sizeof operation >= sizeof operation_);
    operation.fill(0);
    std::memcpy(operation.data(), operation_.data(), sizeof operation_);
    std::uint64_t hash = reinterpret_cast<std::uintptr_t>(call_);
    for (const std::uint64_t part : {static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object_)),
                                     operation[0], operation[1]}) {
      hash = (hash ^ part) * 0x9E3779B97F4A7C15ull;
      hash ^= hash >> 32;
    }
    return static_cast<std::size_t>(hash);
  }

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
///
/// Adding and removing cost the same however long the list is. The list is tidied (listeners whose
/// targets are gone taken out, the order kept) once it has doubled since the last tidying. A long list
/// finds the latest registration of a listener through an index, and a listener removed from its
/// middle leaves a gap that does nothing when raised, until the list is more than half gaps.
template <class... Args>
class Signal {
 public:
  /// A listener added twice runs twice.
  void Add(const Listener<Args...>& listener) {
    if (!listener) return;
    List& list = Unshared();
    if (list.size() >= tidyAt_) Tidy(list);
    list.push_back(listener);
    if (!indexed_) return;
    earlier_.push_back(kNone);
    Index(list, static_cast<std::uint32_t>(list.size() - 1));
  }

  /// Whether no listener is registered, counting those whose targets are gone until the next tidying.
  [[nodiscard]] bool empty() const { return list_.size() == gaps_; }

  /// Removes the latest registration of the listener, if there is one.
  void Remove(const Listener<Args...>& listener) {
    const std::optional<std::uint32_t> place = TakeLatest(listener);
    if (!place) return;
    List& list = Unshared();
    if (!indexed_) {
      // Short: moving the rest along costs less than a gap.
      list.erase(list.begin() + *place);
    } else if (*place + 1 == list.size()) {
      list.pop_back();
      earlier_.pop_back();
    } else {
      list[*place] = Listener<Args...>::Gap();
      if (++gaps_ * 2 > list.size()) Tidy(list);
    }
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
  struct Hash {
    std::size_t operator()(const Listener<Args...>& listener) const { return listener.Hash(); }
  };

  static constexpr std::uint32_t kNone = UINT32_MAX;
  /// A list tidied to fewer listeners than this is searched from its end instead of through the index.
  static constexpr std::size_t kIndexedFrom = 32;
  static constexpr std::size_t kFirstTidy = 16;

  /// Takes the latest registration of the listener out of the index, and gives its place.
  std::optional<std::uint32_t> TakeLatest(const Listener<Args...>& listener) {
    if (!indexed_) {
      const auto found = std::find(list_.rbegin(), list_.rend(), listener);
      if (found == list_.rend()) return std::nullopt;
      return static_cast<std::uint32_t>(std::prev(found.base()) - list_.begin());
    }
    const auto latest = latest_.find(listener);
    if (latest == latest_.end()) return std::nullopt;
    const std::uint32_t place = latest->second;
    if (earlier_[place] == kNone) {
      latest_.erase(latest);
    } else {
      latest->second = earlier_[place];
    }
    return place;
  }

  /// Takes out the gaps and the listeners whose targets are gone, keeping the order, and indexes
  /// what is left if it is long.
  void Tidy(List& list) {
    std::erase_if(list, [](const auto& entry) { return entry.IsGap() || entry.target().IsDestroyed(); });
    gaps_ = 0;
    tidyAt_ = std::max(kFirstTidy, 2 * list.size());
    latest_.clear();
    earlier_.clear();
    indexed_ = list.size() >= kIndexedFrom;
    if (!indexed_) return;
    earlier_.assign(list.size(), kNone);
    for (std::uint32_t place = 0; place < list.size(); ++place) Index(list, place);
  }

  /// Makes the registration at `place` the latest of its listener in the index.
  void Index(const List& list, std::uint32_t place) {
    const auto [latest, added] = latest_.try_emplace(list[place], place);
    if (!added) earlier_[place] = std::exchange(latest->second, place);
  }

  /// Calls `each` on the list as it stands, which stays in place however the list is changed meanwhile.
  template <class Each>
  void RunList(const Each& each) const {
    const Listener<Args...>* listener = list_.data();
    const Listener<Args...>* const end = listener + list_.size();
    raises_ += kOneRaise;
    copied_ = false;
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

  /// The list to change. While a raise is under way on it, that is a copy, and the list being run is
  /// kept, its elements in place, until the last raise ends; later changes go to the same copy until
  /// a raise begins on it.
  List& Unshared() {
    if (raises_ >= kOneRaise && !copied_) {
      List copy = list_;
      retired_.push_back(std::move(list_));
      list_ = std::move(copy);
      raises_ |= kRetired;
      copied_ = true;
    }
    return list_;
  }

  static constexpr std::uint32_t kRetired = 1;
  static constexpr std::uint32_t kOneRaise = 2;

  List list_;
  /// While indexed: the latest place of each listener listed, and for each place the place of the
  /// registration of the same listener before it, or `kNone`.
  std::unordered_map<Listener<Args...>, std::uint32_t, Hash> latest_;
  std::vector<std::uint32_t> earlier_;
  bool indexed_ = false;
  std::size_t gaps_ = 0;
  std::size_t tidyAt_ = kFirstTidy;

  mutable std::vector<List> retired_;
  /// `kOneRaise` for each raise under way, plus `kRetired` while `retired_` holds lists.
  mutable std::uint32_t raises_ = 0;
  /// Whether `list_` is a copy made during the raises under way, on which none of them runs.
  mutable bool copied_ = false;
};

}  // namespace engine
