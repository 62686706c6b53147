/*
 * Holds small scene components that mostly share one shape: Describe registers the fields and
 * operations, and Start runs Apply or begins a wait. The immediate ones act on their references in
 * a single pass and keep no state of their own. The delayed ones use coroutines, except
 * RendererBlink, which counts down in Update. DelayedGroupDeactivator does nothing until called,
 * and reads GroupEntryContent on its entries to decide which of them to show.
 */
#include "scene/activation.h"

#include "core/persistence/game_settings.h"
#include "core/persistence/text_language.h"
#include "engine/maths/random.h"

namespace {

const engine::Register<BehaviourListToggle> registerBehaviourListToggle{
    "Sets the enabled flag of every live entry."};
const engine::Register<LanguageObjectSwitch> registerLanguageObjectSwitch{
    "Shows the Czech or the Polish variant in place of the default one, by the text language."};
const engine::Register<ActiveStateSetter> registerActiveStateSetter{
    "Sets an object active or inactive, at start or when called."};
const engine::Register<ObjectActivator> registerObjectActivator{
    "Activates an object, at start or when called."};
const engine::Register<ObjectSwap> registerObjectSwap{"Activates one object, then deactivates the other."};
const engine::Register<LayerByName> registerLayerByName{
    "Puts its own object on the named layer; an unknown name keeps the layer and is logged."};
const engine::Register<DelayedActivator> registerDelayedActivator{
    "Activates its target `Delay` seconds after it starts."};
const engine::Register<RandomDelayActivator> registerRandomDelayActivator{
    "At start, activates every entry after a random wait of its own."};
const engine::Register<GroupEntryContent> registerGroupEntryContent{
    "What `DelayedGroupDeactivator` looks for on each of its entries."};
const engine::Register<DelayedGroupDeactivator> registerDelayedGroupDeactivator{
    "Shows the entries whose content is set after a delay, and hides them all on request."};
const engine::Register<RendererBlink> registerRendererBlink{
    "Hides its renderers at start and shows them, every frame, once `ShowDelay` has run down to 0."};
const engine::Register<DestroyTargets> registerDestroyTargets{
    "Destroys every entry at the end of the frame."};
const engine::Register<DestroySelf> registerDestroySelf{"Destroys its own object, at start or when called."};

}  // namespace

void BehaviourListToggle::Describe(engine::TypeInfo& type) {
  type.Field("EnableState", &BehaviourListToggle::EnableState);
  type.Field("Behaviours", &BehaviourListToggle::Behaviours);
  type.Operation("Apply", &BehaviourListToggle::Apply);
}

void BehaviourListToggle::Apply() {
  for (const auto& behaviour : Behaviours) {
    // Empty entries are skipped, so a list with gaps still applies to the rest.
    if (behaviour) behaviour->SetEnabled(EnableState);
  }
}

void LanguageObjectSwitch::Describe(engine::TypeInfo& type) {
  type.Field("DefaultObject", &LanguageObjectSwitch::DefaultObject);
  type.Field("CzechObject", &LanguageObjectSwitch::CzechObject);
  type.Field("PolishObject", &LanguageObjectSwitch::PolishObject);
  type.Operation("Apply", &LanguageObjectSwitch::Apply);
}

// Expects a scene where the default object is active and both variants are inactive, for it only
// hides the first and shows one of the others.
void LanguageObjectSwitch::Apply() {
  const std::optional<TextLanguage> language = TextLanguageFromNumber(GameSettings::textLanguage);
  // An empty optional differs from both values, so a number that stands for no language returns
  // here too, as does any language other than these two, and the default object stays.
  if (language != TextLanguage::kCzech && language != TextLanguage::kPolish) return;
  DefaultObject->SetActive(false);
  (language == TextLanguage::kCzech ? CzechObject : PolishObject)->SetActive(true);
}

void ActiveStateSetter::Describe(engine::TypeInfo& type) {
  type.Field("Target", &ActiveStateSetter::Target);
  type.Field("State", &ActiveStateSetter::State);
  type.Operation("Apply", &ActiveStateSetter::Apply);
  type.Operation("ApplyInverse", &ActiveStateSetter::ApplyInverse);
}

void ActiveStateSetter::Apply() {
  Target->SetActive(State);
}

// State itself does not change, so repeated calls give the same result: with State true, Apply
// always activates and this always deactivates.
void ActiveStateSetter::ApplyInverse() {
  Target->SetActive(!State);
}

void ObjectActivator::Describe(engine::TypeInfo& type) {
  type.Field("Target", &ObjectActivator::Target);
  type.Operation("Apply", &ObjectActivator::Apply);
}

void ObjectActivator::Apply() {
  Target->SetActive(true);
}

void ObjectSwap::Describe(engine::TypeInfo& type) {
  type.Field("ShowObject", &ObjectSwap::ShowObject);
  type.Field("HideObject", &ObjectSwap::HideObject);
  type.Operation("Apply", &ObjectSwap::Apply);
}

// Showing comes first, so the new object is already active when the old one goes, even if this
// component sits on the old one. If both fields hold the same object, it ends up inactive.
void ObjectSwap::Apply() {
  ShowObject->SetActive(true);
  HideObject->SetActive(false);
}

void LayerByName::Describe(engine::TypeInfo& type) {
  type.Field("LayerName", &LayerByName::LayerName);
  type.Operation("Apply", &LayerByName::Apply);
}

