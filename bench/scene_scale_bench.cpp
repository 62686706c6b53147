/*
 * Measures how the time of a frame grows with the number of objects in a scene. ScaledDemo copies
 * the demo to a temporary folder and rewrites its courtyard there, with the place and its people
 * repeated on a grid and the rest of the game left single. The case then loads that folder like
 * any other game, lets it settle for 120 frames and times single steps.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/temporary_folder.h"
#include "engine/data/game_data.h"
#include "engine/engine.h"
#include "engine/runtime/application.h"
#include "engine/world/world.h"
#include "engine/scenes/scene_manager.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// The objects of the courtyard that make up the place and its people, rather than the game around it.
const std::set<std::string> kPlaceRoots = {"gardener", "chest", "rope", "hatch", "player", "playerFollower"};
const std::set<std::string> kPlaceNames = {"Floor", "Well", "Hedge", "FlowerBed"};
/// The courtyard's floor is this wide, so that the copies make one floor.
constexpr float kSpacing = 20;

// An object belongs to the place by its own name or id, or by the id of its direct parent. A
// missing key reads as "", which is in neither set.
bool IsPlace(const json& object) {
  return kPlaceNames.contains(object.value("name", "")) || kPlaceRoots.contains(object.value("id", "")) ||
         kPlaceRoots.contains(object.value("parent", ""));
}

/// Gives every reference to one of `ids` the suffix.
void Rename(json& value, const std::set<std::string>& ids, const std::string& suffix) {
  // Only strings under "ref", "id" and "parent" that name a copied object change: in copy 3,
  // "chest" becomes "chest_3". A reference to anything outside the place keeps its id, so all
  // copies point to the same single object.
  if (value.is_object()) {
    for (auto& [key, member] : value.items()) {
      if ((key == "ref" || key == "id" || key == "parent") && member.is_string() &&
          ids.contains(member.get<std::string>())) {
        member = fmt::format("{}{}", member.get<std::string>(), suffix);
      } else {
        Rename(member, ids, suffix);
      }
    }
  } else if (value.is_array()) {
    for (json& element : value) Rename(element, ids, suffix);
  }
}

// Looks at objects and their components only; an "id" nested anywhere else is not gathered, and
// Rename then leaves it as it is.
void CollectIds(const json& value, std::set<std::string>& ids) {
  if (value.is_object()) {
    if (value.contains("id") && value["id"].is_string()) ids.insert(value["id"].get<std::string>());
    if (value.contains("components")) CollectIds(value["components"], ids);
  } else if (value.is_array()) {
    for (const json& element : value) CollectIds(element, ids);
  }
}

/// The demo with its courtyard laid out `copies` times side by side, in a square.
class ScaledDemo {
 public:
  explicit ScaledDemo(int copies) {
    fs::copy(ADVENTURE_DEMO_DIR, folder_.path(), fs::copy_options::recursive);
    const fs::path file = folder_.path() / "scenes" / "Courtyard.json";
    json scene = json::parse(std::ifstream(file));
    json& objects = scene["objects"];
    // A separate list, filled before anything is added, as the loop below appends to `objects`
    // while it reads from here.
    json place = json::array();
    for (const json& object : objects) {
      if (IsPlace(object)) place.push_back(object);
    }
    std::set<std::string> ids;
    CollectIds(place, ids);

    // The smallest square that holds all copies. For 10 copies the side is 4, and copy 7 lands in
    // column 3 and row 1, moved by 60 in x and 20 in z. Copy 0 is the original, which stays where
    // it is.
    const int side = static_cast<int>(std::ceil(std::sqrt(copies)));
    for (int copy = 1; copy < copies; ++copy) {
      // Taken by value, so that the next copy again starts from the ids without a suffix.
      for (json object : place) {
        Rename(object, ids, fmt::format("_{}", copy));
        // A child moves with its parent; shifting it as well would move it twice.
        if (!object.contains("parent")) {
          json& position = object["position"];
          // Indexing a missing key has just added it as null, which stands for the origin here.
          if (position.is_null()) position = {0, 0, 0};
          position[0] = position[0].get<float>() + kSpacing * static_cast<float>(copy % side);
          position[2] = position[2].get<float>() + kSpacing * static_cast<float>(copy / side);
        }
        objects.push_back(std::move(object));
      }
    }
    // The temporary stream closes at the end of this statement, so the scene is complete on disk
    // before anyone loads it.
    std::ofstream(file) << scene.dump();
  }

  [[nodiscard]] const fs::path& path() const { return folder_.path(); }

 private:
  TemporaryFolder folder_;
};

void FrameOfScaledCourtyard(benchmark::State& state) {
  // Both folders are declared before the world and so outlive it.
  const ScaledDemo game(static_cast<int>(state.range(0)));
  const TemporaryFolder saves;
  const engine::LogSink quiet([](engine::LogLevel, std::string_view) {});
  engine::World world;
  engine::Application::persistentDataPath = saves.path();
  engine::GameData::Load(game.path());
  engine::SceneManager::LoadSceneNow(0);
  // Past the first frames, which start everything, bake the mesh and load the saves.
  for (int frame = 0; frame < 120; ++frame) world.Step(1.0f / 60);

  const auto objects = static_cast<double>(engine::GameObject::All().size());
  for (auto _ : state) world.Step(1.0f / 60);
  state.counters["objects"] = objects;
  // An inverted rate: the time divided by iterations and objects. A frame of 2 ms with 1,000
  // objects shows as 2 microseconds, and a figure that stays level from 1 to 100 copies means that
  // the cost grows in step with the objects.
  state.counters["perObject"] =
      benchmark::Counter(objects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameOfScaledCourtyard)->Arg(1)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
