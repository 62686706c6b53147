/*
 * Checks scene components that act over time: a carrier ride, lerp and waypoint movers, swaying,
 * spinning, rising and spawning objects, and a look-at weight ramp. Components get their fields in
 * the callback given to Spawn; the tests then advance simulated frames with Step or StepSeconds
 * and compare positions, triggers, weights and log lines. The frame counts rest on a frame of 1/64
 * second, so a quarter second is 16 frames. Several components report that they are done by
 * switching their own object off, which the tests read through activeSelf.
 */
#include "scene/timed_movers.h"

#include "core/events.h"
#include "engine/input/input.h"
#include "tests/support/character_test.h"
#include "tests/support/event_recorder.h"

namespace {

using namespace engine;

Ref<Transform> Marker(Vector3 position, std::string name = "Marker") {
  Transform& marker = GameObject::Create(std::move(name))->transform();
  marker.SetPosition(position);
  return &marker;
}

// Builds the chain Dock, Boat, Rider, all at the origin. The mover is given only the rider and
// moves the rider's parent, so the tests read the boat's position. The animator has just the two
// triggers that mark the start and the end of a ride.
class CarrierTest : public WorldTest {
 protected:
  CarrierTest() {
    base = Marker({}, "Dock");
    carrier = Marker({0, 0, 0}, "Boat");
    carrier->SetParent(base);
    rider = &Marker({0, 0, 0}, "Rider")->gameObject();
    rider->transform().SetParent(carrier);
    rider->AddComponent<Animator>()->controller = MakeController(
        R"({"parameters": [{"name": "Ride", "type": "trigger"}, {"name": "Dismount", "type": "trigger"}],
            "states": [{"name": "Stand"}]})");
    target = Marker({0, 0, 8}, "Pier");
    // Turned by 90 degrees, the target faces +X while the way to it runs along +Z, so the heading
    // during the ride and the one on arrival can be told apart.
    target->SetRotation(Euler({0, 90, 0}));
  }
  // The ride begins inside Spawn: tests read the Ride trigger or the skipped state straight after
  // this call, without a Step. The alternative start is set for each ride, but matters only when
  // the base was inactive.
  Ref<ParentMoveToTarget> Carry(float duration = 2) {
    return Spawn<ParentMoveToTarget>("Ferry", [&](ParentMoveToTarget& move) {
      move.target = target;
      move.rider = rider;
      move.duration = duration;
      move.alternativeStart = Marker({0, 0, -4}, "Slip");
    });
  }
  bool Triggered(const std::string& name) { return rider->GetComponent<Animator>()->IsTriggerSet(name); }

  Ref<Transform> base, carrier, target;
  Ref<GameObject> rider;
};

TEST_F(CarrierTest, CarriesTheRidersParentToTheTargetAndTurnsItTheTargetsWay) {
  const Ref<ParentMoveToTarget> move = Carry();
  EXPECT_TRUE(Triggered("Ride"));
  StepSeconds(1);
  // Half of 2 seconds covers half of 8 units. Had the ride begun at the alternative start of -4,
  // the boat would be at 2 here.
  EXPECT_THAT(carrier->position(), IsAt(0, 0, 4));
  EXPECT_THAT(carrier->forward(), IsAt(0, 0, 1)) << "turned towards the target about the vertical";
  EXPECT_FALSE(Triggered("Dismount"));
  StepSeconds(1);
  EXPECT_FALSE(move->gameObject().activeSelf()) << "off at progress 1";
  EXPECT_THAT(carrier->position(), IsAt(0, 0, 8));
  EXPECT_TRUE(Triggered("Dismount"));
  EXPECT_THAT(carrier->forward(), IsNear(kRight, 1e-4f)) << "the way the target faces";
}

TEST_F(CarrierTest, SkipsARiderAlreadyNearTheTargetWithoutTriggers) {
  // Moves only the child, so the rider is 0.8 from the target while the boat stays at 0. This
  // shows that the rider's distance decides about skipping, not the boat's.
  rider->transform().SetPosition({0, 0, 7.2f});
  const Ref<ParentMoveToTarget> move = Carry();
  EXPECT_FALSE(move->gameObject().activeSelf());
  EXPECT_EQ(log.Count("Ferry"), 1);
  EXPECT_FALSE(Triggered("Ride"));
  EXPECT_FALSE(Triggered("Dismount"));
  EXPECT_THAT(carrier->position(), IsAt(0, 0, 0)) << "untouched";
}

