/*
 * Loads a game folder into the engine's global state and answers lookups of its prefabs and
 * assets. `GameData::Load` reads game.json, applies the settings, lists the scenes, fills
 * `library`, loads the audio banks and lastly builds each scene once as a trial. The order
 * matters, because later steps look up what earlier ones stored: layer names, the build list, then
 * the library. Objects are created first and their fields read afterwards, with `GameData::Find`
 * resolving references. Faults surface as a `DataError` that names the place in the data, and
 * settings applied before a fault are not rolled back.
 */
#include "engine/data/game_data.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <system_error>

#include "engine/audio/audio.h"
#include "engine/console/console_data.h"
#include "engine/data/object_file.h"
#include "engine/input/input.h"
#include "engine/java/java_data.h"
#include "engine/objects/lifecycle.h"
#include "engine/rendering/quality_settings.h"
#include "engine/rendering/screen.h"
#include "engine/runtime/application.h"
#include "engine/scenes/scene_manager.h"
#include "engine/serialisation/files.h"
#include "engine/social/social.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// In the order of their enumerations.
constexpr std::string_view kLanguageNames[] = {"English",
                                               "German",
                                               "Spanish",
                                               "Russian",
                                               "Czech",
                                               "French",
                                               "Ukrainian",
                                               "Chinese",
                                               "ChineseTraditional",
                                               "ChineseSimplified",
                                               "Korean",
                                               "Japanese",
                                               "Polish",
                                               "Other"};

/// Prefabs and assets, by kind of reference and name.
auto& library = RunStatic<std::map<std::pair<std::string, std::string>, Ref<Object>>>();

// The path passed as `where` lets complaints about the contents name the file.
DataValue ParseFile(const fs::path& file) {
  return DataValue::Parse(ReadDataFile(file), file.string());
}

/// The JSON files below a folder, by their path from there without the extension.
std::map<std::string, fs::path> ListFiles(const fs::path& folder) try {
  std::map<std::string, fs::path> files;
  // A missing folder counts as an empty one, so a game without prefabs or assets still loads.
  if (!fs::exists(folder)) return files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    // Names keep their subfolders, joined by forward slashes on every platform:
    // "prefabs/ui/button.json" listed from "prefabs" becomes "ui/button".
    if (file.extension() == ".json")
      files[file.lexically_relative(folder).replace_extension().generic_string()] = file;
  }
  return files;
} catch (const fs::filesystem_error& error) {
  // A folder that cannot be walked reaches callers as bad game data, not as a file system
  // exception.
  throw DataError(fmt::format("{}: {}", folder.string(), error.code().message()));
}

// Gives an empty list when the axis leaves the member out. An unknown key fails at its own place
// in the list.
std::vector<Key> ReadKeys(const DataValue& axis, std::string_view member) {
  std::vector<Key> keys;
  for (const DataValue& name : axis.ElementsOf(member)) {
    const std::optional<Key> key = FindKey(name.AsString());
    if (!key) name.Fail(fmt::format("{} is no key (engine/input/key.h)", Quoted(name.AsString())));
    keys.push_back(*key);
  }
  return keys;
}

// Both bounds are allowed values. The fallback is returned unchecked when the member is missing,
// so it need not lie within them.
std::int32_t ReadWithin(const DataValue& level, std::string_view member, std::int32_t low, std::int32_t high,
                        std::int32_t fallback) {
  const std::optional<DataValue> value = level.Find(member);
  if (!value) return fallback;
  const std::int32_t number = value->AsInt();
  if (number < low || number > high) value->Fail(fmt::format("{} is from {} to {}", member, low, high));
  return number;
}

void ReadQualityLevels(const DataValue& game) {
  const std::vector<DataValue> entries = game.ElementsOf("qualityLevels");
  std::vector<QualityLevel> levels;
  for (const DataValue& entry : entries) {
    entry.AllowOnly({"name", "shadows", "pixelLightCount", "textureLimit", "antiAliasing", "vSyncCount"});
    QualityLevel level{.name = entry.Get("name").AsString()};
    // The range check runs before the cast, so no number outside 0 to 2 reaches the enumeration.
    // Shadows left out count as 2.
    level.shadows = static_cast<ShadowQuality>(ReadWithin(entry, "shadows", 0, 2, 2));
    level.pixelLightCount = ReadWithin(entry, "pixelLightCount", 0, 8, level.pixelLightCount);
    level.masterTextureLimit = ReadWithin(entry, "textureLimit", 0, 3, 0);
    level.antiAliasing = ReadWithin(entry, "antiAliasing", 0, 8, 0);
    // The range above still lets 1, 3, 5, 6 and 7 through. `Get` finds the member here, because a
    // missing one gave 0 and passed.
    if (level.antiAliasing != 0 && level.antiAliasing != 2 && level.antiAliasing != 4 &&
        level.antiAliasing != 8)
      entry.Get("antiAliasing").Fail("antiAliasing is 0, 2, 4 or 8");
    level.vSyncCount = ReadWithin(entry, "vSyncCount", 0, 4, 1);
    levels.push_back(std::move(level));
  }
  const std::optional<DataValue> initial = game.Find("qualityLevel");
  if (levels.empty()) {
    // A game that defines no levels may still pick one by a number from 0 to 5. Without
    // `qualityLevel` as well, nothing is changed.
    if (initial) QualitySettings::SetQualityLevel(ReadWithin(game, "qualityLevel", 0, 5, 5));
    return;
  }
  // Computed before `levels` is moved away. With three levels this is 2, so `qualityLevel` may be
  // 0 to 2 and defaults to the last level.
  const auto last = static_cast<std::int32_t>(levels.size()) - 1;
  QualitySettings::DefineLevels(std::move(levels), ReadWithin(game, "qualityLevel", 0, last, last));
}

