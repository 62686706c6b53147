/*
 * Registers two asset types with their fields, and counts requests to warm up shaders, unload
 * assets and collect garbage. These calls compile and free nothing: each raises a counter that can
 * be read back, and all but garbage collection also write a log line.
 */
#include "engine/rendering/assets.h"

#include "engine/runtime/log.h"

namespace engine {
namespace {

const Register<Sprite> registerSprite{"A picture for interface images, as a reference to its texture."};
const Register<ShaderVariantCollection> registerShaderVariantCollection{
    "A list of shader variants that can be compiled ahead of their first use."};

}  // namespace

void Sprite::Describe(TypeInfo& type) {
  type.Field("texture", &Sprite::texture);
}

void ShaderVariantCollection::Describe(TypeInfo& type) {
  type.Field("variantCount", &ShaderVariantCollection::variantCount);
}

void ShaderVariantCollection::WarmUp() {
  ++warmUps_;
  Log::Info("Warmed up the {} shader variants of {}", variantCount, name());
}

void Resources::UnloadUnusedAssets() {
  ++unloadCount_;
  Log::Info("Unloading unused assets");
}

void GarbageCollector::Collect() {
  ++collectCount_;
}

}  // namespace engine
