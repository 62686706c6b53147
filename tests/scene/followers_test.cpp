/*
 * Tests the small components that make one object follow, copy, leave or rejoin another. Most
 * tests place plain marker objects, spawn the component with its references set, step a frame so
 * that it starts and updates, then move the source and look at the result. The chosen positions
 * and quarter turns tell apart what is copied, what is kept and whether a value is local or in the
 * world. Components that need a character use the fixture's player, whose visible body is an
 * object of its own.
 */
#include "scene/followers.h"

#include "core/events.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/screen.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

// Supplies a player whose Body carries two anchors, at heights 1 and 2. Body and Player are
// separate objects, so a test can tell which of the two a component follows.
class FollowersTest : public WorldTest {
 protected:
  FollowersTest() {
    player = Spawn<CharacterNavigator>("Player", [](CharacterNavigator& navigator) {
      navigator.locked = true;
      navigator.character = GameObject::Create("Body");
      // The names count from 1 but the list from 0: Anchor1 is anchors[0]. Body is still at the
      // origin, so an anchor's height is the same before and after it gets its parent.
      for (int i = 1; i <= 2; ++i) {
        navigator.anchors.push_back(Marker({0, static_cast<float>(i), 0}, "Anchor" + std::to_string(i)));
        navigator.anchors.back()->SetParent(&navigator.character->transform());
      }
    });
  }
  static Ref<Transform> Marker(Vector3 position, std::string name = "Marker") {
    Transform& marker = GameObject::Create(std::move(name))->transform();
    marker.SetPosition(position);
    return &marker;
  }

  Ref<CharacterNavigator> player;
};

TEST_F(FollowersTest, OffsetFollowerKeepsItsXAndZAndRidesAboveTheTarget) {
  const Ref<Transform> target = Marker({1, 0, 1});
  const Ref<OffsetFollower> follower = Spawn<OffsetFollower>("Halo", [&](OffsetFollower& halo) {
    halo.target = target;
    halo.transform().SetPosition({3, 5, 7});
  });
  Step();
  target->SetPosition({-4, 1.5f, 9});
  Step();
  // The height is the target's plus a fixed 2, 1.5 + 2 = 3.5. It does not come from the starting
  // distance of 5, and x and z ignore the target's move.
  EXPECT_THAT(follower->transform().position(), IsAt(3, 3.5f, 7));
}

TEST_F(FollowersTest, AxisMaskedLerpFollowerKeepsTheMaskedAxes) {
  const Ref<AxisMaskedLerpFollower> follower =
      Spawn<AxisMaskedLerpFollower>("Lamp", [&](AxisMaskedLerpFollower& lamp) {
        lamp.from = Marker({0, 0, 0});
        lamp.to = Marker({4, 8, 2});
        lamp.keepY = true;
        lamp.transform().SetPosition({9, 9, 9});
      });
  Step();
  // The component goes to the middle of the two markers, (2, 4, 1), except on a masked axis, where
  // it keeps its own 9.
  EXPECT_THAT(follower->transform().position(), IsAt(2, 9, 1));
}

TEST_F(FollowersTest, MouseLookAtPointerTestsTheMarginsInOrderThenLooksUnderThePointer) {
  Screen::SetResolution({100, 50});
  const Ref<Camera> camera = Spawn<Camera>("Camera");
  const Ref<MouseLookAtPointer> looker = Spawn<MouseLookAtPointer>(
      "Eye", [&](MouseLookAtPointer& eye) { eye.transform().SetParent(&camera->transform()); });
  struct Case {
    Vector2 pointer;
    std::array<std::int32_t, 4> margins;  // Left, right, top, bottom.
    bool outside;
  };
  // A pointer exactly on a margin counts as outside. With a screen 100 wide and a right margin of
  // 10 the limit is 100 - 10 = 90, so 89 is inside and 90 is not; on the left, 0 is outside even
  // with a margin of 0.
  for (const Case& test : {Case{{0, 20}, {}, true}, Case{{1, 20}, {}, false}, Case{{100, 20}, {}, true},
                           Case{{99, 49}, {}, false}, Case{{50, 50}, {}, true}, Case{{50, 0}, {}, true},
                           Case{{10, 20}, {10, 0, 0, 0}, true}, Case{{89, 20}, {0, 10, 0, 0}, false},
                           Case{{90, 20}, {0, 10, 0, 0}, true}, Case{{50, 45}, {0, 0, 5, 0}, true},
                           Case{{50, 6}, {0, 0, 0, 5}, false}}) {
    // The order of the members here must match the order of the numbers in a case: left, right,
    // top, bottom.
    std::tie(looker->leftMargin, looker->rightMargin, looker->topMargin, looker->bottomMargin) =
        std::tuple_cat(test.margins);
    InputDevice::MoveMouse(test.pointer);
    Step();
    EXPECT_EQ(looker->IsPointerOutside(), test.outside) << test.pointer.x << ", " << test.pointer.y;
  }

  // The eye and its camera are both at the origin, so the point, once normalized, is already the
  // direction to expect.
  const Vector3 underPointer = camera->ScreenToWorldPoint({80, 40, 5});
  InputDevice::MoveMouse({80, 40});
  Step();
  EXPECT_THAT(looker->transform().forward(), IsNear(Normalized(underPointer), 1e-4f));
  InputDevice::MoveMouse({0, 40});
  Step();
  EXPECT_THAT(looker->transform().forward(), IsNear(Normalized(underPointer), 1e-4f)) << "outside: unchanged";
}

