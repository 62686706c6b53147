#include "scene/activation.h"

#include "core/persistence/game_settings.h"
#include "core/persistence/text_language.h"
#include "engine/maths/random.h"

namespace {

const engine::Register<BehaviourListToggle> registerBehaviourListToggle;
const engine::Register<LanguageObjectSwitch> registerLanguageObjectSwitch;
const engine::Register<ActiveStateSetter> registerActiveStateSetter;
const engine::Register<ObjectActivator> registerObjectActivator;
const engine::Register<ObjectSwap> registerObjectSwap;
const engine::Register<LayerByName> registerLayerByName;
const engine::Register<DelayedActivator> registerDelayedActivator;
const engine::Register<RandomDelayActivator> registerRandomDelayActivator;
const engine::Register<GroupEntryContent> registerGroupEntryContent;
const engine::Register<DelayedGroupDeactivator> registerDelayedGroupDeactivator;
const engine::Register<RendererBlink> registerRendererBlink;
const engine::Register<DestroyTargets> registerDestroyTargets;
const engine::Register<DestroySelf> registerDestroySelf;

}  // namespace

void BehaviourListToggle::Describe(engine::TypeInfo& type) {
  type.Field("EnableState", &BehaviourListToggle::EnableState);
  type.Field("Behaviours", &BehaviourListToggle::Behaviours);
  type.Operation("Apply", &BehaviourListToggle::Apply);
}

void BehaviourListToggle::Apply() {
  for (const auto& behaviour : Behaviours) {
    if (behaviour) behaviour->SetEnabled(EnableState);
  }
}

void LanguageObjectSwitch::Describe(engine::TypeInfo& type) {
  type.Field("DefaultObject", &LanguageObjectSwitch::DefaultObject);
  type.Field("CzechObject", &LanguageObjectSwitch::CzechObject);
  type.Field("PolishObject", &LanguageObjectSwitch::PolishObject);
  type.Operation("Apply", &LanguageObjectSwitch::Apply);
}

void LanguageObjectSwitch::Apply() {
  const std::optional<TextLanguage> language = TextLanguageFromNumber(GameSettings::textLanguage);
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

void ObjectSwap::Apply() {
  ShowObject->SetActive(true);
  HideObject->SetActive(false);
}

void LayerByName::Describe(engine::TypeInfo& type) {
  type.Field("LayerName", &LayerByName::LayerName);
  type.Operation("Apply", &LayerByName::Apply);
}

void LayerByName::Apply() {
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
  co_await engine::Seconds(Delay);
  Target->SetActive(true);
}

void RandomDelayActivator::Describe(engine::TypeInfo& type) {
  type.Field("Targets", &RandomDelayActivator::Targets);
  type.Field("MinDelay", &RandomDelayActivator::MinDelay);
  type.Field("MaxDelay", &RandomDelayActivator::MaxDelay);
}

void RandomDelayActivator::Start() {
  for (std::size_t index = 0; index < Targets.size(); ++index) {
    const float delay = engine::Random::Range(MinDelay, MaxDelay);
    engine::Log::Info("{} activates its entry after {} s", ToString(), delay);
    StartCoroutine(ActivateAfter(Targets[index], delay));
  }
}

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

void DelayedGroupDeactivator::ShowDelayed() {
  StartCoroutine(ShowAfterDelay());
}

void DelayedGroupDeactivator::HideAll() {
  StopAllCoroutines();
  for (const auto& target : Targets) target->SetActive(false);
}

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
  for (const auto& renderer : Renderers) renderer->SetEnabled(false);
}

void RendererBlink::Update() {
  ShowDelay = engine::Clamp(ShowDelay - engine::Time::deltaTime(), 0, 1000);
  if (ShowDelay != 0) return;
  for (const auto& renderer : Renderers) renderer->SetEnabled(true);
}

void DestroyTargets::Describe(engine::TypeInfo& type) {
  type.Field("Targets", &DestroyTargets::Targets);
  type.Operation("Apply", &DestroyTargets::Apply);
}

void DestroyTargets::Apply() {
  for (const auto& target : Targets) engine::Destroy(&*target);
}

void DestroySelf::Describe(engine::TypeInfo& type) {
  type.Operation("Apply", &DestroySelf::Apply);
}

void DestroySelf::Apply() {
  engine::Destroy(&gameObject());
}
