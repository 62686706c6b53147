/*
 * Spawns prefabs in several ways: at random, in turn on a timer, as a ring of links that pass
 * items along, or one at a time as a gallery. The cyclers keep an index between calls and bring it
 * into the list's range with `WrapIndex`, which needs a list that is not empty, so each method
 * checks for that first. The ring is built once in `Start`, and `Update` then relies on each link
 * having a `Next` and a `Carried`.
 */
#include "scene/spawners.h"

#include <cmath>

#include "engine/maths/random.h"
#include "scene/config.h"

namespace {

const engine::Register<RandomPrefabSpawner> registerRandomPrefabSpawner{
    "Spawns a random prefab of its list, never the last unless it is the only one, at its own position."};
const engine::Register<RandomListPicker> registerRandomListPicker{
    "Spawns any prefab of its list at its own position, unless its last copy still exists."};
const engine::Register<TimedPrefabCycler> registerTimedPrefabCycler{
    "While both gates are open, spawns its prefabs in turn at an interval."};
const engine::Register<ChainLink> registerChainLink{
    "A link of the chain, carrying an object towards the link before it."};
const engine::Register<ObjectChainSpawner> registerObjectChainSpawner{
    "Lays links in a ring at start and carries each item round from link to link."};
const engine::Register<PrefabGalleryCycler> registerPrefabGalleryCycler{
    "Shows one entry at a time at its anchor, with its title, description and counter."};

// A gate for which no flag is found counts as closed.
bool IsOpen(const engine::Object& holder, engine::Ref<engine::Component> gate, ConfigurationFault& fault) {
  const bool* flag = FirstFlagOf(holder, gate, fault);
  return flag && *flag;
}

}  // namespace

std::int32_t WrapIndex(std::int64_t index, std::size_t count) {
  const auto n = static_cast<std::int64_t>(count);
  // In C++ the remainder takes the sign of the dividend, hence the second step: for -1 in a list
  // of 5, -1 % 5 is -1, adding 5 gives 4, and 4 is the result. A count of 0 would divide by zero.
  // The 64-bit index lets callers add a step without overflowing.
  return static_cast<std::int32_t>(((index % n) + n) % n);
}

void RandomPrefabSpawner::Describe(engine::TypeInfo& type) {
  type.Field("Prefabs", &RandomPrefabSpawner::Prefabs);
  type.Operation("Apply", &RandomPrefabSpawner::Apply);
}

void RandomPrefabSpawner::Apply() {
  if (Prefabs.empty()) return emptyList_.Report(*this, config::kEmptyListLine);
  // Kept on purpose: the last entry is never drawn unless it is the only one; scene data is laid out
  // for this draw.
  const auto index = engine::Random::RangeInt(0, static_cast<std::int64_t>(Prefabs.size()) - 1);
  engine::Instantiate(Prefabs[static_cast<std::size_t>(index)], transform().position(), {});
}

void RandomListPicker::Describe(engine::TypeInfo& type) {
  type.Field("Prefabs", &RandomListPicker::Prefabs);
  type.Field("Spawned", &RandomListPicker::Spawned);
  type.Operation("Apply", &RandomListPicker::Apply);
}

void RandomListPicker::Apply() {
  // The copy is remembered in `Spawned`, and while that reference holds, further calls do nothing.
  if (Spawned) return;
  if (Prefabs.empty()) return emptyList_.Report(*this, config::kEmptyListLine);
  // The upper bound is exclusive, so passing the full size lets every entry be drawn, unlike in
  // `RandomPrefabSpawner`.
  const auto index = engine::Random::RangeInt(0, static_cast<std::int64_t>(Prefabs.size()));
  Spawned = engine::Instantiate(Prefabs[static_cast<std::size_t>(index)], transform().position(), {});
}