TEST_F(CarrierTest, SwitchesOnAnInactiveBaseAndStartsFromTheAlternative) {
  base->gameObject().SetActive(false);
  Carry();
  EXPECT_TRUE(base->gameObject().activeSelf());
  EXPECT_THAT(carrier->position(), IsAt(0, 0, -4));
}

TEST_F(CarrierTest, AZeroDurationArrivesInTheFirstFrameAndADisableFinishesEarly) {
  const Ref<ParentMoveToTarget> instant = Carry(0);
  Step();
  EXPECT_THAT(carrier->position(), IsAt(0, 0, 8));
  EXPECT_FALSE(instant->gameObject().activeSelf());

  // The first ride left the boat and its rider at the target with Dismount set. Without moving
  // them back the second ride would be skipped as already near, and without the Rebind the last
  // check would pass on the old trigger.
  carrier->SetPosition({0, 0, 0});
  rider->GetComponent<Animator>()->Rebind();
  const Ref<ParentMoveToTarget> move = Carry(4);
  Step();
  move->SetEnabled(false);
  EXPECT_TRUE(Triggered("Dismount"));
}

class TimedMoversTest : public WorldTest {};

TEST_F(TimedMoversTest, TimedLerpMoverArrivesAndSwitchesOffTogetherEvenWithoutADuration) {
  // Zero and negative durations must not reach a division that gives NaN or infinity, so the
  // position is checked after every frame. They arrive in one frame; 0.25 seconds takes 17, one
  // more than the 16 frames it spans.
  for (const float duration : {0.25f, 0.0f, -1.0f}) {
    const Ref<TimedLerpMover> mover = Spawn<TimedLerpMover>("Dart", [&](TimedLerpMover& dart) {
      dart.from = Marker({0, 0, 0});
      dart.to = Marker({4, 0, 0});
      dart.duration = duration;
    });
    int frames = 0;
    for (; mover->gameObject().activeSelf(); ++frames) {
      Step();
      ASSERT_TRUE(IsFinite(mover->transform().position()));
    }
    EXPECT_EQ(frames, duration > 0 ? 17 : 1) << duration;
    EXPECT_THAT(mover->transform().position(), IsAt(4, 0, 0)) << duration;
    EXPECT_THAT(mover->transform().forward(), IsAt(1, 0, 0)) << duration;
  }
}

TEST_F(TimedMoversTest, WaypointMoverWaitsItsDelayAndTrailsInDepthOnly) {
  const Ref<WaypointMover> mover = Spawn<WaypointMover>("Cloud", [](WaypointMover& cloud) {
    cloud.waypoints = {Marker({9, 9, 0}), Marker({9, 9, 10})};
    // The x and y differ from the waypoints' 9 and 9, so the checks show that only z is taken
    // over: it snaps from 3 to the first waypoint's 0 and x and y stay.
    cloud.transform().SetPosition({1, 2, 3});
  });
  Step();
  EXPECT_THAT(mover->transform().position(), IsAt(1, 2, 0));
  // Together with the frame before, this is about 0.996 seconds, just short of one, and the mover
  // has still not left the first waypoint.
  StepSeconds(0.98f);
  EXPECT_THAT(mover->transform().position(), IsAt(1, 2, 0));
  StepSeconds(30);
  EXPECT_THAT(mover->transform().position(), IsAt(1, 2, 10, 0.05f));

  const Ref<WaypointMover> lone = Spawn<WaypointMover>("Lone", [](WaypointMover& cloud) {
    cloud.waypoints = {Marker({0, 0, 5})};
  });
  // 70 frames are about 1.09 seconds, past the wait tested above. The message must come once, not
  // once a frame.
  Step(70);
  EXPECT_EQ(log.Count("Lone needs two waypoints"), 1);
  EXPECT_THAT(lone->transform().position(), IsAt(0, 0, 0));
}

TEST_F(TimedMoversTest, RotationSwayWaitsForTheLevelThenRampsUp) {
  LoadScene("Hall");
  const Ref<RotationSway> sway = Spawn<RotationSway>("Fan");
  // Measures by stepping, so each call moves time on by 0.25 seconds and returns the mean speed
  // over that window, not the speed at its start.
  const auto degreesPerSecond = [&] {
    const float before = sway->transform().localEulerAngles().y;
    StepSeconds(0.25f);
    return (sway->transform().localEulerAngles().y - before) / 0.25f;
  };
  StepSeconds(1);
  EXPECT_EQ(degreesPerSecond(), 0);
  // Waits until 3.375 seconds after the level load, whatever has passed already. The window then
  // runs to 3.625 and is centred on 3.5, where the speed is half of the 5 reached later.
  StepSeconds(2 - Time::timeSinceLevelLoad() + 1.375f);
  EXPECT_NEAR(degreesPerSecond(), 2.5f, 0.1f);
  StepSeconds(2);
  EXPECT_NEAR(degreesPerSecond(), 5, 1e-3f);
}

