/*
 * Registers the texture types and makes their assets, with bounds-checked texel access for
 * Texture2D and a pool of temporary render textures. The pool has no list of its own: its members
 * are the RenderTexture assets with temporary set, and inUse tells taken from free. GetTemporary
 * and ReleaseTemporary flip that flag, and the two counting methods work out their totals from the
 * assets' flags at each call.
 */
#include "engine/rendering/texture.h"

#include <algorithm>

#include "engine/objects/lifecycle.h"

namespace engine {
namespace {

const Register<Texture> registerTexture{
    "A picture's size and sampling; nothing is drawn, so most textures hold no picture."};
const Register<Texture2D> registerTexture2D{"A picture with texels, row by row from the bottom."};
const Register<Texture3D> registerTexture3D{"A volume of texels, slice by slice, each slice row by row."};
const Register<RenderTexture> registerRenderTexture{
    "A texture the game draws into, as a descriptor: no texel is held."};

}  // namespace

void Texture::Describe(TypeInfo& type) {
  type.Field("width", &Texture::width);
  type.Field("height", &Texture::height);
  type.Field("filterMode", &Texture::filterMode);
  type.Field("alpha", &Texture::alpha);
}

void Texture2D::Describe(TypeInfo& type) {
  // Static functions do not chain, so the base fields have to be added explicitly.
  Texture::Describe(type);
  type.Field("pixels", &Texture2D::pixels);
}

Ref<Texture2D> Texture2D::Create(std::int32_t width, std::int32_t height, std::string name) {
  const Ref<Texture2D> texture = CreateAsset<Texture2D>(std::move(name));
  // A negative side becomes 0, so a request for -3 by 8 gives a 0 by 8 texture with no texels.
  texture->width = std::max(width, 0);
  texture->height = std::max(height, 0);
  // Each side is widened before the multiplication, as the product may not fit 32 bits: 65536 by
  // 65536 is 2^32 texels.
  texture->pixels.assign(static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height), Color{});
  return texture;
}

Color Texture2D::GetPixel(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  // Rows lie one after another, so in a picture 4 wide, texel (1, 2) is at 2 * 4 + 1 = 9.
  const auto index = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  // Width, height and pixels are separate public fields, so the list may be shorter than the size
  // says; a texel missing from it reads as the default colour.
  return index < pixels.size() ? pixels[index] : Color{};
}

void Texture2D::SetPixel(std::int32_t x, std::int32_t y, Color colour) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  const auto index = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
  // A list too short for this texel first grows to the full picture, the added texels taking the
  // default colour.
  if (pixels.size() <= index) pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  pixels[index] = colour;
}

Ref<Texture3D> Texture3D::Create(std::int32_t width, std::int32_t height, std::int32_t depth, std::string name) {
  const Ref<Texture3D> texture = CreateAsset<Texture3D>(std::move(name));
  texture->width = std::max(width, 0);
  texture->height = std::max(height, 0);
  texture->depth = std::max(depth, 0);
  // One entry for each texel of the volume: 2 by 3 by 4 gives 24.
  texture->pixels.assign(static_cast<std::size_t>(texture->width) * static_cast<std::size_t>(texture->height) *
                             static_cast<std::size_t>(texture->depth),
                         Color{});
  return texture;
}

Ref<RenderTexture> RenderTexture::Create(std::int32_t width, std::int32_t height, std::int32_t depthBits,
                                         RenderTextureFormat format, std::string name) {
  const Ref<RenderTexture> texture = CreateAsset<RenderTexture>(std::move(name));
  texture->width = width;
  texture->height = height;
  texture->depthBits = depthBits;
  texture->format = format;
  return texture;
}

Ref<RenderTexture> RenderTexture::GetTemporary(std::int32_t width, std::int32_t height, std::int32_t depthBits,
                                               RenderTextureFormat format) {
  for (const Ref<RenderTexture>& pooled : FindAssetsOfType<RenderTexture>()) {
    // A free texture is reused only if all four values match exactly, so a 256 by 128 request does
    // not take a 256 by 256 one.
    if (pooled->temporary && !pooled->inUse && pooled->width == width && pooled->height == height &&
        pooled->depthBits == depthBits && pooled->format == format) {
      pooled->inUse = true;
      // The last user may have changed the filter. Other state, such as discards, carries over.
      pooled->filterMode = FilterMode::Bilinear;
      return pooled;
    }
  }
  // None is free, so the pool grows by one, already marked as taken.
  const Ref<RenderTexture> texture = Create(width, height, depthBits, format, "Temporary");
  texture->temporary = true;
  texture->inUse = true;
  return texture;
}

void RenderTexture::ReleaseTemporary(Ref<RenderTexture> texture) {
  // Only the flag changes: the asset stays, for a later GetTemporary with the same description.
  if (texture && texture->temporary) texture->inUse = false;
}

std::int32_t RenderTexture::liveCount() {
  const auto textures = FindAssetsOfType<RenderTexture>();
  return static_cast<std::int32_t>(
      std::ranges::count_if(textures, [](const Ref<RenderTexture>& t) { return !t->temporary && t->created; }));
}

std::int32_t RenderTexture::temporariesInUse() {
  const auto textures = FindAssetsOfType<RenderTexture>();
  return static_cast<std::int32_t>(
      std::ranges::count_if(textures, [](const Ref<RenderTexture>& t) { return t->temporary && t->inUse; }));
}

}  // namespace engine
