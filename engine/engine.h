#pragma once

// The core of the engine, which nearly every game component needs. Services (input, physics,
// rendering, ...) are included one by one.

#include "engine/data/type_registry.h"
#include "engine/maths/maths.h"
#include "engine/objects/behaviour.h"
#include "engine/objects/game_object.h"
#include "engine/objects/instantiate.h"
#include "engine/objects/layers.h"
#include "engine/objects/transform.h"
#include "engine/runtime/coroutine.h"
#include "engine/runtime/log.h"
#include "engine/runtime/run_static.h"
#include "engine/runtime/time.h"
#include "engine/scenes/scene_manager.h"
