#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/game_object.h"

namespace engine {

/// Owns the objects and sends their lifecycle messages. Internal to the engine.
///
/// A message may create, move, switch or destroy anything. That is safe because destroying only
/// strands the handles; memory is released in `ReleaseDestroyed`, when no game code is running.
class Lifecycle {
 public:
  using GameObjects = std::vector<Ref<GameObject>>;

  static GameObject& Adopt(std::unique_ptr<GameObject> object);
  static void Enlist(Behaviour& behaviour, FrameMessages messages);
  [[nodiscard]] static const std::vector<std::unique_ptr<GameObject>>& gameObjects();
  [[nodiscard]] static const std::vector<std::unique_ptr<Object>>& assets();

  /// Runs `build` and returns the game objects it made, which get no message until `Wake`. If it
  /// throws, they are destroyed.
  static GameObjects BuildDormant(const std::function<void()>& build);
  static void Wake(const GameObjects& objects);

  /// Sends whichever of `Awake`, `OnEnable` and `OnDisable` the behaviour is due.
  static void Refresh(Behaviour& behaviour);
  static void RefreshActivity(GameObject& root);
  static void Reparented(GameObject& object, const GameObject& formerRoot);

  static void StartPending();
  static void Broadcast(FrameMessage message);

  static void DestroyNow(Object& object);
  static void DestroyDue();
  static void DestroyActiveScene();
  static void ReleaseDestroyed();
  static void Shutdown();

 private:
  static void MarkActivity(GameObject& object, std::vector<Behaviour*>& affected);
  static void DestroyGameObject(GameObject& root);
  static void DestroyComponent(Component& component);
  static void SendOnDestroy(Behaviour& behaviour);
  /// Lists or unlists the behaviour for its frame messages as it comes to be running and started.
  static void UpdateReceiving(Behaviour& behaviour);
};

/// Every live asset that is a `T`, in creation order.
template <class T>
[[nodiscard]] std::vector<Ref<T>> FindAssetsOfType() {
  std::vector<Ref<T>> found;
  for (const auto& asset : Lifecycle::assets()) {
    if (T* match = dynamic_cast<T*>(asset.get()); match && !match->isBeingDestroyed()) found.emplace_back(match);
  }
  return found;
}

}  // namespace engine