void ApplySettings(const DataValue& game) {
  if (const auto platform = game.Find("platform")) {
    // `AsOneOf` gives a position, which is cast directly, so the names must stand in the order of
    // the enumeration.
    Application::platform = static_cast<Platform>(platform->AsOneOf(kPlatformNames));
  }
  if (const auto language = game.Find("systemLanguage")) {
    Application::systemLanguage = static_cast<SystemLanguage>(language->AsOneOf(kLanguageNames));
  }
  if (const auto version = game.Find("version")) Application::version = version->AsString();
  if (const auto display = game.Find("display")) {
    // A list shorter than two leaves zeros: [800] reads as 800 by 0, which the size check is there
    // to refuse.
    const auto [width, height] = Read<std::array<std::int32_t, 2>>(*display);
    Display::systemSize = {width, height};
    if (Display::systemSize.IsEmpty()) display->Fail("a display is at least 1 pixel wide and high");
  }
  if (const auto social = game.Find("social")) {
    social->AllowOnly({"answer", "frames"});
    constexpr std::string_view kAnswers[] = {"success", "failure", "none"};
    if (const auto answer = social->Find("answer")) Social::answer = static_cast<Social::Answer>(answer->AsOneOf(kAnswers));
    ReadMember(*social, "frames", Social::answerFrames);
  }
  ReadQualityLevels(game);
  ReadMember(game, "layers", Layers::names);
  if (Layers::names.size() > Layers::kCount) game.Get("layers").Fail("there are at most 32 layers");
  // Must come after `layers` is read, since the name is looked up among those layers.
  if (const auto ignored = game.Find("ignoreRaycastLayer")) {
    const std::optional<int> layer = Layers::Find(ignored->AsString());
    if (!layer) ignored->Fail("not a layer of \"layers\"");
    Layers::ignoreRaycast = *layer;
  }
  for (const DataValue& tag : game.ElementsOf("tags")) definedTags.push_back(tag.AsString());

  for (const DataValue& axis : game.ElementsOf("axes")) {
    axis.AllowOnly({"name", "positive", "negative", "pointer", "sensitivity", "padAxis", "joystick", "deadZone"});
    const std::string name = axis.Get("name").AsString();
    // Each axis is defined at the end of its turn in the loop, so this also catches a repeat
    // within the same list.
    if (InputDevice::HasAxis(name)) axis.Fail(fmt::format("the axis {} is defined twice", Quoted(name)));
    InputAxis definition{name, ReadKeys(axis, "positive"), ReadKeys(axis, "negative")};
    if (const auto pointer = axis.Find("pointer")) {
      constexpr std::string_view kDirections[] = {"x", "y"};
      // Positions are shifted by one: "x" at 0 becomes 1 and "y" at 1 becomes 2. An axis without
      // `pointer` keeps the default of the definition.
      definition.pointer = static_cast<InputAxis::Pointer>(pointer->AsOneOf(kDirections) + 1);
    }
    ReadMember(axis, "sensitivity", definition.sensitivity);
    // Set only when the data gives it, so the definition's own default survives otherwise and the
    // fallback of 0 is never used.
    if (axis.Find("padAxis")) definition.padAxis = ReadWithin(axis, "padAxis", 0, kPadAxes - 1, 0);
    definition.joystick = ReadWithin(axis, "joystick", 0, kPads, 0);
    ReadMember(axis, "deadZone", definition.deadZone);
    if (!(definition.deadZone >= 0 && definition.deadZone < 1)) axis.Get("deadZone").Fail("a dead zone is from 0 to below 1");
    InputDevice::DefineAxis(std::move(definition));
  }
}

// Works in two passes. The first creates the objects of every asset and prefab file and enters
// them in `library`; the second reads their fields. Files may therefore refer to each other in any
// order, even in a circle. Reading fields as each file is created would make references to later
// files come out null.
void LoadLibrary(const fs::path& folder) {
  std::vector<ObjectFile> files;
  for (const auto& [name, file] : ListFiles(folder / "assets")) {
    // The key is the path below the folder, while the asset is created under the last part alone:
    // "music/theme" is passed on as "theme".
    library[{"asset", name}] =
        &files.emplace_back("assets/" + name).CreateAsset(ParseFile(file), file.stem());
  }
  for (const auto& [name, file] : ListFiles(folder / "prefabs")) {
    const DataValue document = ParseFile(file);
    const std::vector<GameObject*> roots = files.emplace_back("prefabs/" + name).CreateGameObjects(document);
    if (roots.size() != 1) document.Fail("a prefab has exactly one object without a parent");
    // The kind is part of the key, so a prefab and an asset may share a name.
    library[{"prefab", name}] = roots.front();
  }
  for (const ObjectFile& file : files) file.ReadFields(GameData::Find);
}

