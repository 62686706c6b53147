#include "engine/rendering/post_processing.h"

#include "engine/data/type_registry.h"

namespace engine {
namespace {

const Register<PostProcessingProfile> registerPostProcessingProfile;
const Register<PostProcessingBehaviour> registerPostProcessingBehaviour;

}  // namespace

void PostProcessingProfile::Describe(TypeInfo& /*type*/) {}

void PostProcessingBehaviour::Describe(TypeInfo& type) {
  type.Field("profile", &PostProcessingBehaviour::profile);
}

}  // namespace engine
