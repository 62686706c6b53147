#include "interaction/scene_helpers.h"

namespace {

const engine::Register<TwoLevelAnchor> registerTwoLevelAnchor;
const engine::Register<StaticTextRelay> registerStaticTextRelay;

}  // namespace

void TwoLevelAnchor::Describe(engine::TypeInfo& type) {
  type.Field("UpperAnchor", &TwoLevelAnchor::UpperAnchor);
  type.Field("LowerAnchor", &TwoLevelAnchor::LowerAnchor);
  type.Field("ReferencePoint", &TwoLevelAnchor::ReferencePoint);
}

engine::Vector3 TwoLevelAnchor::GetAnchorFor() const {
  const bool below = ReferencePoint->position().y < transform().position().y;
  return (below ? LowerAnchor : UpperAnchor)->position();
}

void StaticTextRelay::Describe(engine::TypeInfo& type) {
  type.Field("TextTarget", &StaticTextRelay::TextTarget);
}

void StaticTextRelay::Update() {
  if (TextTarget) TextTarget->text = RelayedText;
}
