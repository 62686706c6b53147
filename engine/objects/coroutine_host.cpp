/*
 * Starts coroutines on a shared host, which is made when the reference to it is empty.
 */
#include "engine/objects/coroutine_host.h"

#include "engine/data/type_registry.h"
#include "engine/objects/game_object.h"
#include "engine/runtime/run_static.h"

namespace engine {
namespace {

const Register<CoroutineHost> registerCoroutineHost{
    "The one kept object that runs the coroutines of static operations."};

auto& host = RunStatic<Ref<CoroutineHost>>();

}  // namespace

CoroutineId CoroutineHost::Run(Coroutine coroutine) {
  if (!host) {
    const Ref<GameObject> object = GameObject::Create("Coroutines");
    // A coroutine ends with its behaviour, so the host must outlast the scene that was active at
    // the first start.
    object->KeepAcrossSceneLoads();
    host = object->AddComponent<CoroutineHost>();
  }
  return host->StartCoroutine(std::move(coroutine));
}

}  // namespace engine
