#include "frontend/audio/audio_volume_settings.h"

#include "core/global_game_state.h"

namespace {

const engine::Hook<>::Entry loadAtSceneStart(GlobalGameState::loadingRecords,
                                             &AudioVolumeSettings::LoadFromSave);

}  // namespace
