#pragma once

/// Writes the game's events to the log until the world ends, as a run without a display shows nothing else.
void StartEventTrace();