TEST_F(FollowersTest, ReparentByModeTakesAnAnchorOrKeepsItsParentAndZeroesItsLocalPose) {
  const Ref<Transform> shelf = Marker({5, 0, 0}, "Shelf");
  struct Case {
    std::int32_t index;
    std::string parent;
  };
  // The index counts from 1, so 2 means the second anchor, and 0 keeps the parent without a word.
  // 4 is past the two anchors and is logged, while the parent stays. The local pose is zeroed in
  // each of these cases, also where the parent does not change.
  for (const Case& test : {Case{0, "Shelf"}, Case{2, "Anchor2"}, Case{4, "Shelf"}, Case{-1, "Shelf"}}) {
    const Ref<ReparentByMode> hat = Spawn<ReparentByMode>("Hat", [&](ReparentByMode& mode) {
      mode.character = player;
      mode.anchorIndex = test.index;
      mode.transform().SetParent(shelf);
      mode.transform().localPosition = {1, 1, 1};
      mode.transform().localRotation = Euler({0, 30, 0});
    });
    Step();
    EXPECT_EQ(hat->transform().parent()->name(), test.parent) << test.index;
    EXPECT_EQ(hat->transform().localPosition, Vector3{}) << test.index;
    EXPECT_EQ(hat->transform().localRotation, Quaternion{}) << test.index;
  }
  EXPECT_EQ(log.Count("Hat finds no anchor 4 on Player"), 1);
}

TEST_F(FollowersTest, PoseCopierAndTransformCopierAttachAtTheirSource) {
  // Body moves before the bag attaches, which puts the first anchor at (2, 0, 0) + (0, 1, 0) = (2,
  // 1, 0).
  player->character->transform().SetPosition({2, 0, 0});
  const Ref<PoseCopier> bag =
      Spawn<PoseCopier>("Bag", [&](PoseCopier& copier) { copier.character = player; });
  const Ref<Transform> source = Marker({0, 0, 4});
  source->SetRotation(Euler({0, 90, 0}));
  const Ref<Transform> moved = Marker({9, 9, 9});
  Spawn<TransformCopier>("Copier", [&](TransformCopier& copier) {
    copier.moved = moved;
    copier.source = source;
  });
  Step();
  EXPECT_EQ(bag->transform().parent(), player->anchors[0]);
  EXPECT_THAT(bag->transform().position(), IsAt(2, 1, 0));
  // The moved object becomes a child of the source and takes its position, but keeps its own
  // rotation in the world: it still faces z although the source is turned by 90 degrees.
  EXPECT_EQ(moved->parent(), source);
  EXPECT_THAT(moved->position(), IsAt(0, 0, 4));
  EXPECT_THAT(moved->forward(), IsAt(0, 0, 1)) << "rotation not copied";
}

