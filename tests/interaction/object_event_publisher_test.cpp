/*
 * Places colliders inside a trigger sphere and checks that the publisher announces each with its
 * hotspot, or with null if it has none. Physics needs a few steps before contacts show.
 */
#include "interaction/object_event_publisher.h"

#include "engine/physics/collider.h"
#include "interaction/hotspot.h"
#include "tests/support/event_recorder.h"
#include "tests/support/world_test.h"

namespace {

using engine::Ref;
using testing::ElementsAre;
using ObjectEventPublisherTest = WorldTest;

TEST_F(ObjectEventPublisherTest, AnnouncesEveryColliderWithItsHotspotOrNone) {
  EventRecorder<OnRevealableAdded> added;
  EventRecorder<OnRevealableRemoved> removed;
  Spawn<ObjectEventPublisher>()->gameObject().AddComponent<engine::SphereCollider>()->isTrigger = true;
  Spawn<engine::BoxCollider>("Rock");
  Step(4);
  const auto chest = Spawn<engine::BoxCollider>("Chest")->gameObject().AddComponent<Hotspot>();
  Step(4);
  // Rock has no hotspot, so its payload is null.
  EXPECT_THAT(added.payloads, ElementsAre(Ref<Hotspot>(), chest));

  // Far enough to leave the sphere; Rock stays inside and is not announced.
  chest->transform().localPosition = {5, 0, 0};
  Step(4);
  EXPECT_THAT(removed.payloads, ElementsAre(chest));
}

}  // namespace
