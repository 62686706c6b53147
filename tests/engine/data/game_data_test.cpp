/*
 * Writes small game folders to disk, loads them and checks the objects, references, ids and errors
 * that result. WriteGame lays down one game with a scene, an asset and a prefab, and Play loads it
 * and enters the scene. Gadget carries a field of each kind needed and records in Awake what it
 * saw, which shows whether and when it was woken. Changes to the files must come before the load
 * that should read them.
 */
#include "engine/data/game_data.h"

#include <set>

#include "tests/support/world_test.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// An asset and not a component: it derives from Object directly, which lets a test check that it
// is refused in a component list.
struct Recipe : Object {
  static void Describe(TypeInfo& type) { type.Field("servings", &Recipe::servings); }

  int servings = 1;
};
const Register<Recipe> registerRecipe{"A recipe asset for the tests."};

struct Gadget : Behaviour {
  static void Describe(TypeInfo& type) {
    type.Field("count", &Gadget::count);
    type.Field("offset", &Gadget::offset);
    type.Field("partners", &Gadget::partners);
    type.Field("spawn", &Gadget::spawn);
    type.Field("recipe", &Gadget::recipe);
  }
  // Notes the position at this moment, so a test can tell that the object was placed before it
  // woke. Spawning from here lets prefabs wake further prefabs, which the endless-spawn test
  // needs.
  void Awake() override {
    awakeAt = transform().position();
    if (spawn) Instantiate(spawn);
  }

  int count = 5;
  Vector3 offset;
  std::vector<Ref<Gadget>> partners;
  Ref<GameObject> spawn;
  Ref<Recipe> recipe;
  // Stays empty until Awake runs, which separates "never woken" from "woken at the origin".
  std::optional<Vector3> awakeAt;
};
const Register<Gadget> registerGadget{"A component with fields of several kinds, for the tests."};

// The text is pasted between the brackets of the scene's object list: it may be empty, hold
// several objects separated by commas, or be broken JSON for the error tests.
void WriteGame(const std::filesystem::path& folder, const std::string& sceneObjects) {
  WriteFile(folder / "game.json",
            R"({"scenes": ["Hall"], "layers": ["Default", "Ground"], "tags": ["Prop"]})");
  WriteFile(folder / "scenes/Hall.json", R"({"objects": [)" + sceneObjects + "]}");
  WriteFile(folder / "assets/food/soup.json", R"({"type": "Recipe", "fields": {"servings": 4}})");
  // Object 1 refers to object 2 by id from a field that wants a Gadget, so the reference has to
  // end at the component on that object.
  WriteFile(folder / "prefabs/Pair.json", R"({"objects": [
    {"id": 1, "name": "Pair", "components": [{"type": "Gadget", "fields": {
      "count": 2, "partners": [{"ref": 2}], "recipe": {"asset": "food/soup"}}}]},
    {"id": 2, "name": "Half", "parent": 1, "position": [0, 1, 0], "components": [{"type": "Gadget", "enabled": false}]}]})");
}

// Includes inactive objects, and returns the first Gadget where an object has several. The name
// must exist, since the result of Find is used unchecked.
Ref<Gadget> FindGadget(std::string_view name) {
  return GameObject::Find(name, Inactive::Include)->GetComponent<Gadget>();
}

class GameFolder : public WorldTest {
 protected:
  void Play(const std::string& sceneObjects) {
    WriteGame(folder.path(), sceneObjects);
    GameData::Load(folder.path());
    SceneManager::LoadSceneNow(0);
  }
};