void LayerByName::Apply() {
  // The condition tests whether a layer was found, not its number, so layer 0 counts as found.
  if (const std::optional<int> layer = engine::Layers::Find(LayerName)) {
    gameObject().SetLayer(*layer);
  } else {
    engine::Log::Error("{} keeps its layer: there is no layer named \"{}\"", ToString(), LayerName);
  }
}

void DelayedActivator::Describe(engine::TypeInfo& type) {
  type.Field("Delay", &DelayedActivator::Delay);
  type.Field("Target", &DelayedActivator::Target);
}

void DelayedActivator::Start() {
  StartCoroutine(ActivateAfterDelay());
}

engine::Coroutine DelayedActivator::ActivateAfterDelay() {
  // Delay is read once, as the wait begins, and a later change to it has no effect on that wait.
  // Target is read only afterwards, so an object assigned in the meantime is the one activated.
  co_await engine::Seconds(Delay);
  Target->SetActive(true);
}

void RandomDelayActivator::Describe(engine::TypeInfo& type) {
  type.Field("Targets", &RandomDelayActivator::Targets);
  type.Field("MinDelay", &RandomDelayActivator::MinDelay);
  type.Field("MaxDelay", &RandomDelayActivator::MaxDelay);
}

// Starts one coroutine for each entry, all side by side, so entries need not appear in list order:
// with bounds 0 and 2, draws of 1.4, 0.3 and 0.9 show the second entry first and the first one
// last.
void RandomDelayActivator::Start() {
  for (std::size_t index = 0; index < Targets.size(); ++index) {
    const float delay = engine::Random::Range(MinDelay, MaxDelay);
    engine::Log::Info("{} activates its entry after {} s", ToString(), delay);
    StartCoroutine(ActivateAfter(Targets[index], delay));
  }
}

// Takes the reference by value, so the coroutine holds its own copy through the wait. A reference
// into Targets would dangle if the list were changed meanwhile.
engine::Coroutine RandomDelayActivator::ActivateAfter(engine::Ref<engine::GameObject> target, float delay) {
  co_await engine::Seconds(delay);
  target->SetActive(true);
}

void GroupEntryContent::Describe(engine::TypeInfo& type) {
  type.Field("Content", &GroupEntryContent::Content);
}

void DelayedGroupDeactivator::Describe(engine::TypeInfo& type) {
  type.Field("Delay", &DelayedGroupDeactivator::Delay);
  type.Field("Targets", &DelayedGroupDeactivator::Targets);
  type.Operation("ShowDelayed", &DelayedGroupDeactivator::ShowDelayed);
  type.Operation("HideAll", &DelayedGroupDeactivator::HideAll);
}

// Does not cancel earlier waits: with a Delay of 0.3, calls at 1.0 and 1.1 lead to passes at about
// 1.3 and 1.4, the second over entries already shown.
void DelayedGroupDeactivator::ShowDelayed() {
  StartCoroutine(ShowAfterDelay());
}

void DelayedGroupDeactivator::HideAll() {
  // Must come before the loop's effect can be relied on: a wait still running would show the
  // entries again. With ShowDelayed at 1.0, a Delay of 0.3 and this call at 1.2, nothing appears
  // at 1.3.
  StopAllCoroutines();
  for (const auto& target : Targets) target->SetActive(false);
}

// Entries are examined after the wait, so content set during it still counts. An entry that fails
// a check is left in its present state, not hidden, and the loop goes on to the next. The two
// kinds of failure have a ConfigurationFault each.
engine::Coroutine DelayedGroupDeactivator::ShowAfterDelay() {
  co_await engine::Seconds(Delay);
  for (const auto& target : Targets) {
    const auto content = target->GetComponent<GroupEntryContent>();
    if (!content) {
      missingContent_.Report(*this, "leaves an entry as it is, for it has no GroupEntryContent");
    } else if (FirstReferenceIsSet(*this, *content, contentWithoutReference_)) {
      target->SetActive(true);
    }
  }
}

void RendererBlink::Describe(engine::TypeInfo& type) {
  type.Field("ShowDelay", &RendererBlink::ShowDelay);
  type.Field("Renderers", &RendererBlink::Renderers);
}

void RendererBlink::Start() {
  // Unlike BehaviourListToggle, this expects every entry to be set.
  for (const auto& renderer : Renderers) renderer->SetEnabled(false);
}

void RendererBlink::Update() {
  // ShowDelay is itself the counter, so its starting value is used up. The clamp makes it land on
  // exactly 0, which the comparison below relies on: 0.010 left minus a frame of 0.016 gives 0,
  // not -0.006. It also cuts a longer delay to 1000 on the first frame.
  ShowDelay = engine::Clamp(ShowDelay - engine::Time::deltaTime(), 0, 1000);
  if (ShowDelay != 0) return;
  // Runs again on every later frame, so a renderer that something else disables is enabled at the
  // next Update.
  for (const auto& renderer : Renderers) renderer->SetEnabled(true);
}

void DestroyTargets::Describe(engine::TypeInfo& type) {
  type.Field("Targets", &DestroyTargets::Targets);
  type.Operation("Apply", &DestroyTargets::Apply);
}

void DestroyTargets::Apply() {
  // Destruction waits for the end of the frame, so the entries still exist while the loop runs and
  // for the rest of that frame.
  for (const auto& target : Targets) engine::Destroy(&*target);
}

void DestroySelf::Describe(engine::TypeInfo& type) {
  type.Operation("Apply", &DestroySelf::Apply);
}

void DestroySelf::Apply() {
  // Passes the game object, not this component, so everything else on the object goes with it.
  engine::Destroy(&gameObject());
}
