/*
 * Registers a set of small scene components with the engine and implements those that do some
 * work. The components with an `Apply` run it once from `Start` and also offer it as a named
 * operation, so it can run again later. The two renamers instead look at `RenameArmed` in every
 * `Update`, make one pass when it is set, and clear it. The two `Instance` functions hand out a
 * shared object from a run-long slot and fill that slot on demand.
 */
#include "scene/utility_components.h"

#include "engine/audio/audio.h"
#include "scene/config.h"

namespace {

// Nothing names these constants again: constructing them is what registers the types, so one that
// looks unused still has an effect.
const engine::Register<FlagPairHolder> registerFlagPairHolder{
    "Two flags that animations and scene data set, and operations that clear them."};
const engine::Register<PairedFlagInverter> registerPairedFlagInverter{
    "Writes the opposite of `Flag` into the first serialised flag of each target."};
const engine::Register<StaticFlagSetter> registerStaticFlagSetter{
    "Sets a run-long flag of its own, which nothing reads."};
const engine::Register<HeldReference> registerHeldReference{
    "What `ComponentValueCopier` adds: a component that only holds a reference."};
const engine::Register<ComponentValueCopier> registerComponentValueCopier{
    "Adds a `HeldReference` to `Target` at every call, with `Value` in its first reference field."};
const engine::Register<PersistentSingletonHolder> registerPersistentSingletonHolder{
    "Kept across scene loads; the last one to wake is the instance."};
const engine::Register<PersistentHelper> registerPersistentHelper{
    "The helper that `PersistentHelperFactory` makes."};
const engine::Register<PersistentHelperFactory> registerPersistentHelperFactory{
    "Makes the one persistent helper object when none exists."};
const engine::Register<ObjectRenamer> registerObjectRenamer{
    "Once armed, renames each target after its audio event's path, less a prefix."};
const engine::Register<ChildRenamer> registerChildRenamer{
    "Once armed, appends `NameSuffix` to every active object under `RenameRoot`, itself included."};
const engine::Register<EmptyBehaviourA> registerEmptyBehaviourA{"A marker component without behaviour."};
const engine::Register<EmptyBehaviourB> registerEmptyBehaviourB{"A marker component without behaviour."};
const engine::Register<EmptyBehaviourC> registerEmptyBehaviourC{"A marker component without behaviour."};
const engine::Register<EmptyBehaviourE> registerEmptyBehaviourE{"A marker component without behaviour."};
const engine::Register<EmptyBehaviourF> registerEmptyBehaviourF{"A marker component without behaviour."};
const engine::Register<EmptyBehaviourG> registerEmptyBehaviourG{"A marker component without behaviour."};
const engine::Register<EmptyBehaviourH> registerEmptyBehaviourH{"A marker component without behaviour."};
const engine::Register<SerializedRecordA> registerSerializedRecordA{
    "Plain records: assets of game data with no fields that anything reads."};
const engine::Register<SerializedRecordB> registerSerializedRecordB{
    "A plain record: an asset with no fields that anything reads."};

}  // namespace

void FlagPairHolder::Describe(engine::TypeInfo& type) {
  // The string is independent of the member's name, so renaming the member in C++ leaves the
  // described name as it was.
  type.Field("FlagA", &FlagPairHolder::FlagA);
  type.Field("FlagB", &FlagPairHolder::FlagB);
  type.Operation("ClearBoth", &FlagPairHolder::ClearBoth);
  type.Operation("ClearA", &FlagPairHolder::ClearA);
  type.Operation("ClearB", &FlagPairHolder::ClearB);
}

void FlagPairHolder::ClearBoth() {
  FlagA = false;
  FlagB = false;
}

void FlagPairHolder::ClearA() {
  FlagA = false;
}

void FlagPairHolder::ClearB() {
  FlagB = false;
}

void PairedFlagInverter::Describe(engine::TypeInfo& type) {
  type.Field("FirstTarget", &PairedFlagInverter::FirstTarget);
  type.Field("SecondTarget", &PairedFlagInverter::SecondTarget);
  type.Field("Flag", &PairedFlagInverter::Flag);
  type.Operation("Apply", &PairedFlagInverter::Apply);
}

// The value comes from `Flag` and not from what the target holds, so a second call writes the same
// result again instead of toggling. With `Flag` true, both targets end up false.
void PairedFlagInverter::Apply() {
  for (const auto& target : {FirstTarget, SecondTarget}) {
    // A null result skips this target only; the second is still written when the first yields no
    // flag.
    if (bool* flag = FirstFlagOf(*this, target, targetWithoutFlag_)) *flag = !Flag;
  }
}

void StaticFlagSetter::Describe(engine::TypeInfo& type) {
  type.Operation("Apply", &StaticFlagSetter::Apply);
}

// `flag` refers to storage shared by every instance of the component, and nothing here sets it
// back to false.
void StaticFlagSetter::Apply() {
  flag = true;
}

void HeldReference::Describe(engine::TypeInfo& type) {
  type.Field("Value", &HeldReference::Value);
}