TEST_F(GameFolder, SceneGivesObjectsTheirPlacesFieldsAndReferences) {
  // Lamp names its parent and partners before they appear in the list, so references cannot be
  // resolved in a single pass from top to bottom.
  Play(R"(
    {"name": "Lamp", "parent": "desk", "position": [0, 0, 1], "layer": "Ground", "tag": "Prop", "components": [
      {"type": "Gadget", "fields": {"offset": [1, 2, 3], "partners": [{"ref": "second"}, null, {"ref": "desk"}]}}]},
    {"id": "desk", "name": "Desk", "rotation": [0, 90, 0], "components": [
      {"type": "Gadget"}, {"type": "Gadget", "id": "second", "fields": {"count": 9}}]},
    {"name": "Ghost", "active": false, "components": [{"type": "Gadget"}]})");

  const auto lamp = FindGadget("Lamp");
  // Desk is turned by 90 degrees about the y axis, so the local place (0, 0, 1) becomes (1, 0, 0).
  // Awake must already see the parent's rotation.
  EXPECT_THAT(lamp->awakeAt.value(), IsAt(1, 0, 0));
  EXPECT_EQ(lamp->gameObject().layer(), 1);
  EXPECT_EQ(lamp->gameObject().tag, "Prop");
  EXPECT_EQ(lamp->count, 5);
  EXPECT_THAT(lamp->offset, IsAt(1, 2, 3));
  ASSERT_EQ(lamp->partners.size(), 3u);
  // The id of a component picks exactly that one, here the second Gadget with 9. The id of a game
  // object, as in partners[2], gives its first Gadget.
  EXPECT_EQ(lamp->partners[0]->count, 9);
  EXPECT_FALSE(lamp->partners[1]);
  EXPECT_EQ(lamp->partners[2], FindGadget("Desk"));
  EXPECT_FALSE(FindGadget("Ghost")->awakeAt);
}

TEST_F(GameFolder, InstantiatedPrefabRefersToItsOwnPartsAndSharesAssets) {
  Play("");
  const Ref<GameObject> prefab = Ref(GameData::Find("prefab", "Pair")).As<GameObject>();
  // The prefab is loaded but is no part of the scene: Find does not see it and its components have
  // not been woken.
  EXPECT_FALSE(GameObject::Find("Pair", Inactive::Include));
  EXPECT_FALSE(prefab->GetComponent<Gadget>()->awakeAt);

  const auto copy = Instantiate(prefab, {5, 0, 0}, {})->GetComponent<Gadget>();
  EXPECT_EQ(copy->name(), "Pair(Clone)");
  EXPECT_EQ(copy->count, 2);
  EXPECT_EQ(copy->recipe->servings, 4);
  // The partner must be the copy's own half: only that one was woken, at (5, 0, 0) plus its local
  // (0, 1, 0). It was woken although its component is disabled.
  EXPECT_THAT(copy->partners.at(0)->awakeAt.value(), IsAt(5, 1, 0));
  EXPECT_FALSE(copy->partners.at(0)->enabled());
  // Objects made at run time get negative ids, which keeps them apart from the positive ids seen
  // on authored ones.
  EXPECT_LT(copy->instanceId(), 0);
}

TEST_F(GameFolder, PrefabThatSpawnsItselfIsAnErrorNotACrash) {
  // Loop spawns Echo and Echo spawns Loop, so neither prefab names itself and only following the
  // chain reveals the cycle. WriteGame does not touch these two files, so they can be written
  // before Play.
  WriteFile(
      folder.path() / "prefabs/Loop.json",
      R"({"objects": [{"name": "Loop", "components": [{"type": "Gadget", "fields": {"spawn": {"prefab": "Echo"}}}]}]})");
  WriteFile(
      folder.path() / "prefabs/Echo.json",
      R"({"objects": [{"name": "Echo", "components": [{"type": "Gadget", "fields": {"spawn": {"prefab": "Loop"}}}]}]})");
  Play(R"({"name": "Seed", "components": [{"type": "Gadget", "fields": {"spawn": {"prefab": "Loop"}}}]})");
  // The error is collected and not thrown out of Play, and the whole chain reports it once.
  EXPECT_THAT(TakeUnhandledErrors(), testing::ElementsAre(HasSubstr("endlessly")));
}

TEST_F(GameFolder, AuthoredInstanceIdsSurviveAReloadAndStayUnique) {
  Play(R"({"name": "Door", "components": [{"type": "Gadget"}, {"type": "Gadget"}]})");
  const auto ids = [] {
    std::vector<int> found;
    for (const auto& gadget : FindObjectsOfType<Gadget>()) found.push_back(gadget->instanceId());
    return found;
  };
  // Save games hold these numbers: they must be the same in every run and every version.
  EXPECT_THAT(ids(), testing::ElementsAre(487757177, 487757178));

  const auto before = ids();
  // Creates an unrelated object between the loads. Ids taken from a running counter would shift
  // here.
  GameObject::Create("Noise");
  SceneManager::LoadSceneNow(0);
  EXPECT_EQ(ids(), before);

  // The kept Door survives the load, which also brings in a second Door from the file. Two Gadgets
  // on each give four, and the kept pair already holds the authored ids, so one pair must get
  // others.
  GameObject::Find("Door")->KeepAcrossSceneLoads();
  SceneManager::LoadSceneNow(0);
  const auto withTwin = ids();
  EXPECT_EQ(std::set(withTwin.begin(), withTwin.end()).size(), 4u);
}

