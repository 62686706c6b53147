/*
 * Subscribes to one event type on construction and appends each payload to a public list, which
 * tests read or empty.
 */
#pragma once

#include <variant>
#include <vector>

#include "core/events.h"

namespace recorder_detail {
// Needs no body, as only `decltype` uses it: overload resolution finds the payload type through
// the event's base, and `std::monostate` stands for none.
std::monostate PayloadOf(const TypedGameEvent<>*);
template <class Payload>
Payload PayloadOf(const TypedGameEvent<Payload>*);
}  // namespace recorder_detail

/// Hears an event for as long as it lives.
template <class Event>
class EventRecorder : public engine::Object {
 public:
  using Payload = decltype(recorder_detail::PayloadOf(static_cast<Event*>(nullptr)));

  EventRecorder() {
    if constexpr (std::is_same_v<Payload, std::monostate>) {
      listening_.Listen<Event>({this, &EventRecorder::Hear});
    } else {
      listening_.Listen<Event>({this, &EventRecorder::Record});
    }
  }

  [[nodiscard]] int count() const { return static_cast<int>(payloads.size()); }

  std::vector<Payload> payloads;

 private:
  void Hear() { payloads.emplace_back(); }
  void Record(const Payload& payload) { payloads.push_back(payload); }

  Subscription listening_;
};