void TimedPrefabCycler::Describe(engine::TypeInfo& type) {
  type.Field("Prefabs", &TimedPrefabCycler::Prefabs);
  type.Field("Interval", &TimedPrefabCycler::Interval);
  type.Field("Timer", &TimedPrefabCycler::Timer);
  type.Field("NextIndex", &TimedPrefabCycler::NextIndex);
  type.Field("GateA", &TimedPrefabCycler::GateA);
  type.Field("GateB", &TimedPrefabCycler::GateB);
  type.Operation("SpawnNext", &TimedPrefabCycler::SpawnNext);
}

void TimedPrefabCycler::Update() {
  // The timer runs down even while the gates are closed and stops at 0. After a long closure the
  // first open frame spawns one prefab at once, not one for each interval missed.
  Timer = std::max(Timer - engine::Time::deltaTime(), 0.0f);
  if (!IsOpen(*this, GateA, gateWithoutFlag_) || !IsOpen(*this, GateB, gateWithoutFlag_)) return;
  if (Timer <= 0) SpawnNext();
}

void TimedPrefabCycler::SpawnNext() {
  if (Prefabs.empty()) return emptyList_.Report(*this, config::kEmptyListLine);
  // `NextIndex` is an exposed field and the list can change size, so the index is wrapped before
  // use as well as after. With 3 prefabs, index 2 spawns the third and the next one is 0.
  const std::int32_t index = WrapIndex(NextIndex, Prefabs.size());
  engine::Instantiate(Prefabs[static_cast<std::size_t>(index)]);
  NextIndex = WrapIndex(std::int64_t{index} + 1, Prefabs.size());
  // A direct call of `SpawnNext` skips the gates and the timer, but restarts the interval as well.
  Timer = Interval;
}

void ChainLink::Describe(engine::TypeInfo& type) {
  type.Field("Next", &ChainLink::Next);
  type.Field("Carried", &ChainLink::Carried);
}

void ObjectChainSpawner::Describe(engine::TypeInfo& type) {
  type.Field("Items", &ObjectChainSpawner::Items);
  type.Field("Links", &ObjectChainSpawner::Links);
  type.Field("LinkPrefab", &ObjectChainSpawner::LinkPrefab);
  type.Field("LastBuilt", &ObjectChainSpawner::LastBuilt);
  type.Field("FirstLink", &ObjectChainSpawner::FirstLink);
  type.Field("LastLink", &ObjectChainSpawner::LastLink);
  type.Field("Interval", &ObjectChainSpawner::Interval);
  type.Field("Elapsed", &ObjectChainSpawner::Elapsed);
  type.Field("Phase", &ObjectChainSpawner::Phase);
  type.Field("Speed", &ObjectChainSpawner::Speed);
  type.Field("Acceleration", &ObjectChainSpawner::Acceleration);
}

void ObjectChainSpawner::Start() {
  if (Items.empty()) return emptyList_.Report(*this, config::kEmptyListLine);
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const engine::Transform& item = *Items[i];
    const auto copy = engine::Instantiate(LinkPrefab, item.position(), item.rotation());
    copy->SetName(fmt::format("{}{}{}", copy->name(), config::kChainLinkSeparator, i));
    const engine::Ref<ChainLink> link = copy->GetComponent<ChainLink>();
    if (i == 0) FirstLink = link;
    if (i == Items.size() - 1) LastLink = link;
    // Each link is joined to the one built before it; the first has no predecessor, and its turn
    // comes after the loop.
    if (LastBuilt) LastBuilt->Next = link;
    // The link carries the item itself, whose pose the link's copy was given.
    link->Carried = Items[i];
    Links.push_back(link);
    LastBuilt = link;
  }
  // Closes the ring, so that `Update` can follow `Next` from any link. With a single item the link
  // points to itself.
  LastLink->Next = FirstLink;
}

