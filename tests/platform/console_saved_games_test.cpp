/*
 * Drives ConsoleServices against scripted saved games and checks what it asks of the platform,
 * what it tells its completions and what ends up in its stores. A test queues an outcome or an
 * exists answer, or puts bytes straight into the slot table, then calls the services; Step lets
 * the outcome arrive. Queueing has to come before the step that delivers it. Completions are told
 * 1 for success, 0 for refusal, cancellation or a general failure, 2 for broken data and 3 for a
 * save without space.
 */
#include <algorithm>

#include "core/persistence/save_records.h"
#include "engine/console/saved_games.h"
#include "engine/runtime/clocks.h"
#include "platform/console_services.h"
#include "platform/saved_game_framing.h"
#include "tests/support/world_test.h"

namespace {

using engine::kSavedGameBrokenData;
using engine::kSavedGameNoSpace;
using engine::kSavedGameNotFound;
using engine::kSavedGameOk;
using engine::Ref;
using engine::SavedGamesEvent;
using engine::SavedGamesOperation;
using engine::SavedGamesOutcome;
using testing::ElementsAre;

// Neither not-found, broken data nor no-space, so it takes the general failure path: a save that
// ends with it reports 0 and deletes nothing.
constexpr std::uint32_t kOtherError = 0x809F0003;

/// Built member by member: GCC 12 at -O3 takes a braced outcome for one read before it is set.
SavedGamesOutcome Outcome(SavedGamesEvent event, std::optional<std::uint32_t> code = std::nullopt,
                          std::optional<engine::Bytes> bytes = std::nullopt) {
  SavedGamesOutcome outcome;
  outcome.event = event;
  outcome.data.value = 7;
  outcome.data.errorCode = code;
  outcome.bytes = std::move(bytes);
  return outcome;
}
SavedGamesOutcome SaveError(std::optional<std::uint32_t> code) { return Outcome(SavedGamesEvent::SaveError, code); }

// Each test begins with services that have been through Start and have their saved games
// initialised, and with an empty slot table.
class ConsoleSavedGamesTest : public WorldTest {
 protected:
  ConsoleSavedGamesTest() {
    engine::SavedGames::Use(wrapper);
    // The fixed clock makes second-slot names predictable: a name is the prefix and the seconds
    // since kSavedGameEpoch, here Chapter100.25. A test that needs another name moves the clock
    // itself.
    engine::Clocks::utcTime = kSavedGameEpoch + 100.25;
    LoadScene("Boot", [] {
      // The offset is what the dialog's position is compared with later, since the dialog stands
      // where its parent stands.
      engine::GameObject::Create("Canvas")->transform().SetPosition({5, 0, 0});
      engine::GameObject::Create("MainMenu");
    });
    LoadScene("Console", [this] { services = Spawn<ConsoleServices>("ConsoleServices"); });
    Step(2);  // Start: new stores, then the boot scene.
    dialogPrefab = engine::GameObject::Create("Dialog");
    indicatorPrefab = engine::GameObject::Create("Indicator");
    indicatorPrefab->transform().SetPosition({1, 2, 3});
    // Starting the game loads the boot scene again, and without this the prefabs would go with the
    // scene they were created in.
    for (const auto& prefab : {dialogPrefab, indicatorPrefab}) prefab->KeepAcrossSceneLoads();
    services->errorDialogPrefab = dialogPrefab;
    services->savingIndicatorPrefab = indicatorPrefab;
    services->InitSavedGamesWithoutToolkit();
  }

  /// A completion that keeps what it is told.
  SavedGameCallback Into(std::vector<std::int32_t>& results) {
    // The vector is captured by reference, so it must outlive any request still waiting for its
    // outcome.
    return [&results](std::int32_t result) { results.push_back(result); };
  }
  /// The main slot holding a store with that coin count.
  void PutMain(std::int32_t coins) {
    SaveStore store;
    store.SetInt("coins", coins);
    // Goes straight into the table, so no request is recorded and Saves() does not count it.
    wrapper->Put("MainSave", *FrameSavedGame(store, "MainSave", 1));
  }
  // Counts requests to the wrapper in use, failed ones included. Replacing the wrapper starts the
  // count again from 0.
  int Deletes() const {
    return static_cast<int>(std::ranges::count_if(
        wrapper->Requests(), [](const auto& call) { return call.operation == "Delete"; }));
  }
  int Saves() const {
    return static_cast<int>(std::ranges::count_if(
        wrapper->Requests(), [](const auto& call) { return call.operation == "Save"; }));
  }

