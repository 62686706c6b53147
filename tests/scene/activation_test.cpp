/*
 * Runs the small components that show, hide, delay, swap or destroy scene objects, and checks the
 * state of their targets after a given number of frames. The usual course is to create the
 * targets, spawn the component with its fields filled in by a callback, and then step time. Some
 * tests set shared state first, such as the text language, the layer names or the random seed,
 * since the component reads it when it acts. Delays are compared with a tolerance of two frames,
 * because a wait ends on a frame boundary.
 */
#include "scene/activation.h"

#include "core/persistence/game_settings.h"
#include "engine/maths/random.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using Activation = WorldTest;

// Starts the object hidden, so that a later activation can be told from the initial state.
Ref<GameObject> Inactive(std::string name) {
  const auto object = GameObject::Create(std::move(name));
  object->SetActive(false);
  return object;
}

TEST_F(Activation, TheLanguageSwitchShowsTheCzechOrPolishVariantOnly) {
  struct Case {
    std::int32_t language;
    bool defaultShown, czechShown, polishShown;
  };
  // Only 4 and 11 pick a variant and hide the default. Zero, a negative number and 5, right next
  // to 4, fall back to the default object.
  for (const Case c :
       {Case{4, false, true, false}, Case{11, false, false, true}, Case{1, true, false, false},
        Case{0, true, false, false}, Case{5, true, false, false}, Case{-3, true, false, false}}) {
    GameSettings::textLanguage = c.language;
    const auto defaultObject = GameObject::Create("Sign");
    const auto czech = Inactive("SignCzech");
    const auto polish = Inactive("SignPolish");
    Spawn<LanguageObjectSwitch>("Switch", [&](LanguageObjectSwitch& s) {
      s.DefaultObject = defaultObject;
      s.CzechObject = czech;
      s.PolishObject = polish;
    });
    Step();
    EXPECT_EQ(defaultObject->activeSelf(), c.defaultShown) << c.language;
    EXPECT_EQ(czech->activeSelf(), c.czechShown) << c.language;
    EXPECT_EQ(polish->activeSelf(), c.polishShown) << c.language;
  }
}

TEST_F(Activation, AnUnknownLayerNameKeepsTheLayerAndIsLogged) {
  // A layer's number is its place in this list, so "Ground" is 1.
  Layers::names = {"Default", "Ground"};
  const auto known = Spawn<LayerByName>("Known", [](LayerByName& l) { l.LayerName = "Ground"; });
  const auto unknown = Spawn<LayerByName>("Unknown", [](LayerByName& l) { l.LayerName = "Sky"; });
  // Layer 1 differs from the default 0, so a failed lookup that reset the layer would show.
  unknown->gameObject().SetLayer(1);
  Step();
  EXPECT_EQ(known->gameObject().layer(), 1);
  EXPECT_EQ(unknown->gameObject().layer(), 1);
  EXPECT_EQ(log.Count("there is no layer named \"Sky\""), 1);
}

TEST_F(Activation, RandomDelaysAreDrawnPerEntryInOrderAndRunSideBySide) {
  // Draws the two delays the component is going to draw, then seeds again so that it gets the same
  // ones. The bounds must be in the same order here as in its fields, and no other draw may come
  // between the seeding and the component's own.
  Random::Seed(7);
  const float first = Random::Range(0.5f, 0.1f);
  const float second = Random::Range(0.5f, 0.1f);
  Random::Seed(7);
  const std::vector<Ref<GameObject>> lamps = {Inactive("Lamp1"), Inactive("Lamp2")};
  Spawn<RandomDelayActivator>("Lamps", [&](RandomDelayActivator& a) {
    a.Targets = lamps;
    a.MinDelay = 0.5f;  // Either order of the bounds will do.
    a.MaxDelay = 0.1f;
  });
  Step();
  EXPECT_EQ(log.Count("activates its entry after"), 2);
  // Which lamp comes first depends on the seed, so the test waits for either and then compares the
  // draws.
  ASSERT_TRUE(StepUntil([&] { return lamps[0]->activeSelf() || lamps[1]->activeSelf(); }));
  const float firstShown = Time::time();
  EXPECT_NEAR(firstShown, std::min(first, second), 2 * kFrameTime);
  EXPECT_EQ(lamps[0]->activeSelf(), first <= second);
  ASSERT_TRUE(StepUntil([&] { return lamps[0]->activeSelf() && lamps[1]->activeSelf(); }));
  // The larger delay, not the sum: with draws of 0.2 and 0.4 s the second lamp shows at 0.4 s,
  // while waits run one after the other would give 0.6 s.
  EXPECT_NEAR(Time::time(), std::max(first, second), 2 * kFrameTime);
}

TEST_F(Activation, AZeroDelayActsInTheNextFrameAndDeactivatingTheHolderEndsItsWaits) {
  const auto now = Inactive("Now");
  Spawn<RandomDelayActivator>("Zero", [&](RandomDelayActivator& a) {
    a.Targets = {now};
    a.MaxDelay = 0;
  });
  const auto later = Inactive("Later");
  const auto holder = Spawn<DelayedActivator>("Holder", [&](DelayedActivator& a) {
    a.Target = later;
    a.Delay = 0.25f;
  });
  Step();
  // Even a zero delay waits one frame, so the first step leaves the object hidden and the second
  // shows it.
  EXPECT_FALSE(now->activeSelf());
  Step();
  EXPECT_TRUE(now->activeSelf());
  // Switching the holder off ends its wait, and switching it on again does not start a new one:
  // after 1 s, four times the delay, the target is still hidden.
  holder->gameObject().SetActive(false);
  holder->gameObject().SetActive(true);
  StepSeconds(1);
  EXPECT_FALSE(later->activeSelf());
}