TEST_F(FollowersTest, DetachedFollowerBReturnsToItsParentsWorldPoseAndIgnoresAnEarlyReattach) {
  const Ref<Transform> parent = Marker({0, 0, 0}, "Cart");
  const Ref<DetachedFollowerB> box = Spawn<DetachedFollowerB>("Box", [&](DetachedFollowerB& follower) {
    follower.transform().SetParent(parent);
    follower.transform().localPosition = {0, 1, 0};
  });
  int later = 0;
  const auto count = [&later] { ++later; };
  // An event listener here is an object with a member function, so this small behaviour stands
  // between the bus and the lambda that counts.
  struct Counter : Behaviour {
    std::function<void()> call;
    void Count() { call(); }
  };
  const Ref<Counter> counter = Spawn<Counter>("Counter", [&](Counter& c) { c.call = count; });
  EventBus<OnSecondChoice>::AddListener({counter.Get(), &Counter::Count});
  Step();

  // The return comes before any detach, so there is no stored parent. The box must log that and
  // stay where it is, without keeping the event from the counter.
  EventBus<OnSecondChoice>::Raise();
  EXPECT_EQ(box->transform().parent(), parent);
  EXPECT_EQ(log.Count("Box has no parent to go back to"), 1);
  EXPECT_EQ(later, 1) << "the raise went on";

  EventBus<OnFirstChoice>::Raise();
  EXPECT_FALSE(box->transform().parent());
  parent->SetPosition({3, 0, 0});
  parent->SetRotation(Euler({0, 90, 0}));
  EventBus<OnSecondChoice>::Raise();
  EXPECT_EQ(box->transform().parent(), parent);
  // The box goes to the parent's own pose as it is now. Its former local offset of (0, 1, 0) is
  // not applied, otherwise y would be 1.
  EXPECT_THAT(box->transform().position(), IsAt(3, 0, 0));
  EXPECT_THAT(box->transform().forward(), IsAt(1, 0, 0));

  box->SetEnabled(false);
  EventBus<OnFirstChoice>::Raise();
  EXPECT_EQ(box->transform().parent(), parent) << "not listening while disabled";
}

TEST_F(FollowersTest, ParentRestorePutsTheObjectBackAtItsLocalPose) {
  const Ref<Transform> parent = Marker({5, 0, 0}, "Hook");
  const Ref<Transform> coat = Marker({6, 1, 0}, "Coat");
  // At this point the coat is at (1, 1, 0) relative to the hook. That local pose comes back, so
  // after the hook has moved to x = 10 the coat is at 11, wherever it was while detached.
  coat->SetParent(parent);
  const Ref<ParentRestore> restore =
      Spawn<ParentRestore>("Restore", [&](ParentRestore& r) { r.target = &coat->gameObject(); });
  Step();
  restore->Detach();
  EXPECT_FALSE(coat->parent());
  coat->SetPosition({0, 0, 0});
  parent->SetPosition({10, 0, 0});
  restore->Restore();
  EXPECT_EQ(coat->parent(), parent);
  EXPECT_THAT(coat->position(), IsAt(11, 1, 0));
}

TEST_F(FollowersTest, PositionRecorderLeavesItsTargetWhereItWas) {
  const Ref<Transform> target = Marker({1, 2, 3});
  const Ref<PositionRecorder> recorder =
      Spawn<PositionRecorder>("Recorder", [&](PositionRecorder& r) { r.target = target; });
  recorder->Refresh();
  EXPECT_THAT(target->position(), IsAt(1, 2, 3));
}

TEST_F(FollowersTest, PoseFollowersTakeTheCharacterOrTheTarget) {
  player->character->transform().SetPosition({4, 0, 0});
  player->character->transform().SetRotation(Euler({0, 90, 0}));
  // The target is the Player object, which stays at the origin, yet the shadow must end up at
  // Body's pose. The light gets no target and has to find the player by itself.
  const Ref<TargetPoseFollower> shadow =
      Spawn<TargetPoseFollower>("Shadow", [&](TargetPoseFollower& f) { f.target = &player->transform(); });
  const Ref<PlayerPositionFollower> light = Spawn<PlayerPositionFollower>("Light");
  Step();
  EXPECT_THAT(shadow->transform().position(), IsAt(4, 0, 0));
  EXPECT_THAT(shadow->transform().forward(), IsAt(1, 0, 0));
  EXPECT_THAT(light->transform().position(), IsAt(4, 0, 0));

  const Ref<Transform> post = Marker({0, 0, 7});
  shadow->target = post;
  light->target = post;
  Step();
  EXPECT_THAT(shadow->transform().position(), IsAt(0, 0, 7));
  // The shadow is switched off before its target is destroyed, so the light is the one that goes
  // on without a target and falls back to the player.
  shadow->SetEnabled(false);
  DestroyImmediate(&post->gameObject());
  Step();
  EXPECT_THAT(light->transform().position(), IsAt(4, 0, 0)) << "found the player again";
}