  std::shared_ptr<engine::ScriptedSavedGames> wrapper = std::make_shared<engine::ScriptedSavedGames>();
  Ref<engine::GameObject> dialogPrefab, indicatorPrefab;
  Ref<ConsoleServices> services;
};

// A save that is found is loaded, a missing one starts the game with a new record, saved first if
// createSaveWhenMissing is set, and another error shows the dialog instead of starting.
TEST_F(ConsoleSavedGamesTest, StartUpFlowsByExistsResultAndCreateSaveWhenMissing) {
  struct Case {
    std::optional<std::uint32_t> exists;  // None: the slot holds a save.
    bool createSaveWhenMissing;
    bool starts;
    int saves;
    bool dialog;
  };
  for (const Case& c : {Case{std::nullopt, true, true, 0, false}, Case{kSavedGameNotFound, true, true, 1, false},
                        Case{kSavedGameNotFound, false, true, 0, false}, Case{kOtherError, true, false, 0, true}}) {
    SCOPED_TRACE(c.exists.value_or(0));
    // A new wrapper empties the table and the request list, so no case finds the save of the one
    // before and the expected number of saves is absolute.
    wrapper = std::make_shared<engine::ScriptedSavedGames>();
    engine::SavedGames::Use(wrapper);
    services->InitSavedGamesWithoutToolkit();
    // A leftover key shows whether the old record is really gone, both when a save replaces it and
    // when a new store does.
    services->mainStore->SetInt("stale", 1);
    if (c.exists) {
      wrapper->existsAnswers["MainSave"] = *c.exists;
    } else {
      PutMain(12);
    }
    services->createSaveWhenMissing = c.createSaveWhenMissing;
    // Start in the fixture and the earlier cases have already written the starting line, so the
    // log is emptied before counting.
    log.lines.clear();
    services->LoadOrCreate();
    Step(2);
    EXPECT_EQ(log.Count("Console services: starting the game"), c.starts ? 1 : 0);
    EXPECT_EQ(Saves(), c.saves);
    EXPECT_EQ(services->GetInt("coins", 0), c.exists ? 0 : 12);
    EXPECT_EQ(services->HasKey("stale", 0), false);
    EXPECT_FALSE(services->suppressSavingIndicator);
    EXPECT_EQ(static_cast<bool>(engine::GameObject::Find("Dialog(Clone)")), c.dialog);
    EXPECT_EQ(static_cast<bool>(engine::GameObject::Find("MainMenu")), !c.dialog);
    if (c.saves) {
      // The slot is filled to its full size however small the record is: 6 * 1024 * 1024 =
      // 6,291,456 bytes.
      EXPECT_EQ(wrapper->Table().at("MainSave")->size(), 6'291'456u);
    }
  }
}

TEST_F(ConsoleSavedGamesTest, StartUpEndsOnAFailedFirstSaveAndRecoversFromBrokenDataOnLoad) {
  const auto starts = [this] { return log.Count("Console services: starting the game"); };
  // The log already holds starts from before this test, so later counts are relative to this one.
  const int before = starts();
  wrapper->QueueOutcome(SavedGamesOperation::Save, SaveError(kOtherError));
  services->LoadOrCreate();
  Step(3);
  EXPECT_EQ(starts(), before);
  EXPECT_FALSE(engine::GameObject::Find("Dialog(Clone)"));

  // A main save whose load fails with broken data is saved over with the record as it stands.
  PutMain(4);
  // The two counts tell the sources apart: 4 is only in the slot, 8 only in memory. Reading 8 back
  // from the table proves that the memory record was written over the broken save.
  services->SetInt("coins", 8, 0);
  wrapper->QueueOutcome(SavedGamesOperation::Load, Outcome(SavedGamesEvent::LoadError, kSavedGameBrokenData));
  services->LoadOrCreate();
  Step(3);
  EXPECT_EQ(starts(), before + 1);
  EXPECT_EQ(ReadSavedGame(*wrapper->Table().at("MainSave")).GetInt("coins"), 8);

  // The dialog's button deletes the main save and saves it again, reporting as the first save does.
  services->DeleteAndResave();
  Step(3);
  // This is the total for the whole test, so the save over broken data above went through without
  // a delete.
  EXPECT_EQ(Deletes(), 1);
  EXPECT_EQ(starts(), before + 2);
  EXPECT_TRUE(wrapper->Table().contains("MainSave"));
}

TEST_F(ConsoleSavedGamesTest, SecondSlotExistsByItsBarePrefix) {
  for (const auto& [answer, exists] : {std::pair{kSavedGameOk, true}, std::pair{kSavedGameNotFound, false},
                                       std::pair{kOtherError, false}}) {
    // Only an Ok answer counts as an existing save; another error reads as false, just like
    // not-found.
    wrapper->existsSequence.assign(1, answer);
    EXPECT_EQ(services->ExistsSecond(), exists) << answer;
    EXPECT_EQ(wrapper->Requests().back().request.slotName, "Chapter");
    wrapper = std::make_shared<engine::ScriptedSavedGames>();
    engine::SavedGames::Use(wrapper);
  }
}

TEST_F(ConsoleSavedGamesTest, RequestsCarryTheirSlotsFields) {
  services->SaveMain(nullptr);
  // The save has to finish before the next one, which would be refused while this one is in
  // flight.
  Step();
  services->SaveSecond(false, nullptr, true);
  Step();
  services->LoadSecond(nullptr);
  Step();
  const auto& calls = wrapper->Requests();
  // Three calls make four requests, because saving the second slot under a new name first asks
  // whether that name exists.
  ASSERT_EQ(calls.size(), 4u);
  const engine::SavedGameRequest& main = calls[0].request;
  EXPECT_EQ(main.slotName, "MainSave");
  EXPECT_EQ(main.texts[2], "");
  EXPECT_TRUE(main.texts[1] && main.texts[5] && main.iconPath);
  EXPECT_EQ(main.count, 8);
  EXPECT_FALSE(calls[0].dialog);
  const SaveStore saved = ReadSavedGame(*calls[0].buffer);
  EXPECT_EQ(saved.Header(), "MainSave");

  EXPECT_EQ(calls[1].operation, "Exists");
  EXPECT_EQ(calls[2].request.slotName, "Chapter100.25");
  EXPECT_EQ(calls[2].request.texts[1], "Chapter*");
  EXPECT_TRUE(calls[2].request.texts[2] && calls[2].request.iconPath);
  EXPECT_TRUE(calls[2].dialog);
  // A load names no single save: it asks for the prefix with an asterisk and turns the dialog on.
  EXPECT_EQ(calls[3].request.slotName, "Chapter*");
  EXPECT_EQ(calls[3].request.texts[1], "Chapter*");
  EXPECT_FALSE(calls[3].request.texts[0] || calls[3].request.count);
  EXPECT_TRUE(calls[3].dialog);
  // The drawn name becomes the store's header, which a later overwriting save takes as its slot
  // name.
  EXPECT_EQ(services->secondStore->Header(), "Chapter100.25");
}

TEST_F(ConsoleSavedGamesTest, ResultsByErrorCode) {
  struct Case {
    bool save;
    std::optional<std::uint32_t> code;
    bool retry;
    std::int32_t result;
    int deletes;
  };
  // The same code can mean different things by direction: no space is 3 for a save but 0 for a
  // load. Broken data is 2 for both, yet only a save with the retry switched on deletes the slot.
  for (const Case& c : {Case{true, std::nullopt, true, 0, 0}, Case{true, kSavedGameBrokenData, true, 2, 1},
                        Case{true, kSavedGameBrokenData, false, 2, 0}, Case{true, kSavedGameNoSpace, true, 3, 0},
                        Case{true, kOtherError, true, 0, 0}, Case{false, kSavedGameBrokenData, true, 2, 0},
                        Case{false, kSavedGameNoSpace, true, 0, 0}, Case{false, std::nullopt, true, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.save << " " << c.code.value_or(0));
    const int deletesBefore = Deletes();
    services->retrySaveAfterDelete = c.retry;
    std::vector<std::int32_t> results;
    if (c.save) {
      wrapper->QueueOutcome(SavedGamesOperation::Save, SaveError(c.code));
      services->SaveMain(Into(results));
    } else {
      wrapper->QueueOutcome(SavedGamesOperation::Load, Outcome(SavedGamesEvent::LoadError, c.code));
      services->LoadMain(Into(results));
    }
    // Three frames leave room for the delete and the second save after broken data. The results
    // must still hold one entry, because the retry reports to no completion.
    Step(3);
    EXPECT_THAT(results, ElementsAre(c.result));
    EXPECT_EQ(Deletes() - deletesBefore, c.deletes);
  }
}

TEST_F(ConsoleSavedGamesTest, BrokenDataRetriesTheMainSlotOnceAndNeverForTheSecond) {
  services->SetInt("coins", 3, 0);
  // One outcome is for the first save and one for its retry.
  for (int i = 0; i < 2; ++i) wrapper->QueueOutcome(SavedGamesOperation::Save, SaveError(kSavedGameBrokenData));
  std::vector<std::int32_t> results;
  services->SaveMain(Into(results));
  Step(6);
  // Told 2 before the retry; the retry fails the same way and deletes nothing more.
  EXPECT_THAT(results, ElementsAre(2));
  EXPECT_EQ(Deletes(), 1);
  EXPECT_EQ(Saves(), 2);
  // The delete emptied the slot and the failed retry wrote nothing into it.
  EXPECT_FALSE(wrapper->Table().contains("MainSave"));

  // A main save has to be present here, or a delete aimed at the wrong slot would leave no trace
  // in the table.
  PutMain(9);
  wrapper->QueueOutcome(SavedGamesOperation::Save, SaveError(kSavedGameBrokenData));
  services->SaveSecond(false, Into(results), false);
  Step(3);
  EXPECT_THAT(results, ElementsAre(2, 2));
  EXPECT_EQ(Deletes(), 1);
  EXPECT_TRUE(wrapper->Table().contains("MainSave"));
}

TEST_F(ConsoleSavedGamesTest, FirstStartUpSaveWithBrokenDataDeletesWithoutSavingAgainAndTheDialogStartsAfresh) {
  wrapper->QueueOutcome(SavedGamesOperation::Save, SaveError(kSavedGameBrokenData));
  services->LoadOrCreate();
  Step(4);
  EXPECT_EQ(Deletes(), 1);
  EXPECT_EQ(Saves(), 1);
  EXPECT_TRUE(engine::GameObject::Find("Dialog(Clone)"));
  EXPECT_EQ(log.Count("the start-up save ended with BrokenData"), 1);

  // The dialog's delete-and-save is a first save of its own: broken data deletes once more.
  for (int i = 0; i < 2; ++i) wrapper->QueueOutcome(SavedGamesOperation::Save, SaveError(kSavedGameBrokenData));
  services->DeleteAndResave();
  Step(6);
  EXPECT_EQ(Saves(), 2);
  // One delete from the start-up, one that the dialog's button makes first, and one after its save
  // broke, 3 in all. No retry follows, so just one of the two queued outcomes is used and Saves()
  // is 2.
  EXPECT_EQ(Deletes(), 3);
}

TEST_F(ConsoleSavedGamesTest, CompletionsGoToTheSlotOfTheRequestInFlight) {
  PutMain(5);
  // One load and one save may be out at the same time, so the second-slot save is accepted during
  // the main load, while the second load and the second save are refused.
  std::vector<std::int32_t> main, second, refused;
  services->LoadMain(Into(main));
  // A second load while the main one is out is refused, in a later frame, and routes nothing; so is a
  // second save.
  services->LoadSecond(Into(refused));
  services->SaveSecond(false, Into(second), false);
  services->SaveMain(Into(refused));
  // A refusal is not told from inside the call, so callers never see their completion run before
  // the call returns.
  EXPECT_TRUE(refused.empty());
  Step(2);
  EXPECT_THAT(main, ElementsAre(1));
  EXPECT_THAT(second, ElementsAre(1));
  EXPECT_THAT(refused, ElementsAre(0, 0));
  EXPECT_EQ(services->GetInt("coins", 0), 5);
  // Selector 0 reads the main store and 1 the second; the loaded coins must not have reached the
  // second.
  EXPECT_FALSE(services->HasKey("coins", 1));
  EXPECT_EQ(log.Count("Saved games: busy, the save is refused"), 1);

  // Before the saved games start, nothing is asked.
  LoadScene("Other", [] { Spawn<ConsoleServices>("Fresh"); });
  const Ref<ConsoleServices> fresh = engine::GameObject::Find("Fresh")->GetComponent<ConsoleServices>();
  // These services never had their saved games initialised. Both calls are told 0, which makes
  // four zeros with the two above, and the request count stays as it is.
  const std::size_t asked = wrapper->Requests().size();
  fresh->SaveMain(Into(refused));
  fresh->LoadMain(Into(refused));
  Step();
  EXPECT_THAT(refused, ElementsAre(0, 0, 0, 0));
  EXPECT_EQ(wrapper->Requests().size(), asked);
}

TEST_F(ConsoleSavedGamesTest, LoadedBytesReplaceTheRecordOnlyWhenTheyHoldOne) {
  services->SetString("name", "kept", 0);
  // A Loaded event without bytes still counts as success and leaves the record alone, while bytes
  // that hold no store report 0. The case with a real record comes last because it replaces the
  // name the others expect.
  struct Case {
    std::optional<engine::Bytes> bytes;
    std::int32_t result;
    const char* name;
  };
  SaveStore other;
  other.SetString("name", "loaded");
  for (const Case& c : {Case{std::nullopt, 1, "kept"}, Case{engine::Bytes{1, 2, 3}, 0, "kept"},
                        Case{FrameSavedGame(other, "MainSave", 1), 1, "loaded"}}) {
    std::vector<std::int32_t> results;
    wrapper->QueueOutcome(SavedGamesOperation::Load, Outcome(SavedGamesEvent::Loaded, std::nullopt, c.bytes));
    services->LoadMain(Into(results));
    Step();
    EXPECT_THAT(results, ElementsAre(c.result));
    EXPECT_EQ(services->GetString("name", 0), c.name);
  }
  EXPECT_EQ(log.Count("holds no store, kept the old"), 1);
}

TEST_F(ConsoleSavedGamesTest, SecondSaveNames) {
  // Drawn again while the platform holds the name.
  wrapper->existsSequence = {kSavedGameOk, kSavedGameNotFound};
  std::vector<std::int32_t> results;
  services->SaveSecond(false, Into(results), false);
  Step();
  // The clock stands still, so both draws ask about the same name: the first answer says it is
  // held, the second that it is free.
  EXPECT_EQ(log.Count("as 'Chapter100.25'?"), 2);
  EXPECT_TRUE(wrapper->Table().contains("Chapter100.25"));

  // Overwriting keeps a second-slot header, without the dialog.
  services->SaveSecond(true, Into(results), true);
  // The third argument asks for the dialog, but an overwriting save ignores it.
  Step();
  EXPECT_FALSE(wrapper->Requests().back().dialog);
  EXPECT_EQ(wrapper->Requests().back().request.slotName, "Chapter100.25");

  // An empty header or one naming the main slot is not overwritten: a name is drawn, without the dialog.
  for (const char* header : {"", "MainSave"}) {
    services->secondStore->SetHeader(header);
    // Chapter100.25 is in the table by now, so the clock must move for a free name. The two rounds
    // draw at 101.25 and 102.25, which both begin with Chapter10.
    engine::Clocks::utcTime = *engine::Clocks::utcTime + 1;
    services->SaveSecond(true, Into(results), true);
    Step();
    EXPECT_FALSE(wrapper->Requests().back().dialog);
    EXPECT_TRUE(wrapper->Requests().back().request.slotName.starts_with("Chapter10")) << header;
  }
  EXPECT_EQ(log.Count("has no name to overwrite"), 2);
  EXPECT_TRUE(wrapper->Table().contains("MainSave") == false);

  // A platform that holds every name ends the draws.
  wrapper->existsSequence.assign(100, kSavedGameOk);
  const int saves = Saves();
  services->SaveSecond(false, Into(results), false);
  Step();
  EXPECT_EQ(Saves(), saves);
  EXPECT_EQ(results.back(), 0);
  EXPECT_EQ(log.Count("no free name"), 1);
  // The first save, the overwrite and the two redrawn names succeeded, so four ones stand before
  // the final 0.
  EXPECT_THAT(std::vector(results.begin(), results.end() - 1), testing::Each(1));
}

TEST_F(ConsoleSavedGamesTest, RecordsLargerThanTheSlotAreRefused) {
  services->mainSaveSizeKiB = 1;
  // The header is part of the serialised size. SaveMain writes this same header, so it is set
  // before measuring.
  services->mainStore->SetHeader("MainSave");
  // The padding grows by one character a round until the record reaches 1024 bytes; the assertion
  // below makes sure that it did not step over that size.
  for (std::size_t pad = 900; services->mainStore->Serialize().size() < 1024; ++pad) {
    services->SetString("pad", std::string(pad, 'x'), 0);
  }
  ASSERT_EQ(services->mainStore->Serialize().size(), 1024u);
  std::vector<std::int32_t> results;
  services->SaveMain(Into(results));
  Step();
  // One more character makes 1025 bytes against a limit of 1 KiB. The limit itself is still
  // allowed, so the results are 1 and then 0, and only the first save reaches the platform.
  services->SetString("pad", services->GetString("pad", 0) + "x", 0);
  services->SaveMain(Into(results));
  Step();
  EXPECT_THAT(results, ElementsAre(1, 0));
  EXPECT_EQ(log.Count("too large"), 1);
  EXPECT_EQ(Saves(), 1);
}

TEST_F(ConsoleSavedGamesTest, CancellationTellsEveryPendingCompletionZeroInOrder) {
  std::vector<std::int32_t> order;
  // Packs who was told and what into one number: 10 is the save told 0 and 40 the load told 0,
  // where a success would give 11 or 41.
  const auto tagged = [&order](std::int32_t tag) {
    return [&order, tag](std::int32_t result) { order.push_back(tag * 10 + result); };
  };
  wrapper->QueueOutcome(SavedGamesOperation::Save, Outcome(SavedGamesEvent::Cancelled));
  // A notice is only logged and ends no request, so the load is still pending when the save's
  // cancellation arrives and is told 0 by it. The save comes first although the load was asked
  // first.
  wrapper->QueueOutcome(SavedGamesOperation::Load, Outcome(SavedGamesEvent::Notice));
  services->LoadSecond(tagged(4));
  services->SaveMain(tagged(1));
  Step();
  EXPECT_THAT(order, ElementsAre(10, 40));
  EXPECT_EQ(log.Count("Saved games: notice"), 1);
}

TEST_F(ConsoleSavedGamesTest, SavingIndicator) {
  services->showSavingIndicator = true;
  services->SaveMain(nullptr);
  const Ref<engine::GameObject> first = services->savingIndicator;
  ASSERT_TRUE(first);
  EXPECT_THAT(first->transform().position(), IsAt(-18, 8, -9.5f));
  Step();
  EXPECT_EQ(services->savingIndicator, first);  // Kept without `destroySavingIndicator`.

  services->destroySavingIndicator = true;
  services->SaveSecond(false, nullptr, false);
  // An indicator that is still there is used again rather than created a second time.
  EXPECT_EQ(services->savingIndicator, first);
  Step(2);
  // The reference turns false once its object is destroyed, which happens after the save now that
  // the flag is set.
  EXPECT_FALSE(first);
  // The save above took the name for the old time, so the clock moves on to give this one a free
  // name.
  engine::Clocks::utcTime = *engine::Clocks::utcTime + 1;
  services->SaveSecond(false, nullptr, false);  // At the prefab's own place.
  EXPECT_THAT(services->savingIndicator->transform().position(), IsAt(1, 2, 3));
  Step(2);

  services->suppressSavingIndicator = true;
  services->SaveMain(nullptr);
  EXPECT_FALSE(services->savingIndicator);
  Step();
}

TEST_F(ConsoleSavedGamesTest, DialogStandsAtItsParentAndButtonsShowTheCoveredObject) {
  services->ShowDialogWithNewStore();
  const Ref<engine::GameObject> dialog = engine::GameObject::Find("Dialog(Clone)");
  ASSERT_TRUE(dialog);
  EXPECT_THAT(dialog->transform().position(), IsAt(5, 0, 0));
  // The covered object is hidden rather than destroyed: Find misses it now and finds it again
  // after ShowCoveredObject.
  EXPECT_FALSE(engine::GameObject::Find("MainMenu"));
  services->ShowCoveredObject();
  EXPECT_TRUE(engine::GameObject::Find("MainMenu"));

  services->errorDialogPrefab = nullptr;
  services->ShowDialog();
  EXPECT_EQ(log.Count("there is no prefab for the dialog"), 1);
}

TEST_F(ConsoleSavedGamesTest, FacadeBytesAndObjects) {
  services->SetBytes("both", std::make_shared<engine::Bytes>(engine::Bytes{1}), 0);
  services->SetBytes("both", std::make_shared<engine::Bytes>(engine::Bytes{2}), 1);
  // Selector 2 looks in the main store first, so it returns 1 although the second store holds 2
  // under the same key.
  EXPECT_EQ(*services->GetBytes("both", 2), engine::Bytes{1});
  EXPECT_EQ(services->GetBytes("none", 0), nullptr);
  EXPECT_EQ(services->GetBytes("none", 1), nullptr);
  for (const std::int32_t selector : {2, 3}) {
    // Selectors 2 and 3 give an empty array and a log line for a missing key, where 0 and 1 give
    // null.
    const SaveStore::ByteArray none = services->GetBytes("none", selector);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
  }
  EXPECT_EQ(log.Count("no bytes for none"), 2);
  services->DeleteBytes("both", 2);
  EXPECT_FALSE(services->HasBytes("both", 0));
  // With selector 2 the delete stops at the main store's entry and leaves the second store's
  // alone, which is why the dump at the end still shows the key.
  EXPECT_TRUE(services->HasBytes("both", 1));

  Vector3Data point;
  point.y = 4;
  services->SetObject("point", &point);
  const std::shared_ptr<Vector3Data> read = services->GetObject("point", 2).As<Vector3Data>();
  ASSERT_TRUE(read);
  EXPECT_EQ(read->y, 4);
  // Asking for a type other than the stored one gives null instead of a misread object.
  EXPECT_FALSE(services->GetObject("point", 2).As<InventoryRecord>());
  EXPECT_FALSE(services->GetObject("point", 1));

  services->SetObject<Vector3Data>("nothing", nullptr);
  EXPECT_FALSE(services->HasBytes("nothing", 2));
  EXPECT_EQ(log.Count("there is no object to store"), 1);
  services->SetBytes("damaged", std::make_shared<engine::Bytes>(engine::Bytes{9, 9}), 2);
  EXPECT_FALSE(services->GetObject("damaged", 2));
  EXPECT_EQ(log.Count("the object under damaged is damaged"), 1);
  EXPECT_THAT(services->Dump(true), testing::HasSubstr("both"));
}

}  // namespace
