#pragma once

#include "engine/data/data_value.h"

namespace engine {

/// Declares the Java side that `game.json`'s `java` member describes (docs/game_data.md).
/// Throws a `DataError`.
void LoadJavaSide(const DataValue& java);

}  // namespace engine