TEST_F(FollowersTest, SmallFollowersCopyMirrorSmoothAndSnap) {
  const Ref<Transform> source = Marker({2, 0, 0});
  const Ref<Transform> moved = Marker({0, 0, 0});
  const Ref<Transform> smoothed = Marker({0, 0, 0});
  const Ref<Transform> mirrored = Marker({0, 0, 0});
  GameObject::Create("Floor")->AddComponent<BoxCollider>()->size = {10, 1, 10};
  Spawn<PositionCopier>("Copier", [&](PositionCopier& c) {
    c.moved = moved;
    c.source = source;
  });
  Spawn<SmoothFollower>("Smooth", [&](SmoothFollower& c) {
    c.moved = smoothed;
    c.target = source;
    // A rate of 32 times a frame of 1/64 s covers half the distance in a frame: from 0 towards 2
    // that is 1, then 1.5.
    c.followRate = 32;
  });
  // Works the other way round from the copier: the component's own position is written to its
  // target.
  Spawn<PositionMirror>("Mirror", [&](PositionMirror& c) {
    c.target = &mirrored->gameObject();
    c.transform().SetPosition({0, 3, 0});
  });
  const Ref<GroundSnap> snap = Spawn<GroundSnap>("Snap", [&](GroundSnap& c) {
    // The floor's top is at 0.5, which is 3.5 below this origin and within reach. From the later
    // height of 9 it is 8.5 below and out of reach, and then the snapped object stays at its last
    // place.
    c.origin = Marker({1, 4, 1});
    c.groundMask = LayerMask::All();
  });
  // A child of the source that must not turn with it: after the 45 degrees it still faces z.
  const Ref<RotationRestorer> keeper =
      Spawn<RotationRestorer>("Keeper", [&](RotationRestorer& k) { k.transform().SetParent(source); });
  Step();
  source->SetRotation(Euler({0, 45, 0}));
  Step();
  EXPECT_THAT(moved->position(), IsAt(2, 0, 0));
  EXPECT_EQ(moved->rotation(), source->rotation());
  EXPECT_THAT(smoothed->position(), IsAt(1.5f, 0, 0)) << "half, then half of the rest";
  EXPECT_THAT(mirrored->position(), IsAt(0, 3, 0));
  EXPECT_THAT(snap->transform().position(), IsAt(1, 0.5f, 1));
  EXPECT_THAT(keeper->transform().forward(), IsAt(0, 0, 1));
  snap->origin->SetPosition({1, 9, 1});
  Step();
  EXPECT_THAT(snap->transform().position(), IsAt(1, 0.5f, 1)) << "no ground within reach";
}

TEST_F(FollowersTest, JointParentConnectorTakesTheParentsBody) {
  const Ref<Rigidbody> body = GameObject::Create("Door")->AddComponent<Rigidbody>();
  const Ref<HingeJoint> hinge = GameObject::Create("Hinge")->AddComponent<HingeJoint>();
  hinge->transform().SetParent(&body->transform());
  hinge->gameObject().AddComponent<JointParentConnector>();
  const Ref<FixedJoint> loose = GameObject::Create("Loose")->AddComponent<FixedJoint>();
  // Set beforehand to show that a joint without a parent loses the connection it had, instead of
  // keeping it.
  loose->connectedBody = body;
  loose->gameObject().AddComponent<JointParentConnector>();
  Step();
  EXPECT_EQ(hinge->connectedBody, body);
  EXPECT_FALSE(loose->connectedBody);
}

TEST_F(FollowersTest, DetachedParentFollowerFollowsItsFormerParentsPositionOnly) {
  const Ref<Transform> parent = Marker({0, 0, 0}, "Balloon");
  // Both objects leave the parent in the first Step. The string must remember the parent across
  // that, since it follows its position afterwards, but a turn of the parent no longer reaches it.
  const Ref<DetachedParentFollower> string = Spawn<DetachedParentFollower>(
      "String", [&](DetachedParentFollower& f) { f.transform().SetParent(parent); });
  const Ref<DetachOnStart> detacher = Spawn<DetachOnStart>("Detacher", [&](DetachOnStart& d) {
    d.target = &Marker({}, "Child")->gameObject();
    d.target->transform().SetParent(parent);
  });
  Step();
  EXPECT_FALSE(string->transform().parent());
  EXPECT_FALSE(detacher->target->transform().parent());
  parent->SetPosition({1, 2, 3});
  parent->SetRotation(Euler({0, 90, 0}));
  Step();
  EXPECT_THAT(string->transform().position(), IsAt(1, 2, 3));
  EXPECT_THAT(string->transform().forward(), IsAt(0, 0, 1));
}

}  // namespace
