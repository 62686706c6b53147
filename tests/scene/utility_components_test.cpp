/*
 * Checks small helper components that write flags, copy references, hold single instances or
 * rename objects. Each test spawns its components with fields set in the callback, lets a Step run
 * them, and in places calls Apply or sets RenameArmed again to see what a second run does. Log
 * counts grow through a test, so later expectations include earlier messages. Static state, such
 * as the singleton slot and the static flag, is checked before anything is spawned to fill it.
 */
#include "scene/utility_components.h"

#include "engine/audio/audio.h"
#include "scene/activation.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using Utility = WorldTest;

TEST_F(Utility, TheInverterWritesTheFirstFlagOfEachTargetOrLogsOneWithoutIt) {
  const auto holder = Spawn<FlagPairHolder>("Holder", [](FlagPairHolder& h) {
    h.FlagA = true;
    h.FlagB = true;
  });
  const auto toggle = Spawn<BehaviourListToggle>("Toggle");
  const auto inverter = Spawn<PairedFlagInverter>("Inverter", [&](PairedFlagInverter& i) {
    i.FirstTarget = holder;
    i.SecondTarget = toggle;
  });
  Step();
  // Flag is still at its default here and the targets receive its opposite, false. With Flag set
  // to false below, Apply writes true. FlagB is the second field and stays as it was.
  EXPECT_FALSE(holder->FlagA);
  EXPECT_TRUE(holder->FlagB);
  EXPECT_FALSE(toggle->EnableState);
  inverter->Flag = false;
  inverter->Apply();
  EXPECT_TRUE(holder->FlagA);

  // The activator's first field is an object reference, not a flag. Two calls to Apply must still
  // log only one line.
  inverter->SecondTarget =
      Spawn<ObjectActivator>("NoFlag", [&](ObjectActivator& a) { a.Target = &holder->gameObject(); });
  inverter->Apply();
  inverter->Apply();
  EXPECT_EQ(log.Count("has no flag as its first field"), 1);
}

TEST_F(Utility, FlagsAndCopies) {
  const auto holder = Spawn<FlagPairHolder>("Holder", [](FlagPairHolder& h) {
    h.FlagA = true;
    h.FlagB = true;
  });
  holder->ClearB();
  EXPECT_TRUE(holder->FlagA);
  EXPECT_FALSE(holder->FlagB);
  holder->ClearBoth();
  EXPECT_FALSE(holder->FlagA);

  EXPECT_FALSE(StaticFlagSetter::flag);
  Spawn<StaticFlagSetter>();
  const auto target = GameObject::Create("Target");
  const auto copier = Spawn<ComponentValueCopier>("Copier", [&](ComponentValueCopier& c) {
    c.Target = target;
    c.Value = holder;
  });
  Step();
  EXPECT_TRUE(StaticFlagSetter::flag);
  // The Step has already applied the copier once. Applying again adds a second HeldReference and
  // does not reuse the first, hence the size of 2.
  copier->Apply();
  const auto added = target->GetComponents<HeldReference>();
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[1]->Value, Ref<Object>(holder));
}

TEST_F(Utility, TheSingletonSlotHoldsTheLastToWakeAndFindsTheNamedObjectWhenEmpty) {
  EXPECT_FALSE(PersistentSingletonHolder::Instance());
  const auto first = Spawn<PersistentSingletonHolder>("PersistentSingleton");
  const auto second = Spawn<PersistentSingletonHolder>("Second");
  EXPECT_EQ(PersistentSingletonHolder::Instance(), second);
  DestroyImmediate(&first->gameObject());
  // Destroying any holder empties the slot, so Instance falls back to a search by name. Only the
  // destroyed object bore that name, so nothing is found, although Second is still alive.
  EXPECT_EQ(PersistentSingletonHolder::Instance(), Ref<PersistentSingletonHolder>{})
      << "emptied though it held the other; and the named object is gone";
  const auto named = Spawn<PersistentSingletonHolder>("Named");
  named->gameObject().SetName("PersistentSingleton");
  // Named took the slot when it woke. Destroying Second empties it again, and this time the search
  // finds the renamed object.
  DestroyImmediate(second);
  EXPECT_EQ(PersistentSingletonHolder::Instance(), named);

  const auto helper = PersistentHelperFactory::Instance();
  EXPECT_EQ(helper->gameObject().name(), "PersistentHelper");
  EXPECT_EQ(PersistentHelperFactory::Instance(), helper);
}

TEST_F(Utility, TheObjectRenamerSkipsFaultyTargetsAndDisarms) {
  const auto withPath = [](std::string name, std::string path) {
    const auto object = GameObject::Create(std::move(name));
    object->AddComponent<audio::EventEmitter>([&](audio::EventEmitter& e) {
      e.eventPath = std::move(path);
      e.playOnStart = false;
    });
    return object;
  };
  const auto good = withPath("Good", "event:/Sfx/Bell");
  const auto shortPath = withPath("Short", "event:/");
  const auto bare = GameObject::Create("Bare");
  const auto renamer = Spawn<ObjectRenamer>("Renamer", [&](ObjectRenamer& r) {
    r.RenameTargets = {shortPath, bare, good};
    r.RenameArmed = true;
  });
  Step();
  // The new name is the end of the event path, here from its last slash on. The path "event:/" is
  // too short to leave a name, and Bare has no emitter, so these two are logged.
  EXPECT_EQ(good->name(), "/Bell");
  EXPECT_EQ(shortPath->name(), "Short");
  EXPECT_FALSE(renamer->RenameArmed);
  EXPECT_EQ(log.Count("cannot rename"), 2);
  // A negative count makes all three targets fail, which raises the total from 2 to 5, and no name
  // changes.
  renamer->SkipCount = -1;
  renamer->RenameArmed = true;
  Step();
  EXPECT_EQ(good->name(), "/Bell");
  EXPECT_EQ(log.Count("cannot rename"), 5);
}

TEST_F(Utility, TheChildRenamerAppendsOncePerArmingToActiveObjectsOnly) {
  const auto root = GameObject::Create("Root");
  const auto child = GameObject::Create("Child", &root->transform());
  const auto hidden = GameObject::Create("Hidden", &root->transform());
  hidden->SetActive(false);
  const auto renamer = Spawn<ChildRenamer>("Renamer", [&](ChildRenamer& r) {
    r.RenameRoot = root;
    r.NameSuffix = "_x";
    r.RenameArmed = true;
  });
  // The second frame would append the suffix again if the first had not cleared the arming. Two
  // armings therefore give exactly two suffixes.
  Step(2);
  renamer->RenameArmed = true;
  Step(2);
  EXPECT_EQ(root->name(), "Root_x_x");
  EXPECT_EQ(child->name(), "Child_x_x");
  EXPECT_EQ(hidden->name(), "Hidden");
}

TEST_F(Utility, TheInertTypesAreKnownToGameData) {
  // Looks the types up by the names that game data uses, so renaming one without its registration
  // fails here.
  for (const char* name : {"EmptyBehaviourA", "EmptyBehaviourB", "EmptyBehaviourC", "EmptyBehaviourE",
                           "EmptyBehaviourF", "EmptyBehaviourG", "EmptyBehaviourH", "SerializedRecordA",
                           "SerializedRecordB", "PersistentHelperFactory"}) {
    EXPECT_NE(TypeInfo::Find(name), nullptr) << name;
  }
}

}  // namespace
