/*
 * Covers the preferences facade with its byte converters, its tables in memory and its helper
 * object, and the three ways to the boot scene: the helper check, a BootstrapTrigger and the
 * SavePrefsBackend. A boot request is remembered, so scenes loaded afterwards stay. The tests move
 * the steady clock or step frames, and recognise the boot by the name of the active scene.
 */
#include "core/persistence/prefs_facade.h"

#include <set>

#include "core/bootstrap_utility.h"
#include "core/persistence/save_prefs_backend.h"
#include "engine/runtime/clocks.h"
#include "tests/support/world_test.h"

namespace {

using engine::Bytes;
using engine::GameObject;
using engine::SceneManager;

class Facade : public WorldTest {
 protected:
  /// A build list whose first scene is the boot scene, and a start in another.
  void StartInLevel() {
    SceneManager::AddScene("Boot", [] {});
    LoadScene("Level");
  }
  [[nodiscard]] static bool BootLoaded() { return SceneManager::activeScene().name == "Boot"; }
};

TEST_F(Facade, ConvertersUseTheDocumentedByteForms) {
  EXPECT_EQ(PrefsFacade::ToBytes(std::int32_t{1}), (Bytes{1, 0, 0, 0}));
  // Integers are little-endian two's complement: -2 is 0xFFFFFFFE, lowest byte first.
  EXPECT_EQ(PrefsFacade::ToBytes(std::int32_t{-2}), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(PrefsFacade::ToBytes(1.0f), (Bytes{0, 0, 0x80, 0x3F}));
  EXPECT_EQ(PrefsFacade::ToBytes(std::string("ab")), (Bytes{0x61, 0, 0x62, 0}));
  // Text goes from UTF-8 to UTF-16, low byte first. U+1F600 less 0x10000 is 0xF600; its upper ten
  // bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00, hence 3D D8 00 DE.
  EXPECT_EQ(PrefsFacade::ToBytes(std::string("\u00e9\U0001F600")), (Bytes{0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE}));
  EXPECT_EQ(PrefsFacade::ToBytes(1.0), Bytes{}) << "a double is none of the three";
  EXPECT_EQ(PrefsFacade::ToBytes(std::int64_t{1}), Bytes{});

  // Bytes after the fourth are ignored, while fewer than four throw.
  EXPECT_EQ(PrefsFacade::BytesToInt(Bytes{1, 0, 0, 0, 9}), 1);
  EXPECT_EQ(PrefsFacade::BytesToFloat(Bytes{0, 0, 0x80, 0x3F}), 1.0f);
  EXPECT_EQ(PrefsFacade::BytesToString(Bytes{0x61, 0, 0x62, 0}), "ab");
  EXPECT_EQ(PrefsFacade::BytesToString(Bytes{}), "");
  EXPECT_THROW((void)PrefsFacade::BytesToInt(Bytes{1, 0, 0}), std::invalid_argument);
  EXPECT_THROW((void)PrefsFacade::BytesToFloat(Bytes{}), std::invalid_argument);
  // One byte is half a UTF-16 code unit.
  EXPECT_THROW((void)PrefsFacade::BytesToString(Bytes{0x61}), std::invalid_argument);
  EXPECT_THROW((void)PrefsFacade::BytesToString(Bytes{0x00, 0xD8}), std::invalid_argument)
      << "a lone surrogate";
}

TEST_F(Facade, TablesInMemoryAreSeparateFromThePlayerPreferences) {
  PrefsFacade::SetInt("k", 3);
  PrefsFacade::SetString("k", "text");
  PrefsFacade::SetFloat("f", 0.5f);
  EXPECT_EQ(PrefsFacade::GetInt("k"), 3);
  EXPECT_EQ(PrefsFacade::GetString("k"), "text");
  // The key exists as an integer and as a string but not as a float, so the given default comes
  // back.
  EXPECT_EQ(PrefsFacade::GetFloat("k", 7), 7);
  EXPECT_EQ(PrefsFacade::GetString("K", "none"), "none") << "keys compare ordinally";
  EXPECT_FALSE(PrefsFacade::PrefsHasKey("k"));
  // One call removes the key from the integer and the string table alike.
  PrefsFacade::DeleteKey("k");
  EXPECT_FALSE(PrefsFacade::HasKey("k"));
  EXPECT_TRUE(PrefsFacade::HasKey("f"));

  PrefsFacade::PrefsSetInt("volume", 4);
  PrefsFacade::PrefsSave(true);
  EXPECT_EQ(log.Count("Saving the player preferences"), 1);
  EXPECT_EQ(PrefsFacade::PrefsGetInt("volume"), 4);
  EXPECT_FALSE(PrefsFacade::HasKey("volume"));
}

TEST_F(Facade, HelperIsMadeAtOnceAndNotAgainWithinFiveSteadySeconds) {
  PrefsFacade::EnsureHelperObject();
  const engine::Ref<GameObject> helper = PrefsFacade::HelperObject();
  ASSERT_TRUE(helper);
  EXPECT_TRUE(helper->GetComponent<PrefsHelper>());
  engine::DestroyImmediate(helper);
  // This call falls within five seconds of the first, so it makes no helper although the old one
  // is gone.
  PrefsFacade::EnsureHelperObject();
  EXPECT_FALSE(PrefsFacade::HelperObject());
  // Setting the wall clock back changes nothing; steady time passing does.
  engine::Clocks::localTime = engine::LocalTime{1999};
  PrefsFacade::EnsureHelperObject();
  EXPECT_FALSE(PrefsFacade::HelperObject());
  engine::Clocks::steadyOffset = 5.5;
  PrefsFacade::EnsureHelperObject();
  EXPECT_TRUE(PrefsFacade::HelperObject());
}

TEST_F(Facade, WatchdogRequestsTheBootOnceWhenNoHelperWasEverMade) {
  StartInLevel();
  EXPECT_TRUE(PrefsFacade::CheckHelper());
  // Asked again before the requested load has had its frame, the check still returns true.
  EXPECT_TRUE(PrefsFacade::CheckHelper());
  // Not a load in the background: the boot scene is there after one frame.
  Step();
  EXPECT_TRUE(BootLoaded());
  LoadScene("Later");
  // The request is already spent, so this check must leave the new scene in place; three frames
  // give a wrong load time to show.
  PrefsFacade::CheckHelper();
  Step(3);
  EXPECT_EQ(SceneManager::activeScene().name, "Later");
}

TEST_F(Facade, BootstrapTriggerLoadsTheBootSceneOncePerRun) {
  StartInLevel();
  GameObject::Create("Trigger")->AddComponent<BootstrapTrigger>();
  Step(3);
  EXPECT_TRUE(BootLoaded());
  EXPECT_TRUE(PrefsFacade::BootRequested());
  // The new scene brings a trigger of its own, which the remembered request keeps from loading the
  // boot scene again.
  LoadScene("Level2", [] { GameObject::Create("Trigger")->AddComponent<BootstrapTrigger>(); });
  Step(3);
  EXPECT_EQ(SceneManager::activeScene().name, "Level2");
}

TEST_F(Facade, LanguageTextTakesItsAffixesByTextLanguage) {
  const std::string russian = BootstrapUtility::LanguageText(3);
  const std::string ukrainian = BootstrapUtility::LanguageText(6);
  // Here substr counts bytes, not characters: the two texts share their first three bytes and
  // differ later.
  EXPECT_EQ(russian.substr(0, 3), ukrainian.substr(0, 3));
  EXPECT_NE(russian, ukrainian);
  std::set<std::string> texts;
  // A set drops duplicates, so a size of six proves that these six languages have different texts.
  // The others, and indices out of range, share the text of language 1.
  for (const int language : {0, 1, 2, 3, 5, 6}) texts.insert(BootstrapUtility::LanguageText(language));
  EXPECT_EQ(texts.size(), 6u);
  for (const int language : {4, 7, 8, 9, 10, 11, -1, 12}) {
    EXPECT_EQ(BootstrapUtility::LanguageText(language), BootstrapUtility::LanguageText(1)) << language;
  }
}

TEST_F(Facade, BackendKeepsItsFirstInstanceAndLoadsTheBootSceneAfterThreeSeconds) {
  StartInLevel();
  const auto backend = Spawn<SavePrefsBackend>("Prefs");
  backend->SetString("name", "Ada");
  backend->SetBytes("blob", std::make_shared<Bytes>(Bytes{1, 2}));
  EXPECT_TRUE(backend->ready);
  EXPECT_EQ(backend->GetString("missing"), "");
  EXPECT_EQ(*backend->GetBytes("missing"), Bytes{});
  EXPECT_FALSE(backend->LoadObject("missing"));

  backend->RequestSave();
  StepSeconds(0.25f);
  EXPECT_FALSE(backend->dirty) << "the request lapses";

  // With the 0.25 s above this makes 2.75 s, just short of the three; the next 0.5 s passes them.
  StepSeconds(2.5f);
  EXPECT_EQ(SceneManager::activeScene().name, "Level");
  StepSeconds(0.5f);
  ASSERT_TRUE(BootLoaded());

  // A later backend is destroyed with its object while the first stays the instance.
  // SaveFileBackend does the reverse and hands out the newest.
  const auto duplicate = Spawn<SavePrefsBackend>("Prefs2");
  EXPECT_FALSE(duplicate);
  EXPECT_FALSE(GameObject::Find("Prefs2"));
  EXPECT_EQ(SavePrefsBackend::Instance(), backend);
  EXPECT_EQ(backend->GetString("name"), "Ada");
  EXPECT_EQ(*backend->GetBytes("blob"), (Bytes{1, 2}));
}

}  // namespace