TEST_F(TimedMoversTest, RotationSwayTurnsAboutTheWorldVectorInItsOwnFrameWithoutOwnAxes) {
  struct Case {
    bool ownAxes;
    std::int32_t axis;
    Vector3 turnedAxis;  // In the object's own frame.
  };
  const Quaternion start = Euler({0, 90, 0});
  // Without own axes the object's world-space axis is used as if it were a local one. After the 90
  // degree yaw, start * kRight is (0, 0, -1), so axis 0 turns the object about its own backward
  // direction. Up is the same in both frames.
  for (const Case& test : {Case{true, 0, kRight}, Case{false, 0, start * kRight},
                           Case{false, 2, start * kForward}, Case{false, 1, kUp}}) {
    const Ref<RotationSway> sway = Spawn<RotationSway>("Sway", [&](RotationSway& s) {
      s.ownAxes = test.ownAxes;
      s.swayAxis = test.axis;
      s.startDelay = 0;
      s.rampTime = 0;
      // At 64 frames a second this is 30 degrees in the single Step below, with no delay or ramp
      // to reduce it.
      s.speed = 64 * 30;
      s.transform().SetRotation(start);
    });
    Step();
    const Quaternion expected = start * glm::angleAxis(30 * kDegreesToRadians, test.turnedAxis);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; equal rotations give 1.
    EXPECT_LT(1 - std::abs(glm::dot(sway->transform().rotation(), expected)), 1e-6f)
        << test.ownAxes << test.axis;
    DestroyImmediate(&sway->gameObject());
  }
}

TEST_F(TimedMoversTest, TorqueToyPrefersUpAndShowsItsClampedSpin) {
  const Ref<Renderer> renderer = GameObject::Create("Body")->AddComponent<Renderer>();
  renderer->sharedMaterials = {CreateAsset<Material>()};
  const Ref<RigidbodyTorqueToy> toy = Spawn<RigidbodyTorqueToy>("Top", [&](RigidbodyTorqueToy& top) {
    top.gameObject().AddComponent<Rigidbody>();
    top.torqueStrength = 50;
    top.renderer = renderer;
  });
  InputDevice::Press(Key::Up);
  InputDevice::Press(Key::Down);
  Step(4);
  const Rigidbody& body = *toy->GetComponent<Rigidbody>();
  EXPECT_LT(body.angularVelocity.x, 0) << "Up wins";
  // After four frames the spin is still below the cap, so the property is the negated x spin over
  // 100. At the full spin of 100 that would be 1, but the shown value stops at 0.25.
  EXPECT_NEAR(renderer->material()->GetFloat(config::kSpinProperty), -body.angularVelocity.x / 100, 1e-6f);
  StepSeconds(10);
  EXPECT_NEAR(Length(body.angularVelocity), 100, 1e-3f);
  EXPECT_EQ(renderer->material()->GetFloat(config::kSpinProperty), 0.25f);
  EXPECT_EQ(renderer->sharedMaterials[0]->GetFloat(config::kSpinProperty), 0) << "on its own copy";
}

TEST_F(TimedMoversTest, EasedRotatorRocksItsOwnAnglesAndKeepsOneC) {
  const Ref<EasedRotator> rotator = Spawn<EasedRotator>("Bell", [](EasedRotator& bell) {
    bell.prefabA = GameObject::Create("A");
    bell.prefabB = GameObject::Create("B");
    bell.prefabC = GameObject::Create("C");
    bell.transform().SetLocalEulerAngles({0, 40, 0});
  });
  // Matches the whole name, so the templates A, B and C are not counted among their clones.
  const auto count = [](std::string_view name) {
    return std::ranges::count(GameObject::All(), std::string(name),
                              [](const Ref<GameObject>& o) { return o->name(); });
  };
  Step();
  EXPECT_NEAR(rotator->transform().localEulerAngles().y, 40, 1e-3f);
  EXPECT_NEAR(rotator->transform().localEulerAngles().z, std::sin(kFrameTime) * 10, 1e-3f);
  // A and B take turns: A, B, A here, then B on the fourth call. C is made only while no clone of
  // it exists, so three calls leave one.
  for (int i = 0; i < 3; ++i) rotator->Spawn();
  EXPECT_EQ(count("A(Clone)"), 2);
  EXPECT_EQ(count("B(Clone)"), 1);
  EXPECT_EQ(count("C(Clone)"), 1);
  Destroy(GameObject::Find("C(Clone)"));
  Step(2);
  rotator->Spawn();
  EXPECT_EQ(count("B(Clone)"), 2);
  EXPECT_EQ(count("C(Clone)"), 1);
}

