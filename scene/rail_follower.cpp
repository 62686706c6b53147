#include "scene/rail_follower.h"

namespace {
const engine::Register<RailFollower> registerRailFollower;
}

void RailFollower::Describe(engine::TypeInfo& type) {
  type.Field("Target", &RailFollower::Target);
  type.Operation("SetTarget", &RailFollower::SetTarget);
}
