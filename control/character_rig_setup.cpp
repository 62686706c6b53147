#include "control/character_rig_setup.h"

namespace {
const engine::Register<CharacterRigSetup> registerCharacterRigSetup;
}

void CharacterRigSetup::Describe(engine::TypeInfo& type) {
  type.Field("lookAt", &CharacterRigSetup::lookAt);
}
