#pragma once

#include "engine/objects/behaviour.h"
#include "engine/runtime/coroutine.h"

namespace engine {

/// Runs the coroutines of static operations, which have no behaviour of their own: one object, made at the
/// first start and kept across scene loads, hosts them until the world ends.
class CoroutineHost : public Behaviour {
 public:
  static void Describe(TypeInfo& /*type*/) {}

  static CoroutineId Run(Coroutine coroutine);
};

}  // namespace engine