TEST_F(Activation, HideAllStopsEveryPendingShowAndTwoShowsBothAct) {
  const auto content = GameObject::Create("Picture");
  // Makes the kinds of entry the group tells apart: with content and with the content unset. The
  // bare object further down has no GroupEntryContent at all.
  const auto entry = [&](std::string name, bool withContent) {
    const auto object = Inactive(std::move(name));
    object->AddComponent<GroupEntryContent>([&](GroupEntryContent& c) {
      if (withContent) c.Content = content;
    });
    return object;
  };
  const auto full = entry("Full", true);
  const auto empty = entry("Empty", false);
  const auto bare = Inactive("Bare");
  const auto group = Spawn<DelayedGroupDeactivator>("Group", [&](DelayedGroupDeactivator& g) {
    g.Targets = {full, empty, bare};
  });
  Step();
  group->ShowDelayed();
  StepSeconds(0.1f);
  group->ShowDelayed();
  // Two shows are pending here, started 0.1 s apart, and one call has to stop both.
  group->HideAll();
  StepSeconds(1);
  EXPECT_FALSE(full->activeSelf());

  group->ShowDelayed();
  StepSeconds(0.1f);
  group->ShowDelayed();
  // Now 0.35 s after the first show and 0.25 s after the second, so only the first has acted. Once
  // the entry is hidden by hand, the second brings it back within the next 0.1 s.
  StepSeconds(0.25f);
  EXPECT_TRUE(full->activeSelf());
  full->SetActive(false);
  StepSeconds(0.1f);
  EXPECT_TRUE(full->activeSelf()) << "the second show acts too";
  EXPECT_FALSE(empty->activeSelf());
  EXPECT_FALSE(bare->activeSelf());
  // Logged once although two shows acted, and for the bare object only; an entry whose content is
  // unset is skipped without this line.
  EXPECT_EQ(log.Count("for it has no GroupEntryContent"), 1);
}

TEST_F(Activation, TheBlinkClampsItsDelayAndShowsInEveryFrameAtZero) {
  struct Case {
    float showDelay;
    float hiddenFor;
  };
  // The last case asks for 5000 s and is held to 1000 s.
  for (const Case c : {Case{0, 0}, Case{1.5f, 1.5f}, Case{5000, 1000}}) {
    const auto renderer = GameObject::Create("Lamp")->AddComponent<Renderer>();
    const auto blink = Spawn<RendererBlink>("Blink", [&](RendererBlink& b) {
      b.ShowDelay = c.showDelay;
      b.Renderers = {renderer};
    });
    const float start = Time::time();
    Step();
    if (c.hiddenFor > 0) {
      EXPECT_FALSE(renderer->enabled());
      // The limit leaves room for the clamped 1000 s, but a wait of the full 5000 s would run into
      // it.
      EXPECT_TRUE(StepUntil([&] { return renderer->enabled(); }, 2000));
    }
    EXPECT_TRUE(renderer->enabled()) << c.showDelay;
    // The step itself takes a frame, so the zero case is measured against one frame rather than 0.
    EXPECT_NEAR(Time::time() - start, std::max(c.hiddenFor, kFrameTime), 2 * kFrameTime) << c.showDelay;
    // Once the delay is over the component enables the renderer again in each frame, so switching
    // it off by hand lasts only until the next step.
    renderer->SetEnabled(false);
    Step();
    EXPECT_TRUE(renderer->enabled());
    // Otherwise this blink would keep running during the next case.
    blink->gameObject().SetActive(false);
  }
}

TEST_F(Activation, SettersSwapsAndTogglesActOnTheirTargets) {
  const auto target = GameObject::Create("Target");
  const auto setter = Spawn<ActiveStateSetter>("Setter", [&](ActiveStateSetter& s) {
    s.Target = target;
    s.State = false;
  });
  Step();
  EXPECT_FALSE(target->activeSelf());
  // Applies the opposite of State, so false makes the target active. The swap below relies on
  // that: its target must be visible for the hiding to show.
  setter->ApplyInverse();
  EXPECT_TRUE(target->activeSelf());

  const auto shown = Inactive("Shown");
  Spawn<ObjectSwap>("Swap", [&](ObjectSwap& s) {
    s.ShowObject = shown;
    s.HideObject = target;
  });
  const auto behaviour = GameObject::Create("Lamp")->AddComponent<Renderer>();
  Spawn<BehaviourListToggle>("Toggle", [&](BehaviourListToggle& t) {
    t.EnableState = false;
    // The unset first entry must be passed over without keeping the list from reaching the
    // renderer after it.
    t.Behaviours = {{}, behaviour};
  });
  const auto doomed = GameObject::Create("Doomed");
  Spawn<DestroyTargets>("Destroyer", [&](DestroyTargets& d) { d.Targets = {doomed}; });
  Step();
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(target->activeSelf());
  EXPECT_FALSE(behaviour->enabled());
  // A reference to a destroyed object tests as false.
  EXPECT_FALSE(doomed);
}

TEST_F(Activation, AnUnsetReferenceIsTheEnginesCheckedError) {
  Spawn<ObjectActivator>("Activator");
  Step();
  const auto errors = TakeUnhandledErrors();
  ASSERT_EQ(errors.size(), 1u);
  // The message names both the object and the component, which is what leads to the unset field in
  // a scene.
  EXPECT_THAT(errors[0], testing::HasSubstr("Activator (ObjectActivator)"));
}

}  // namespace