TEST_F(TimedMoversTest, RandomJitterWithoutRangeSpawnsBothAtItsOwnPosition) {
  Spawn<RandomJitter>("Sparks", [](RandomJitter& j) {
    // With no range the random offset is zero, which makes the spawn position exact.
    j.rangeX = j.rangeY = j.rangeZ = 0;
    j.prefabA = GameObject::Create("A");
    j.prefabB = GameObject::Create("B");
    j.transform().SetPosition({1, 2, 3});
  });
  StepSeconds(1.1f);
  for (const char* name : {"A(Clone)", "B(Clone)"}) {
    const Ref<GameObject> spawned = GameObject::Find(name);
    ASSERT_TRUE(spawned) << name;
    EXPECT_THAT(spawned->transform().position(), IsAt(1, 2, 3));
  }
}

TEST_F(TimedMoversTest, RisingTransformClimbsATenthAFrame) {
  const Ref<Transform> balloon = Marker({0, 1, 0});
  Spawn<RisingTransform>("Lift", [&](RisingTransform& lift) { lift.target = balloon; });
  Step(10);
  EXPECT_THAT(balloon->position(), IsAt(0, 2, 0));
}

class TargetHandoverTest : public CharacterTest {
 protected:
  TargetHandoverTest() {
    lookAt = navigator->character->AddComponent<LookAtIk>();
    lookAt->SetWeight(0.2f);
    rig = Spawn<CharacterRigSetup>("Rig", [&](CharacterRigSetup& setup) { setup.lookAt = lookAt; });
  }
  Ref<LookAtIk> lookAt;
  Ref<CharacterRigSetup> rig;
};

TEST_F(TargetHandoverTest, RampsTheWeightToTheNavigatorsLookPointAndAgainWhenReenabled) {
  navigator->lookPoint = Marker({0, 1.6f, 0});
  const Ref<TargetHandover> handover = Spawn<TargetHandover>("Glance", [&](TargetHandover& h) {
    h.rig = rig;
    h.target = &navigator->transform();
  });
  Step();
  EXPECT_EQ(lookAt->target, navigator->lookPoint);
  // The weight climbs from its start to 1 at twice real time: after one frame 0.2 + 0.8 / 32 =
  // 0.225, and after half a second it is done.
  EXPECT_NEAR(lookAt->weight(), 0.2f + 0.8f * 2 * kFrameTime, 1e-6f);
  StepSeconds(0.5f);
  EXPECT_FALSE(handover->gameObject().activeSelf());
  EXPECT_EQ(lookAt->weight(), 1);

  // A ramp that started from the current weight would give about 0.516 after one frame. The
  // expected 0.225 shows that the first start weight is kept across the switch off and on.
  lookAt->SetWeight(0.5f);
  handover->gameObject().SetActive(true);
  Step();
  EXPECT_NEAR(lookAt->weight(), 0.2f + 0.8f * 2 * kFrameTime, 1e-6f) << "from its first start weight";
}

TEST_F(TargetHandoverTest, AHandoffOnlyTellsTheLookTargetMover) {
  // The recorders must exist before the handover is spawned, or they could miss what it raises.
  EventRecorder<OnLookTargetSet> set;
  EventRecorder<OnLookTargetReset> reset;
  const Ref<TargetHandover> handover = Spawn<TargetHandover>("Handoff", [&](TargetHandover& h) {
    h.rig = rig;
    h.target = Marker({});
    h.handoffObject = &h.gameObject();
    h.sendTarget = false;
  });
  Step();
  EXPECT_EQ(set.count(), 0);
  EXPECT_EQ(reset.count(), 1);
  EXPECT_FALSE(lookAt->target);
  EXPECT_EQ(lookAt->weight(), 0.2f);
  EXPECT_FALSE(handover->gameObject().activeSelf());
}

TEST_F(TargetHandoverTest, AgentSpeedSetterGivesTheAgentItsSpeed) {
  Spawn<AgentSpeedSetter>("Pace", [&](AgentSpeedSetter& pace) { pace.agent = navigator->agent; });
  Step();
  EXPECT_EQ(navigator->agent->speed, 3);
}

}  // namespace
