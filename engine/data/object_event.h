#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/data/fields.h"
#include "engine/data/operation_call.h"
#include "engine/runtime/guard.h"

namespace engine {

/// An event that carries one object: the calls that game data wires to it, then the subscribers that
/// code adds, in that order. Game data writes it as a list of calls; a call written without arguments
/// takes the event's object.
class ObjectEvent {
 public:
  using Subscriber = std::function<void(Ref<Object>)>;

  /// Runs every call and subscriber with `argument`, each guarded on its own with `context` named.
  void Invoke(const Object* context, Ref<Object> argument) const {
    // A subscriber may change the lists; it runs those there were when the event came.
    const std::vector<OperationCall> wired = wired_;
    const std::vector<Subscriber> added = added_;
    for (const OperationCall& call : wired) Guard(context, [&] { call(argument); });
    for (const Subscriber& subscriber : added) Guard(context, [&] { subscriber(argument); });
  }

  void Add(Subscriber subscriber) { added_.push_back(std::move(subscriber)); }
  /// Leaves `subscriber` as the only one, taking the wired calls away too.
  void Replace(Subscriber subscriber) {
    wired_.clear();
    added_.assign(1, std::move(subscriber));
  }

  [[nodiscard]] bool empty() const { return wired_.empty() && added_.empty(); }
  [[nodiscard]] std::size_t size() const { return wired_.size() + added_.size(); }

 private:
  friend struct FieldCodec<ObjectEvent>;

  std::vector<OperationCall> wired_;
  std::vector<Subscriber> added_;
};

/// A list of calls. A copy keeps the wired calls, not the subscribers.
template <>
struct FieldCodec<ObjectEvent> {
  static constexpr std::string_view kTypeName = "list of call \"OBJECT COMPONENT OPERATION ARGUMENTS\"";
  static ObjectEvent Read(const DataValue& value) {
    ObjectEvent event;
    event.wired_ = engine::Read<std::vector<OperationCall>>(value);
    return event;
  }
  static ObjectEvent Clone(const ObjectEvent& original, const CloneMap&) {
    ObjectEvent event;
    event.wired_ = original.wired_;
    return event;
  }
};

}  // namespace engine
