#pragma once

#include "engine/data/data_value.h"

namespace engine {

/// Puts in place the scripted toolkit and saved-games wrapper that `console.json` describes
/// (docs/game_data.md). Throws a `DataError`.
void LoadConsoleModules(const DataValue& console);

}  // namespace engine
