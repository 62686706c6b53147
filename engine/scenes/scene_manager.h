#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/async_operation.h"
#include "engine/runtime/run_static.h"
#include "engine/runtime/signal.h"

namespace engine {

enum class LoadSceneMode {
  /// The new scene replaces every loaded one but the kept objects.
  Single,
  /// The new scene's objects join the active scene's, which stays active.
  Additive,
};

struct Scene {
  std::string name;
  /// The scene's place in the build list; -1 for one that is not in it.
  int buildIndex = -1;
};

/// The build list and the one active scene.
class SceneManager {
 public:
  /// Appends a scene to the build list. `build` makes its objects at every load; they get their
  /// first messages together once it has returned.
  static void AddScene(std::string name, std::function<void()> build);

  [[nodiscard]] static int sceneCount();
  [[nodiscard]] static std::optional<Scene> FindScene(std::string_view name);
  [[nodiscard]] static std::optional<Scene> FindScene(int buildIndex);
  /// The path of the scene's file in the game folder ("scenes/NAME.json"); empty for an index that is
  /// not in the build list.
  [[nodiscard]] static std::string ScenePathByBuildIndex(int buildIndex);
  [[nodiscard]] static const Scene& activeScene();
  /// The scene of the objects kept across loads.
  [[nodiscard]] static const Scene& keptScene();

  /// Starts a load that will replace the active scene; loads run one after another. A scene that is
  /// not in the build list is logged as an error and gives an operation that is already done.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                        LoadSceneMode mode = LoadSceneMode::Single);

  /// Replaces the active scene in the next frame, just after its `Start` messages, so that an object
  /// made before the call has had its `Start`. A later call in the same frame wins. A scene that is not
  /// in the build list is logged as an error and loads nothing.
  static void LoadScene(std::string_view name);

  /// Replaces the active scene at once. For whoever steps the world, between frames.
  static void LoadSceneNow(int buildIndex);

  /// Raised when a scene's objects have had `Awake` and `OnEnable`, before any has had `Start`.
  static inline Signal<Scene>& sceneLoaded = RunStatic<Signal<Scene>>();
  /// How the scene that `sceneLoaded` tells of, or told of last, was loaded.
  [[nodiscard]] static LoadSceneMode lastLoadMode();

 private:
  friend class World;

  static void RunImmediateLoad();
  static void AddSceneObjects(int buildIndex);
  static void AdvanceLoads();
  static void FinishActivatedLoad();
};

}  // namespace engine
