/*
 * Checks the lookup of a component's first described field, as a flag or as a reference. Order in
 * Describe decides, so Switch and Pointer describe the same two kinds of field in opposite order.
 * Callers can read and write such a field without knowing the component's class.
 */
#include "engine/data/type_registry.h"
#include "engine/rendering/renderer.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class Switch : public Behaviour {
 public:
  static void Describe(TypeInfo& type) {
    type.Field("on", &Switch::on);
    type.Field("other", &Switch::other);
  }
  bool on = false;
  Ref<Renderer> other;
};

class Pointer : public Behaviour {
 public:
  static void Describe(TypeInfo& type) {
    type.Field("renderer", &Pointer::renderer);
    type.Field("on", &Pointer::on);
  }
  Ref<Renderer> renderer;
  bool on = false;
};

// Left unregistered on purpose: without a description there is no first field to find.
class Bare : public Behaviour {};

const Register<Switch> registerSwitch{"A component whose first field is a flag."};
const Register<Pointer> registerPointer{"A component whose first field is a reference."};

using FirstField = WorldTest;

TEST_F(FirstField, IsFoundByDeclarationOrderAndOnlyOfItsKind) {
  const auto object = GameObject::Create("Holder");
  const auto flagFirst = object->AddComponent<Switch>();
  const auto referenceFirst = object->AddComponent<Pointer>();
  const auto bare = object->AddComponent<Bare>();
  const auto renderer = object->AddComponent<Renderer>();

  // The result points into the component itself, so writing through it changes the live flag.
  ASSERT_EQ(FirstFieldOf<bool>(*flagFirst), &flagFirst->on);
  EXPECT_EQ(FirstFieldOf<bool>(*referenceFirst), nullptr) << "its flag is not the first field";
  EXPECT_EQ(FirstFieldOf<bool>(*bare), nullptr) << "not registered";
  EXPECT_FALSE(FirstReferenceOf(*flagFirst));

  // An optional that holds an empty reference means the field exists but is unset. No value at
  // all, as for flagFirst, means the first field is no reference.
  EXPECT_EQ(FirstReferenceOf(*referenceFirst), std::optional(Ref<Object>()));
  EXPECT_TRUE(SetFirstReferenceOf(*referenceFirst, renderer));
  EXPECT_EQ(referenceFirst->renderer, renderer);
  EXPECT_EQ(FirstReferenceOf(*referenceFirst), std::optional(Ref<Object>(renderer)));
  EXPECT_FALSE(SetFirstReferenceOf(*referenceFirst, object)) << "a game object is no renderer";
  EXPECT_EQ(referenceFirst->renderer, renderer);
  // Refused although Switch has a matching Renderer field, because that field comes second.
  EXPECT_FALSE(SetFirstReferenceOf(*flagFirst, renderer));
  DestroyImmediate(renderer);
  // Destroying the target empties the reference but not the optional: the field is still there.
  EXPECT_EQ(FirstReferenceOf(*referenceFirst)->Get(), nullptr);
}

}  // namespace
