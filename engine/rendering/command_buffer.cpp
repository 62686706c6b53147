/*
 * Builds a list of rendering commands without running any of them. Each recording method packs its
 * arguments into one command struct and appends it, so the order of calls is the order in which
 * Graphics::RunBuffer later goes through the list. Nothing is checked here: an empty mesh is found
 * only when the buffer runs.
 */
#include "engine/rendering/command_buffer.h"

#include "engine/rendering/texture.h"

namespace engine {

// The kind is Texture even when the reference is empty, and a command that names such a target is
// skipped when it runs; a default RenderTarget is the way to say none.
RenderTarget::RenderTarget(Ref<Texture> texture) : kind(Kind::Texture), texture(texture) {}

Ref<CommandBuffer> CommandBuffer::Create(std::string name) {
  return CreateAsset<CommandBuffer>(std::move(name));
}

void CommandBuffer::SetRenderTarget(RenderTarget colour, RenderTarget depth) {
  commands_.emplace_back(SetRenderTargetCommand{colour, depth});
}

void CommandBuffer::ClearRenderTarget(bool depth, bool colour, Color background) {
  commands_.emplace_back(ClearCommand{depth, colour, background});
}

void CommandBuffer::Blit(RenderTarget source, RenderTarget destination, Ref<Material> material, std::int32_t pass) {
  commands_.emplace_back(BlitCommand{source, destination, material, pass});
}

void CommandBuffer::DrawMesh(Ref<Mesh> mesh, const Matrix4x4& matrix, Ref<Material> material, std::int32_t subMesh,
                             std::int32_t pass) {
  commands_.emplace_back(DrawMeshCommand{mesh, matrix, material, subMesh, pass});
}

void CommandBuffer::DrawRenderer(Ref<Renderer> renderer, Ref<Material> material, std::int32_t subMesh,
                                 std::int32_t pass) {
  commands_.emplace_back(DrawRendererCommand{renderer, material, subMesh, pass});
}

void CommandBuffer::SetGlobalTexture(std::int32_t property, RenderTarget texture) {
  commands_.emplace_back(SetGlobalTextureCommand{property, texture});
}

void CommandBuffer::SetGlobalFloat(std::int32_t property, float value) {
  commands_.emplace_back(SetGlobalFloatCommand{property, value});
}

void CommandBuffer::EnableShaderKeyword(std::string keyword) {
  // Enabling and disabling share one command type, told apart by this flag.
  commands_.emplace_back(SetKeywordCommand{std::move(keyword), true});
}

void CommandBuffer::DisableShaderKeyword(std::string keyword) {
  commands_.emplace_back(SetKeywordCommand{std::move(keyword), false});
}

}  // namespace engine
