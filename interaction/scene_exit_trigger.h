#pragma once

#include "engine/engine.h"

/// Marks a way out of the scene, which a hotspot may name.
class SceneExitTrigger : public engine::Behaviour {};
