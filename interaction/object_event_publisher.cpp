/*
 * Turns trigger contacts into events: the callbacks in the header pass the collider to two static
 * functions, which raise the added or removed event with its hotspot, or with none.
 */
#include "interaction/object_event_publisher.h"

#include "core/events.h"
#include "engine/physics/collider.h"
#include "interaction/hotspot.h"

namespace {

const engine::Register<ObjectEventPublisher> registerObjectEventPublisher{
    "A trigger volume that announces the hotspots entering and leaving it."};

}  // namespace

void ObjectEventPublisher::AnnounceEnter(engine::Ref<engine::Collider> other) {
  EventBus<OnRevealableAdded>::Raise(other->GetComponent<Hotspot>());
}

void ObjectEventPublisher::AnnounceExit(engine::Ref<engine::Collider> other) {
  EventBus<OnRevealableRemoved>::Raise(other->GetComponent<Hotspot>());
}
