#include "control/hotspot_link.h"

#include "interaction/hotspot.h"

namespace {
const engine::Register<HotspotLink> registerHotspotLink;
}

void HotspotLink::Describe(engine::TypeInfo& type) {
  type.Field("hotspot", &HotspotLink::hotspot);
}
