#include "scene/blend_shape_fades.h"

namespace {

const engine::Register<CustomBlendSystem> registerCustomBlendSystem;

}  // namespace

void CustomBlendSystem::Describe(engine::TypeInfo& /*type*/) {}
