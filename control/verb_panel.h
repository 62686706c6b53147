#pragma once

#include "interaction/canvas_group_fader.h"

/// The gamepad controllers' verb panel: part 1 shows verb slot 2, part 2 verb slot 1, part 3 verb slot 3
/// and part 4 the items. Other part numbers change nothing.
inline void SetFaderPart(CanvasGroupFader& fader, int part, bool hidden) {
  const std::int32_t state = hidden ? CanvasGroupFader::kHide : CanvasGroupFader::kShow;
  switch (part) {
    case 1:
      fader.part1State = state;
      break;
    case 2:
      fader.part2State = state;
      break;
    case 3:
      fader.part3State = state;
      break;
    case 4:
      fader.part4State = state;
      break;
    default:
      break;
  }
}
