// How the savers of core reach hotspots, branch switches and the inventory.

#include <algorithm>

#include "core/persistence/object_index.h"
#include "core/persistence/saver_hooks.h"
#include "interaction/flow_steps.h"
#include "interaction/hotspot.h"
#include "interaction/inventory_manager.h"

namespace {

using engine::GameObject;
using engine::Inactive;
using engine::Ref;

/// The highest way whose flag is set, from 1; 0 for none.
std::int32_t BranchState(const BranchSwitchStep& step) {
  // Counts down from the top, so the highest set flag wins: with ways 2 and 4 set the state is 4,
  // and restoring it sets way 4 alone. Using way - 1 as the index keeps the unsigned counter from
  // wrapping below zero.
  for (std::size_t way = BranchSwitchStep::kWays; way > 0; --way) {
    if (step.wayFlags[way - 1]) return static_cast<std::int32_t>(way);
  }
  return 0;
}

/// Exactly the flag of the state is set; a state outside 1 to 5 clears them all.
void SetBranchState(BranchSwitchStep& step, std::int32_t state) {
  for (std::size_t way = 0; way < BranchSwitchStep::kWays; ++way) {
    // State 3 sets index 2 and clears the rest. The comparison is correct across signed and
    // unsigned types, so a negative state matches no way.
    step.wayFlags[way] = std::cmp_equal(way + 1, state);
  }
}

ObjectStateRecord BranchRecord(const BranchSwitchStep& step) {
  return {step.instanceId(), BranchState(step)};
}

// Here flagA holds the hotspot's active field. CollectLoadedHotspots gives the same flag another
// meaning, so records from one collector must not go to the other's apply function.
void CollectHotspotsUnder(const GameObject& root, SaverHooks::HotspotRecords& records) {
  for (const Ref<Hotspot>& hotspot : root.GetComponentsInChildren<Hotspot>(Inactive::Include)) {
    if (!hotspot->saveState) continue;
    HotspotStateRecord record{.objectName = hotspot->name(), .flagA = hotspot->active};
    const auto steps = hotspot->gameObject().GetComponentsInChildren<BranchSwitchStep>(Inactive::Include);
    // A hotspot without branch switches keeps a null list, which the apply function accepts just
    // like an empty one.
    if (!steps.empty()) {
      record.branchStates = std::make_shared<std::vector<ObjectStateRecord>>();
      for (const Ref<BranchSwitchStep>& step : steps) record.branchStates->push_back(BranchRecord(*step));
    }
    records.push_back(std::move(record));
  }
}

// Hotspots are matched by name, their branch switches by instance id. Hotspots without a record,
// and switches whose id is not in it, keep their present state.
void ApplyHotspotsUnder(const GameObject& root, const std::vector<HotspotStateRecord>& records) {
  const ObjectIndex hotspots(root.GetComponentsInChildren<Hotspot>(Inactive::Include), kNameOf);
  for (const HotspotStateRecord& record : records) {
    hotspots.ForEach(record.objectName, [&](const Ref<Hotspot>& hotspot) {
      hotspot->SetVisible(record.flagA);
      // Leaves only the lambda, so the remaining hotspots and records are still handled.
      if (!record.branchStates || record.branchStates->empty()) return;
      for (const auto& step : hotspot->gameObject().GetComponentsInChildren<BranchSwitchStep>(Inactive::Include)) {
        for (const ObjectStateRecord& branch : *record.branchStates) {
          if (branch.instanceId == step->instanceId()) SetBranchState(*step, branch.state);
        }
      }
    });
  }
}

// Records three separate states: flagA whether the object is active in the hierarchy, flagB the
// hotspot's active field, flagC its visible field. Branch switches are collected on their own by
// CollectLoadedBranches.
void CollectLoadedHotspots(SaverHooks::HotspotRecords& records) {
  for (const Ref<Hotspot>& hotspot : engine::FindObjectsOfType<Hotspot>(Inactive::Include)) {
    if (!hotspot->saveState) continue;
    records.push_back({.objectName = hotspot->name(),
           .flagA = hotspot->gameObject().activeInHierarchy(),
           .flagB = hotspot->active,
           .flagC = hotspot->visible});
  }
}

// Takes every switch found, inactive ones included, without asking for the saveState of a hotspot
// around it.
void CollectLoadedBranches(SaverHooks::BranchRecords& records) {
  for (const auto& step : engine::FindObjectsOfType<BranchSwitchStep>(Inactive::Include)) {
    records.push_back(BranchRecord(*step));
  }
}

void ApplyLoadedHotspots(const std::vector<HotspotStateRecord>& records) {
  const ObjectIndex hotspots(engine::FindObjectsOfType<Hotspot>(Inactive::Include), kNameOf);
  for (const HotspotStateRecord& record : records) {
    hotspots.ForEach(record.objectName, [&](const Ref<Hotspot>& hotspot) {
      hotspot->visible = record.flagC;
      hotspot->SetHotspotEnabled(record.flagB);
      // Written after SetHotspotEnabled, so the recorded value is the one that stands whatever
      // that call does to the field.
      hotspot->active = record.flagB;
      // Comes last, so the hotspot's own fields already hold their recorded values when its object
      // is switched on or off.
      hotspot->gameObject().SetActive(record.flagA);
    });
  }
}

// Needs no hotspot: the instance id alone leads from a record to its switch, and a record whose id
// is not found changes nothing.
void ApplyLoadedBranches(const std::vector<ObjectStateRecord>& records) {
  const ObjectIndex steps(engine::FindObjectsOfType<BranchSwitchStep>(Inactive::Include),
                          [](const BranchSwitchStep& step) { return step.instanceId(); });
  for (const ObjectStateRecord& record : records) {
    steps.ForEach(record.instanceId, [&](const Ref<BranchSwitchStep>& step) { SetBranchState(*step, record.state); });
  }
}

// Appends to the given list without clearing it, and skips empty entries of the inventory.
void CollectCarriedItems(std::vector<Ref<GameObject>>& objects) {
  for (const Ref<InventoryItem>& item : InventoryManager::Items) {
    if (item) objects.emplace_back(&item->gameObject());
  }
}

// An object that is no inventory item leaves the name untouched, so the caller can tell it from an
// item with a blank name.
void ReadItemName(const GameObject& object, std::optional<std::string>& name) {
  if (const auto item = object.GetComponent<InventoryItem>()) name = item->ItemName;
}

// Hands out the address of the inventory's own list, not a copy, so later changes to the inventory
// show through the pointer.
void ReadItemList(const std::vector<Ref<InventoryItem>>*& list) {
  list = &InventoryManager::Items;
}

using Hooks = SaverHooks;
// Nothing uses these objects by name. Constructing them at static initialisation ties each
// function to its hook, through which the savers of core reach this layer without including its
// headers. Each function's signature has to fit its hook.
const decltype(Hooks::collectHotspotsUnder)::Entry collectHotspotsUnder(Hooks::collectHotspotsUnder,
                                                                        &CollectHotspotsUnder);
const decltype(Hooks::applyHotspotsUnder)::Entry applyHotspotsUnder(Hooks::applyHotspotsUnder, &ApplyHotspotsUnder);
const decltype(Hooks::collectLoadedHotspots)::Entry collectLoadedHotspots(Hooks::collectLoadedHotspots,
                                                                          &CollectLoadedHotspots);
const decltype(Hooks::collectLoadedBranches)::Entry collectLoadedBranches(Hooks::collectLoadedBranches,
                                                                          &CollectLoadedBranches);
const decltype(Hooks::applyLoadedHotspots)::Entry applyLoadedHotspots(Hooks::applyLoadedHotspots,
                                                                      &ApplyLoadedHotspots);
const decltype(Hooks::applyLoadedBranches)::Entry applyLoadedBranches(Hooks::applyLoadedBranches,
                                                                      &ApplyLoadedBranches);
const decltype(Hooks::collectCarriedItems)::Entry collectCarriedItems(Hooks::collectCarriedItems,
                                                                      &CollectCarriedItems);
const decltype(Hooks::readItemName)::Entry readItemName(Hooks::readItemName, &ReadItemName);
// Removing and adding items need no adapter, so these hooks lead straight to the inventory
// manager.
const decltype(Hooks::removeAllItems)::Entry removeAllItems(Hooks::removeAllItems, &InventoryManager::RemoveAll);
const decltype(Hooks::addItem)::Entry addItem(Hooks::addItem, &InventoryManager::Add);
const decltype(Hooks::readItemList)::Entry readItemList(Hooks::readItemList, &ReadItemList);

}  // namespace
