/*
 * Polls two inputs each frame and, on a press of either, spawns a fader and starts an asynchronous
 * scene load.
 */
#include "core/scene_skip_key.h"

#include "core/platform_input.h"
#include "engine/data/game_data.h"
#include "engine/input/input.h"

namespace {
const engine::Register<SceneSkipKey> registerSceneSkipKey{
    "A developer's way past a scene: the Space key or the skip button loads the target scene."};
}

void SceneSkipKey::Describe(engine::TypeInfo& type) {
  type.Field("skipButton", &SceneSkipKey::skipButton);
  type.Field("faderPrefab", &SceneSkipKey::faderPrefab);
  type.Field("hiddenObject", &SceneSkipKey::hiddenObject);
  type.Field("targetSceneName", &SceneSkipKey::targetSceneName, engine::ExpectSceneName);
  type.Operation("LoadTarget", &SceneSkipKey::LoadTarget);
}

void SceneSkipKey::LoadTarget() {
  engine::Instantiate(faderPrefab);
  engine::SceneManager::LoadSceneAsync(targetSceneName);
}

void SceneSkipKey::Start() {
  if (hiddenObject) hiddenObject->SetActive(false);
}

void SceneSkipKey::Update() {
  // The reference is tested before it is used, so a scene without a `skipButton` still answers to
  // the Space key. Both tests ask for the press itself, not for a key held down.
  if ((skipButton && skipButton->GetButtonDown()) || engine::Input::GetKeyDown(engine::Key::Space))
    LoadTarget();
}