/// The audio banks of the whole run, named as assets. Each was checked when its file was read.
void LoadBanks(const DataValue& game) {
  for (const DataValue& name : game.ElementsOf("banks")) {
    // A missing asset and an asset of another type both come out null here, so one check covers
    // both.
    const auto bank = dynamic_cast<audio::Bank*>(GameData::Find("asset", name.AsString()));
    if (!bank) name.Fail("not an audio bank of the assets");
    audio::Runtime::LoadBank(bank);
  }
}

/// Fills the build list before any object is read, so that fields may name any scene of it. Returns the
/// builds of the scenes.
std::vector<std::function<void()>> ListScenes(const DataValue& names, const fs::path& folder) {
  // Names are looked up among the files that exist, so none can lead out of the folder.
  const std::map<std::string, fs::path> files = ListFiles(folder / "scenes");
  if (names.Elements().empty()) names.Fail("a game needs a scene");

  std::vector<std::function<void()>> builds;
  for (const DataValue& entry : names.Elements()) {
    const std::string name = entry.AsString();
    if (!files.contains(name))
      entry.Fail(fmt::format("there is no file {}", Quoted("scenes/" + name + ".json")));
    // Scenes are added as the loop runs, so a second mention finds the first.
    if (SceneManager::FindScene(name)) entry.Fail(fmt::format("the scene {} is listed twice", Quoted(name)));
    // The file is parsed once, here, and the closure keeps the document, so later builds do not
    // read the disk. Each run makes new objects. It must not run before the library is filled, or
    // its prefab and asset references would not be found.
    const auto build = [name, document = ParseFile(files.at(name))] {
      ObjectFile file("scenes/" + name);
      file.CreateGameObjects(document);
      file.ReadFields(GameData::Find);
    };
    SceneManager::AddScene(name, build);
    builds.push_back(build);
  }
  return builds;
}

/// A trial build of each scene, which never wakes, so that no load can fail mid-game.
void CheckScenes(const std::vector<std::function<void()>>& builds) {
  for (const std::function<void()>& build : builds) {
    // The objects exist only to prove that the scene can be built. A `DataError` from a build
    // passes through and ends the load.
    for (const Ref<GameObject>& object : Lifecycle::BuildDormant(build)) DestroyImmediate(object);
    // Runs after each scene, so destroyed trial objects do not pile up until the last one.
    Lifecycle::ReleaseDestroyed();
  }
}

}  // namespace

// Settings come first because fields that name layers need the layer list. Scenes are listed next
// but not built, then the library is filled, and only then can banks be found and scenes tried
// out.
void GameData::Load(const fs::path& folder) {
  const DataValue game = ParseFile(folder / "game.json");
  game.AllowOnly({"scenes", "layers", "ignoreRaycastLayer", "tags", "axes", "platform", "systemLanguage", "display",
                  "qualityLevels", "qualityLevel", "social", "version", "banks"});
  ApplySettings(game);
  if (fs::exists(folder / "java.json")) LoadJavaSide(ParseFile(folder / "java.json"));
  if (fs::exists(folder / "console.json")) LoadConsoleModules(ParseFile(folder / "console.json"));
  Application::streamingAssetsPath = folder / "streaming";
  const std::vector<std::function<void()>> scenes = ListScenes(game.Get("scenes"), folder);
  // Prefabs are objects that are never woken.
  Lifecycle::BuildDormant([&] { LoadLibrary(folder); });
  LoadBanks(game);
  CheckScenes(scenes);
}

// Has the shape of a `ValueCheck`, so it can guard a field that holds a scene name. It relies on
// the build list being filled already.
void ExpectSceneName(const DataValue& name) {
  if (!SceneManager::FindScene(name.AsString()))
    name.Fail(fmt::format("there is no scene {} in the build list", Quoted(name.AsString())));
}

// Has the shape of `DataValue::Resolver`. An unknown kind or name gives null and no exception,
// which leaves the complaint to the caller, who knows the place in the data.
Object* GameData::Find(std::string_view kind, const std::string& name) {
  const auto found = library.find({std::string(kind), name});
  return found != library.end() ? found->second.Get() : nullptr;
}

std::string ReadDataFile(const fs::path& file) try {
  const Bytes content = ReadFile(file);
  return {content.begin(), content.end()};
} catch (const std::system_error& error) {
  // Rethrown as `DataError`, so an unreadable file is reported in the same way as faulty contents.
  throw DataError(error.what());
}

}  // namespace engine
