#pragma once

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
/// were added; one whose target has been destroyed is skipped. Main thread only.
///
///     EventBus<OnSceneSwitch>::AddListener({this, &Door::Close});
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
