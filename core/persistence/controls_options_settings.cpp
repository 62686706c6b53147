/*
 * Keeps the options twice, in static values and in the `Current` record, and passes three of them
 * to the overlay through a hook. Loading copies record to statics; defaults go the other way.
 */
#include "core/persistence/controls_options_settings.h"

#include "core/global_game_state.h"
#include "core/persistence/save_game_writer.h"

namespace {

const engine::Register<ControlsOptionsSettings> registerControlsOptionsSettings{
    "The display and touch-interface options of the run, loaded from their record and applied."};

}  // namespace

void ControlsOptionsSettings::LoadAndApply() {
  Current = SaveGameWriter::LoadControlsOptions(GlobalGameState::controlsRecordKey);
  if (Current) {
    Brightness = Current->brightness;
    textSize = Current->textSize;
    scaleMode = Current->scaleMode;
    overlayFlag = Current->overlayFlag;
    Apply();
    FirstRun = false;
    return;
  }
  // Made before `SetDefaults`, which then fills the new record along with the statics.
  Current = std::make_shared<ControlsOptionsRecord>();
  engine::Log::Error("There is no controls record, so the defaults are used");
  SetDefaults();
  Apply();
  FirstRun = true;
}

void ControlsOptionsSettings::ResetToDefaults() {
  SetDefaults();
  Apply();
  // Before the first load there is no record, so the defaults are applied but not stored.
  if (Current) SaveGameWriter::SaveControlsOptions(GlobalGameState::controlsRecordKey, *Current);
}

void ControlsOptionsSettings::SetDefaults() {
  Brightness = 1;
  textSize = 0;
  scaleMode = 0;
  overlayFlag = true;
  // The statics are already set here; only the copy into the record depends on there being one.
  if (!Current) return;
  Current->brightness = Brightness;
  Current->textSize = textSize;
  Current->scaleMode = scaleMode;
  Current->overlayFlag = overlayFlag;
}

void ControlsOptionsSettings::Apply() {
  applyToOverlay(scaleMode, textSize, overlayFlag);
}
