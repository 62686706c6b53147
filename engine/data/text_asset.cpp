/*
 * Registers the text asset type with its one field and finds such assets by path.
 */
#include "engine/data/text_asset.h"

#include "engine/data/game_data.h"
#include "engine/data/type_registry.h"

namespace engine {
namespace {

const Register<TextAsset> registerTextAsset{"A file of text or raw bytes among a game's assets."};

}  // namespace

void TextAsset::Describe(TypeInfo& type) {
  type.Field("text", &TextAsset::text);
}

// The cast makes an asset of another type come back empty, like an unknown path.
Ref<TextAsset> TextAsset::Load(const std::string& path) {
  return Ref<TextAsset>(dynamic_cast<TextAsset*>(GameData::Find("asset", path)));
}

}  // namespace engine