void ComponentValueCopier::Describe(engine::TypeInfo& type) {
  type.Field("Target", &ComponentValueCopier::Target);
  type.Field("Value", &ComponentValueCopier::Value);
  type.Operation("Apply", &ComponentValueCopier::Apply);
}

// Calls add up: `Start` adds one component, and running the operation once afterwards leaves
// `Target` with two. `Target` has to be assigned before `Start`, because it is used straight away.
void ComponentValueCopier::Apply() {
  Target->AddComponent<HeldReference>([this](HeldReference& added) {
    // The fixed type's first field is a reference to any object, so it always holds the value.
    engine::SetFirstReferenceOf(added, Value);
  });
}

void PersistentSingletonHolder::Describe(engine::TypeInfo&) {}

// Searches by name only while the slot is empty, and keeps what it finds for later calls. The
// result is empty when no object has the name, or when that object carries no holder; the next
// call then searches again.
engine::Ref<PersistentSingletonHolder> PersistentSingletonHolder::Instance() {
  if (!instance_) {
    if (const auto object = engine::GameObject::Find(config::kPersistentSingletonObjectName)) {
      instance_ = object->GetComponent<PersistentSingletonHolder>();
    }
  }
  return instance_;
}

void PersistentSingletonHolder::Awake() {
  gameObject().KeepAcrossSceneLoads();
  // Replaces any earlier holder without destroying it, so `Instance` answers with the newest from
  // here on.
  instance_ = this;
}

void PersistentSingletonHolder::OnDestroy() {
  // After this, the next `Instance` call goes back to the search by name, until another holder
  // wakes.
  instance_ = {};
}

void PersistentHelper::Describe(engine::TypeInfo&) {}

void PersistentHelperFactory::Describe(engine::TypeInfo&) {}

// Unlike `PersistentSingletonHolder::Instance`, this does not look for an existing object by name:
// an empty slot leads straight to a new object, and the slot alone prevents a second one.
engine::Ref<PersistentHelper> PersistentHelperFactory::Instance() {
  if (!instance_) {
    instance_ = engine::GameObject::Create(std::string(config::kPersistentHelperObjectName))
                    ->AddComponent<PersistentHelper>();
  }
  return instance_;
}

void ObjectRenamer::Describe(engine::TypeInfo& type) {
  type.Field("RenameTargets", &ObjectRenamer::RenameTargets);
  type.Field("RenameArmed", &ObjectRenamer::RenameArmed);
  type.Field("SkipCount", &ObjectRenamer::SkipCount);
}

void ObjectRenamer::Update() {
  if (!RenameArmed) return;
  // One faulty target must not keep the others from being renamed, nor the renamer armed.
  for (const auto& target : RenameTargets) Guard(this, [&] { Rename(*target); });
  // Cleared after the whole list, so one arming gives one pass; left set, the pass and its log
  // lines would repeat every frame.
  RenameArmed = false;
}

// With the default `SkipCount` of 10, the path "event:/ui/click" loses "event:/ui/" and the object
// is named "click". The path is only read, so the emitter keeps its full event path.
void ObjectRenamer::Rename(engine::GameObject& target) const {
  const auto emitter = target.GetComponent<engine::audio::EventEmitter>();
  if (!emitter) {
    engine::Log::Error("{} {} {}: it has no EventEmitter", ToString(), config::kRenameSkipLine,
                       target.name());
    return;
  }
  const std::string& path = emitter->eventPath;
  // A negative count is refused before the cast can turn it into a huge unsigned number. A path of
  // exactly `SkipCount` characters passes, since `substr` accepts a start equal to the size, and
  // yields an empty name.
  if (SkipCount < 0 || path.size() < static_cast<std::size_t>(SkipCount)) {
    engine::Log::Error("{} {} {}: its path \"{}\" is shorter than {} characters", ToString(),
                       config::kRenameSkipLine, target.name(), path, SkipCount);
    return;
  }
  std::string shortened = path.substr(static_cast<std::size_t>(SkipCount));
  engine::Log::Info("{}", emitter->ToString());
  engine::Log::Info("{}", shortened);
  // Comes after the log line because the move gives the string away.
  target.SetName(std::move(shortened));
}

void ChildRenamer::Describe(engine::TypeInfo& type) {
  type.Field("RenameArmed", &ChildRenamer::RenameArmed);
  type.Field("RenameRoot", &ChildRenamer::RenameRoot);
  type.Field("NameSuffix", &ChildRenamer::NameSuffix);
}

void ChildRenamer::Update() {
  if (!RenameArmed) return;
  // Objects that are inactive during this pass keep their names, and activating them later does
  // not rename them.
  for (engine::GameObject* object : RenameRoot->Hierarchy(engine::Inactive::Skip)) {
    // The suffix goes onto the current name, so passes accumulate: with "_b", "Lamp" becomes
    // "Lamp_b", and arming again makes it "Lamp_b_b".
    object->SetName(object->name() + NameSuffix);
  }
  // Without this the names would grow by one suffix every frame.
  RenameArmed = false;
}