void ObjectChainSpawner::Update() {
  if (Links.empty()) return;
  // Dividing by it would put infinities or NaN into the items' poses.
  if (!(Interval > 0) || !std::isfinite(Interval))
    return badInterval_.Report(*this, "leaves its items where they are: its interval is not above 0");
  const float frameTime = engine::Time::deltaTime();
  Speed = engine::Lerp(Speed, 1.0f, Acceleration * frameTime);
  // Phase goes from 0 to 1 over one trip from link to link.
  Phase = Elapsed / Interval;
  for (const auto& link : Links) {
    const ChainLink& next = *link->Next;
    engine::Transform& carried = *link->Carried;
    // The weight is reversed, so an item starts at the next link and arrives at its own. With an
    // interval of 2 s and 0.5 s elapsed, the phase is 0.25 and the item still stands 0.75 of the
    // way towards `Next`.
    carried.SetPosition(engine::Lerp(link->transform().position(), next.transform().position(), 1 - Phase));
    carried.SetRotation(engine::Nlerp(link->transform().rotation(), next.transform().rotation(), 1 - Phase));
  }
  Elapsed += frameTime * Speed;
  if (Elapsed > Interval) {
    // The loop overwrites the first link's item before the last link reads it, so it is saved
    // beforehand. Items A, B, C become B, C, B in the loop, and then B, C, A.
    const engine::Ref<engine::Transform> first = Links.front()->Carried;
    for (const auto& link : Links) link->Carried = link->Next->Carried;
    Links.back()->Carried = first;
    // At the end of a trip each item stands at the link that was carrying it. That link is now the
    // `Next` of its new carrier, so restarting at phase 0 continues from the same place without a
    // jump.
    Elapsed = 0;
  }
}

void GalleryEntry::Describe(engine::Fields<GalleryEntry>& fields) {
  fields.Field("Title", &GalleryEntry::Title);
  fields.Field("Description", &GalleryEntry::Description);
  fields.Field("ShowFlaggedObject", &GalleryEntry::ShowFlaggedObject);
  fields.Field("Prefab", &GalleryEntry::Prefab);
  fields.Field("Offset", &GalleryEntry::Offset);
  fields.Field("Rotation", &GalleryEntry::Rotation);
}

void PrefabGalleryCycler::Describe(engine::TypeInfo& type) {
  type.Field("Entries", &PrefabGalleryCycler::Entries);
  type.Field("FlaggedObject", &PrefabGalleryCycler::FlaggedObject);
  type.Field("CurrentIndex", &PrefabGalleryCycler::CurrentIndex);
  type.Field("Shown", &PrefabGalleryCycler::Shown);
  type.Field("Anchor", &PrefabGalleryCycler::Anchor);
  type.Field("TitleText", &PrefabGalleryCycler::TitleText);
  type.Field("DescriptionText", &PrefabGalleryCycler::DescriptionText);
  type.Field("CounterText", &PrefabGalleryCycler::CounterText);
  type.Operation("Step", &PrefabGalleryCycler::Step);
}

void PrefabGalleryCycler::Start() {
  // A step of 0 shows the current entry without moving on.
  Step(0);
  CurrentIndex = 0;
}

void PrefabGalleryCycler::Step(std::int32_t step) {
  if (Entries.empty()) {
    engine::Log::Error("{} {}", ToString(), config::kEmptyListLine);
    return;
  }
  // Steps of any size or sign wrap round: from the first of 5 entries, -1 leads to index 4.
  CurrentIndex = WrapIndex(std::int64_t{CurrentIndex} + step, Entries.size());
  // The old copy is released before its reference is overwritten, so that one entry stands at the
  // anchor at a time.
  if (Shown) engine::Destroy(Shown);
  const GalleryEntry& entry = Entries[static_cast<std::size_t>(CurrentIndex)];
  // The offset is added in world axes; the anchor's own rotation plays no part.
  Shown = engine::Instantiate(entry.Prefab, Anchor->position() + entry.Offset, engine::Euler(entry.Rotation));
  FlaggedObject->SetActive(entry.ShowFlaggedObject);
  TitleText->text = entry.Title;
  DescriptionText->text = entry.Description;
  // The counter starts from 1 for the reader: index 4 of 5 entries shows as "5 / 5".
  CounterText->text = fmt::format("{} / {}", CurrentIndex + 1, Entries.size());
}
