#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/run_static.h"
#include "engine/runtime/signal.h"

/// The base of the event types: empty types that only name a channel and its payload, if any.
template <class... Payload>
struct TypedGameEvent {
  using Event = TypedGameEvent;

  TypedGameEvent() = delete;
};

template <class Event, class = typename Event::Event>
class EventBus;

/// The channel of one event type. Listeners run at once, on the raiser's stack, in the order they
/// were added; one whose target has been destroyed is skipped. Main thread only. A component holds
/// its listeners in a `Subscription`, which takes them off again.
///
///     EventBus<OnSceneSwitch>::Raise("Harbour");
template <class Event, class... Payload>
class EventBus<Event, TypedGameEvent<Payload...>> {
 public:
  using Listener = engine::Listener<Payload...>;

  /// A listener added twice runs twice; a null one is ignored.
  static void AddListener(const Listener& listener) { channel_.Add(listener); }
  /// Removes the latest registration with the same target and operation, if there is one.
  static void RemoveListener(const Listener& listener) { channel_.Remove(listener); }

  /// Calls the listeners as they stood when the raise began; an error in one ends the raise. The
  /// payload is taken by value so that no listener can change what the next one gets.
  static void Raise(Payload... payload) { channel_.Raise(payload...); }

 private:
  static inline engine::Signal<Payload...>& channel_ = engine::RunStatic<engine::Signal<Payload...>>();
};

/// Listeners that belong to their holder: each stays on its channel until the subscription is reset,
/// reassigned or destroyed, so a component that holds one can never be called after it is gone.
/// Movable, not copyable. Removing a listener follows the channel's rule (the latest equal one).
///
///     void Door::OnEnable() {
///       listening_.Listen<OnSceneSwitch>({this, &Door::Close}).Listen<OnMenuBack>({this, &Door::Open});
///     }
///     void Door::OnDisable() { listening_.Reset(); }
class Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  Subscription(Subscription&& other) noexcept : entries_(std::exchange(other.entries_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      entries_ = std::exchange(other.entries_, {});
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  /// Adds the listener to the channel of `Event`, after those already there; a null one is ignored.
  template <class Event>
  Subscription& Listen(const typename EventBus<Event>::Listener& listener) {
    if (!listener) return *this;
    // Held first, so that a listener is never on a channel without its holder.
    entries_.push_back(Entry::For<Event>(listener));
    try {
      EventBus<Event>::AddListener(listener);
    } catch (...) {
      entries_.pop_back();
      throw;
    }
    return *this;
  }

  /// Takes every listener off its channel. Safe while one of them is being called. The room is kept,
  /// so that enabling again allocates nothing here.
  void Reset() noexcept {
    for (const Entry& entry : entries_) entry.remove(entry);
    entries_.clear();
  }

  [[nodiscard]] bool empty() const { return entries_.empty(); }

 private:
  /// A listener of any channel, kept as its bytes along with the operation that removes it.
  struct Entry {
    template <class Event>
    static Entry For(const typename EventBus<Event>::Listener& listener) {
      using Listener = typename EventBus<Event>::Listener;
      static_assert(std::is_trivially_copyable_v<Listener> && sizeof(Listener) <= sizeof(Bytes));
      Entry entry;
      std::memcpy(entry.listener.data(), &listener, sizeof listener);
      entry.remove = [](const Entry& self) {
        Listener stored;
        std::memcpy(&stored, self.listener.data(), sizeof stored);
        EventBus<Event>::RemoveListener(stored);
      };
      return entry;
    }

    using Bytes = std::array<unsigned char, sizeof(engine::Listener<>)>;
    void (*remove)(const Entry&) = nullptr;
    alignas(engine::Listener<>) Bytes listener{};
  };

  std::vector<Entry> entries_;
};
