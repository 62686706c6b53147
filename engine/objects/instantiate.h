#pragma once

#include "engine/objects/game_object.h"

namespace engine {

// Copies a prefab or a scene object, with its descendants and their serialised fields, into the
// active scene. References within the original lead to the matching part of the copy. The copy is
// named like the original plus `kCloneSuffix`, and is in place before it gets `Awake`.

inline constexpr std::string_view kCloneSuffix = "(Clone)";

/// With the original's local pose, under `parent` or as a root.
Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<Transform> parent = {});
Ref<GameObject> Instantiate(Ref<GameObject> original, Vector3 position, Quaternion rotation);

}  // namespace engine
