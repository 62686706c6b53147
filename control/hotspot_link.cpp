/*
 * Registers the link component and its single described field, the hotspot it stands for.
 */
#include "control/hotspot_link.h"

#include "interaction/hotspot.h"

namespace {
const engine::Register<HotspotLink> registerHotspotLink{
    "Lets a collider that carries no hotspot stand for one."};
}

void HotspotLink::Describe(engine::TypeInfo& type) {
  type.Field("hotspot", &HotspotLink::hotspot);
}