// Each case builds its own World and folder, so nothing loaded for one bad scene can affect the
// next.
TEST(BadGameData, IsReportedWithItsPlace) {
  const auto gadget = [](const std::string& fields) {
    return R"({"id": "lamp", "name": "Lamp", "components": [{"type": "Gadget", "fields": {)" + fields +
           "}}]}";
  };
  const std::string field = R"(object "Lamp", component Gadget, field )";
  // Each pair holds the scene's objects and a part of the expected message. The 100,000 nested
  // brackets must end in an ordinary error and not exhaust the stack. 4294967296 is 2 to the 32nd,
  // one more than 32 bits can hold, and 1e300 is beyond the range of a float.
  const std::pair<std::string, std::string> cases[] = {
      {"{", "not valid JSON"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "expected an object"},
      {"{}", R"(the field "name" is missing)"},
      {R"({"name": "Lamp", "colour": 1})", R"(object "Lamp", field "colour": there is no such field)"},
      {R"({"name": "Lamp", "layer": "Sky"})", R"(no layer "Sky")"},
      {R"({"name": "Lamp", "tag": "Odd"})", R"(no tag "Odd")"},
      {R"({"name": "Lamp", "parent": "x"})", R"(no game object has the id "x")"},
      {R"({"id": 1, "name": "A", "parent": 2}, {"id": 2, "name": "B", "parent": 1})", "its own ancestor"},
      {R"({"id": 1, "name": "A"}, {"id": 1, "name": "B"})", "used twice"},
      {R"({"name": "Lamp", "components": [{"type": "Gizmo"}]})", R"(no component type "Gizmo")"},
      {R"({"name": "Lamp", "components": [{"type": "Recipe"}]})", R"(no component type "Recipe")"},
      {gadget(R"("size": 1)"), field + R"("size": there is no such field)"},
      {gadget(R"("count": 1.5)"), field + R"("count": expected an integer)"},
      {gadget(R"("count": 4294967296)"), field + R"("count": the integer does not fit)"},
      {gadget(R"("offset": [1, 2])"), field + R"("offset": expected a list of 3)"},
      {gadget(R"("offset": [1, 2, 1e300])"), field + R"("offset"[2]: the number is too large)"},
      {gadget(R"("partners": [{"ref": "x"}])"),
       field + R"("partners"[0]: the reference {"ref": "x"} names no)"},
      {gadget(R"("recipe": {"asset": "../game"})"), field + R"("recipe": the reference)"},
      {gadget(R"("recipe": {"ref": "lamp"})"),
       field + R"("recipe": Lamp (GameObject) is not and has no Recipe)"},
  };
  {
    const TemporaryFolder folder;
    const World world;
    WriteGame(folder.path(), "");
    // Must follow WriteGame, which writes a valid game.json to the same path. It is tested apart
    // from the table because the mistake is not in the scene file.
    WriteFile(folder.path() / "game.json",
              R"({"scenes": ["Hall"], "layers": ["Default"], "ignoreRaycastLayer": "Ground"})");
    EXPECT_THAT([&] { GameData::Load(folder.path()); },
                ThrowsMessage<DataError>(HasSubstr(R"(not a layer of "layers")")));
  }
  for (const auto& [objects, message] : cases) {
    const TemporaryFolder folder;
    const World world;
    WriteGame(folder.path(), objects);
    // Both parts are needed: the file where the mistake is and what is wrong there.
    EXPECT_THAT([&] { GameData::Load(folder.path()); },
                ThrowsMessage<DataError>(AllOf(HasSubstr("scenes/Hall.json"), HasSubstr(message))));
  }
}

}  // namespace
