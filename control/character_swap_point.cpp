/*
 * On start, moves its object to the navigator's position and gives the navigator this object's
 * body, agent and animator.
 */
#include "control/character_swap_point.h"

namespace {
const engine::Register<CharacterSwapPoint> registerCharacterSwapPoint{
    "Makes its object the main character when it starts, in the place of the one before."};
}

void CharacterSwapPoint::Describe(engine::TypeInfo& type) {
  type.Field("navigator", &CharacterSwapPoint::navigator);
}

void CharacterSwapPoint::TakeOver() {
  transform().SetPosition(navigator->GetPosition());
  // Must come before the next line, which overwrites the reference to the old body.
  navigator->character->SetActive(false);
  navigator->character = &gameObject();
  navigator->SetAgent(GetComponent<engine::NavMeshAgent>());
  navigator->animator = GetComponent<engine::Animator>();
}
