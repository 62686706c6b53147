/*
 * Draws the camera image through a material that carries the profile's contrast, the one grading
 * setting passed on here. The material is created at the first image drawn with a profile, reused
 * afterwards and destroyed with the behaviour. The contrast is set again for each image, so a
 * changed profile shows in the next one.
 */
#include "engine/rendering/post_processing.h"

#include "engine/data/type_registry.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/material.h"

namespace engine {
namespace {

const Register<PostProcessingProfile> registerPostProcessingProfile{
    "The post-processing stack's settings, shared by the cameras that use it."};
const Register<PostProcessingBehaviour> registerPostProcessingBehaviour{
    "The post-processing stack on a camera: draws its profile's colour grading over the image."};

}  // namespace

void PostProcessingProfile::Describe(TypeInfo& /*type*/) {}

void PostProcessingBehaviour::Describe(TypeInfo& type) {
  type.Field("profile", &PostProcessingBehaviour::profile);
}

void PostProcessingBehaviour::OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
  // Without a profile the image still has to reach the destination, so it is copied unchanged.
  if (!profile) {
    Graphics::Blit(source, destination);
    return;
  }
  if (!material_) material_ = CreateAsset<Material>("Post-processing");
  material_->SetFloat("_Contrast", profile->colorGrading.settings().basic.contrast);
  Graphics::Blit(source, destination, material_, -1);
}

void PostProcessingBehaviour::OnDestroy() {
  DestroyImmediate(material_);
}

}  // namespace engine
