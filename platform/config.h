/*
 * Holds the fixed names, texts, times and counts of the platform layer as compile-time constants:
 * sign-in, console trophies and saves, presence, the Java games services, and a services test
 * console. There is no logic or mutable state, and the inline variables give every including
 * source the same objects. Data is joined by position or spelling: trophy id n sits at index n -
 * 1, so id 20 is "chapter_one" at index 19, and Java and scene names are plain text that the
 * compiler cannot check. kSpawnAchievement and kKoreanReplacement are used without being defined
 * here, so the interaction header must come first.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "interaction/config.h"

namespace config {

// Like the other object names here, this is matched by its characters, so a rename in the scene
// still compiles and shows up at run time.
inline constexpr std::string_view kAchievementServiceObjectName = "AchievementService";

// The start-up sign-in screen.
/// Seconds of game time after the screen starts, and after the request without an answer.
inline constexpr float kSignInRequestAfter = 2.0f;
// Counted from the request, not from the start of the screen: with the request at 2 s, an
// unanswered one runs out about 9 s after the screen starts. Raising kSignInRequestAfter moves
// that moment by the same amount.
inline constexpr float kSignInTimeout = 7.0f;
inline constexpr float kSignInLoadWait = 0.2f;
inline constexpr std::string_view kAfterSignInSceneName = "WarmUp";
inline constexpr std::string_view kStatusPopupTextName = "Text";

// The console layer.
inline constexpr std::string_view kConsoleServicesObjectName = "ConsoleServices";
// A bare file name without a folder. Appended to kMainIconFolder it gives
// "/app0/savedata/icon0.png".
inline constexpr std::string_view kConsoleMainIconFileName = "icon0.png";
inline constexpr std::string_view kConsoleMainSaveName = "MainSave";
// Followed by kSecondSavePatternSuffix this makes "Chapter*", a wildcard that covers every name
// starting with the prefix. "MainSave" does not start with it and so stays outside the pattern; a
// new prefix or main name has to keep the two apart.
inline constexpr std::string_view kConsoleSecondSavePrefix = "Chapter";
/// The 34 trophies by id, 1 first; the last is the click-spawn minigame's achievement.
inline constexpr std::array<std::string_view, 34> kTrophyNames = {
    "first_steps",     "courtyard_seen",  "cellar_opened",   "key_found",       "gardener_met",
    "chest_rattled",   "lantern_lit",     "door_unlocked",   "map_read",        "bell_rung",
    "terrace_reached", "riddle_solved",   "coin_spent",      "letter_sent",     "garden_walked",
    "well_drawn",      "clock_set",       "painting_moved",  "secret_found",    "chapter_one",
    "chapter_two",     "chapter_three",   "all_verbs",       "night_watch",     "quiet_exit",
    "boat_launched",   "bird_fed",        "stairs_climbed",  "candle_saved",    "ghost_spoken",
    "book_returned",   "no_hints",        "game_finished",   kSpawnAchievement,
};

// Texts that several places of the console layer write.
inline constexpr std::string_view kToolkitErrorPrefix = "Toolkit error: ";
// Texts that several places of the rankings write.
inline constexpr std::string_view kRanksNoCallback = "Rankings: no callback for the ranks";
inline constexpr std::string_view kRanksCallback = "Rankings: calling back with the ranks";

// The console's saved games: the request texts, the names, and texts that several places write.
inline constexpr std::string_view kSecondSavePatternSuffix = "*";
// Read by position, since nothing in the type says which text is which. The third text is empty on
// purpose of position: it keeps the later ones at their indexes, so "Saved game" stays at 4.
// Removing it would shift them and leave an empty view at the end without a compile error.
inline constexpr std::array<std::string_view, 6> kMainSaveTexts = {
    "The manor", "Main save", "", "Progress through the manor", "Saved game", "manor"};
// Runs parallel to kMainSaveTexts, with the same length and the same role at each index: index 1
// is "Main save" there and "Chapter saves" here. A change of order has to be made in both arrays
// and wherever they are indexed.
inline constexpr std::array<std::string_view, 6> kSecondSaveTexts = {
    "The manor", "Chapter saves", "Progress", "Chapter save", "A chapter of the manor", "chapter"};
// Ends with a slash, so a file name is appended as it is.
inline constexpr std::string_view kMainIconFolder = "/app0/savedata/";
// Starts with a slash, the opposite of kMainIconFolder, so it fits a folder written without a
// trailing one. Joining it to kMainIconFolder would give a double slash.
inline constexpr std::string_view kSecondIconFile = "/chapter_icon.png";
inline constexpr std::int32_t kSavedGameFileCount = 8;
/// How often a second-slot name is drawn again while the platform holds it, before the save gives up.
inline constexpr int kSecondNameDraws = 16;
/// Where the saving indicator of a main save stands.
inline constexpr float kMainSaveIndicatorPosition[] = {-18.0f, 8.0f, -9.5f};
inline constexpr std::string_view kSavedGameDialogParentName = "Canvas";
inline constexpr std::string_view kSavedGameCoveredObjectName = "MainMenu";
// A complete line, whereas kNoSavedGamePrefab is a beginning that ends in "the " and needs a noun
// appended.
inline constexpr std::string_view kLoadRefusedLine = "Saved games: busy, the load is refused";
inline constexpr std::string_view kNoSavedGamePrefab = "Saved games: there is no prefab for the ";

// Presence and the platform hooks.
inline constexpr std::string_view kPresenceUpdaterObjectName = "PresenceStatusUpdater";
inline constexpr std::string_view kPlatformTextObjectName = "PlatformText";
inline constexpr std::string_view kMenuPresenceText = "In the main menu";
inline constexpr std::string_view kInGamePresenceText = "Exploring the manor";
/// Frames between two sends of the presence text, and from the send at a scene load to the next one.
inline constexpr std::int32_t kPresenceResendFrames = 2000;
// Shorter than the regular interval, so the second send after a scene load comes sooner than the
// later ones. Both are counted in frames, so the real time follows the frame rate: at 60 frames a
// second, 1300 frames are about 22 s and 2000 about 33 s; at 30 frames a second both take twice as
// long.
inline constexpr std::int32_t kPresenceFirstResendFrames = 1300;
inline constexpr std::string_view kPlatformHooksDefaultText = "platform";
inline constexpr float kDelayedSceneLoadSeconds = 0.5f;

// The Java side of the games services: one name per role.
// Kept on purpose: where the name of a role serves several properties or operations, they share it, for
// the Java layer overloads or reuses it.
namespace java {

// Classes.
inline constexpr std::string_view kBridgeClass = "net.adventure.services.ServicesBridge";
inline constexpr std::string_view kBridgeStart = "start";
// Class names are written with dots, the form Class.forName takes. JNI's FindClass expects
// slashes, so a name passed there has to be converted first.
inline constexpr std::string_view kPlayerActivityClass = "net.adventure.player.PlayerActivity";
// Names a field, not a method. JNI looks fields and methods up through separate calls, so this
// cannot go through the path used for the getters.
inline constexpr std::string_view kCurrentActivityField = "currentActivity";
inline constexpr std::string_view kSignInClass = "net.adventure.services.SignIn";
inline constexpr std::string_view kAchievementsClass = "net.adventure.services.Achievements";
inline constexpr std::string_view kEventsClass = "net.adventure.services.Events";
inline constexpr std::string_view kLeaderboardsClass = "net.adventure.services.Leaderboards";
inline constexpr std::string_view kGamesClass = "net.adventure.services.Games";
inline constexpr std::string_view kGameBuilderClass = "net.adventure.services.GameBuilder";
inline constexpr std::string_view kPlayerBuilderClass = "net.adventure.services.PlayerBuilder";
inline constexpr std::string_view kSnapshotChangeBuilderClass =
    "net.adventure.services.SnapshotChangeBuilder";
inline constexpr std::string_view kSnapshotMetadataBuilderClass =
    "net.adventure.services.SnapshotMetadataBuilder";
inline constexpr std::string_view kSnapshotClass = "net.adventure.services.Snapshot";
inline constexpr std::string_view kSnapshotContentsClass = "net.adventure.services.SnapshotContents";
inline constexpr std::string_view kConversionClass = "net.adventure.services.Convert";
inline constexpr std::string_view kConversionToText = "toText";

// Shared by every record, list and failure.
inline constexpr std::string_view kListCount = "size";
// Used with kListCount to walk a list: valid indexes run from 0 to size - 1, so a size of 3 means
// get(0) to get(2), and a size of 0 means no call at all. On a java.util.List an index outside
// that range throws.
inline constexpr std::string_view kListItem = "get";
// Every Java object has this method, so it also works on values whose class is not known to the
// caller.
inline constexpr std::string_view kObjectText = "toString";
// The closing call on a builder: the setters fill it first, and the object that build returns is
// the one to pass on, not the builder.
inline constexpr std::string_view kBuild = "build";
inline constexpr std::string_view kFailureCode = "getCode";
// For a Java Throwable the message may be null, so a caller that turns it into text has to allow
// for that.
inline constexpr std::string_view kFailureMessage = "getMessage";
inline constexpr std::string_view kGetTextGroupA = "getDescription";
// Partner of kGetTextGroupA; the B pair works the same way for the display name. As several
// records go through each pair, changing a string here changes all of them at once, and a record
// whose Java name differs needs a constant of its own.
inline constexpr std::string_view kSetTextGroupA = "setDescription";
inline constexpr std::string_view kGetTextGroupB = "getDisplayName";
inline constexpr std::string_view kSetTextGroupB = "setDisplayName";

// Shared by two records each.
inline constexpr std::string_view kGetAchievementOrEventName = "getName";
inline constexpr std::string_view kGetPlayerOrSubmissionPlayerId = "getPlayerId";
inline constexpr std::string_view kGetPlayerOrGameObject1 = "getIconImage";
inline constexpr std::string_view kGetPlayerOrGameObject2 = "getHiResImage";
inline constexpr std::string_view kGetLeaderboardId = "getLeaderboardId";
// Serves both a leaderboard variant and a score, as kGetVariantOrScoreSpan does. The same method
// name on two Java classes still means two lookups, because a JNI method ID belongs to the class
// it was obtained from.
inline constexpr std::string_view kGetVariantOrScoreRawScore = "getRawScore";
inline constexpr std::string_view kGetVariantOrScoreSpan = "getTimeSpan";
inline constexpr std::string_view kGetPlayer = "getPlayer";

// Achievement.
inline constexpr std::string_view kGetAchievementId = "getAchievementId";
inline constexpr std::string_view kGetAchievementType = "getType";
inline constexpr std::string_view kGetAchievementUnlockedImage = "getUnlockedImage";
inline constexpr std::string_view kGetAchievementRevealedImage = "getRevealedImage";
inline constexpr std::string_view kGetAchievementTotalSteps = "getTotalSteps";
inline constexpr std::string_view kGetAchievementCurrentSteps = "getCurrentSteps";
inline constexpr std::string_view kGetAchievementState = "getState";
inline constexpr std::string_view kGetAchievementUpdated = "getLastUpdated";

// Event.
inline constexpr std::string_view kGetEventId = "getEventId";
inline constexpr std::string_view kGetEventImage = "getImage";
inline constexpr std::string_view kGetEventValue = "getValue";
inline constexpr std::string_view kGetEventFormattedValue = "getFormattedValue";
// A yes-or-no getter, hence "is" instead of "get". In JNI the return type is part of the method
// signature, so it has to be looked up as a boolean.
inline constexpr std::string_view kGetEventVisible = "isVisible";

// Player.
inline constexpr std::string_view kGetPlayerTitle = "getTitle";
inline constexpr std::string_view kGetPlayerBanner = "getBannerImageUrl";
inline constexpr std::string_view kGetPlayerLevel = "getLevel";
// The setters are called on the player builder, not on a player. The images read through
// kGetPlayerOrGameObject1 and kGetPlayerOrGameObject2 have no setter name in this namespace.
inline constexpr std::string_view kSetPlayerId = "setPlayerId";
inline constexpr std::string_view kSetPlayerTitle = "setTitle";
inline constexpr std::string_view kSetPlayerBanner = "setBannerImageUrl";
inline constexpr std::string_view kSetPlayerLevel = "setLevel";

// Game.
inline constexpr std::string_view kGetGameAchievementCount = "getAchievementTotalCount";
inline constexpr std::string_view kGetGameApplicationId = "getApplicationId";
inline constexpr std::string_view kGetGameLeaderboardCount = "getLeaderboardCount";
inline constexpr std::string_view kGetGamePrimaryCategory = "getPrimaryCategory";
inline constexpr std::string_view kGetGameDeveloperName = "getDeveloperName";
// The five game setters mirror the five game getters above in the same order, so a property added
// to one group belongs in the other as well.
inline constexpr std::string_view kSetGameAchievementCount = "setAchievementTotalCount";
inline constexpr std::string_view kSetGameApplicationId = "setApplicationId";
inline constexpr std::string_view kSetGameLeaderboardCount = "setLeaderboardCount";
inline constexpr std::string_view kSetGamePrimaryCategory = "setPrimaryCategory";
inline constexpr std::string_view kSetGameDeveloperName = "setDeveloperName";

// Leaderboard, its variants and scores.
inline constexpr std::string_view kGetLeaderboardName = "getDisplayTitle";
inline constexpr std::string_view kGetLeaderboardImage = "getIconImageUri";
inline constexpr std::string_view kGetLeaderboardOrder = "getScoreOrder";
inline constexpr std::string_view kGetLeaderboardVariants = "getVariants";
inline constexpr std::string_view kGetVariantCollection = "getCollectionName";
inline constexpr std::string_view kGetVariantDisplayRank = "getDisplayPlayerRank";
inline constexpr std::string_view kGetVariantDisplayScore = "getDisplayPlayerScore";
inline constexpr std::string_view kGetVariantScoreCount = "getNumScores";
inline constexpr std::string_view kGetVariantRank = "getPlayerRank";
// The constant speaks of a score while the Java method speaks of player info; search the Java side
// for the string, not for the constant's name.
inline constexpr std::string_view kGetVariantHasScore = "hasPlayerInfo";
inline constexpr std::string_view kGetScoreDisplayRank = "getDisplayRank";
inline constexpr std::string_view kGetScoreDisplayScore = "getDisplayScore";
inline constexpr std::string_view kGetScoreRank = "getRank";
inline constexpr std::string_view kGetScoreHolder = "getScoreHolder";
inline constexpr std::string_view kGetScoreTag = "getScoreTag";
inline constexpr std::string_view kGetScoreTimestamp = "getTimestamp";
inline constexpr std::string_view kGetScoresLeaderboard = "getLeaderboard";
inline constexpr std::string_view kGetScoresList = "getScores";
inline constexpr std::string_view kGetSubmissionResult = "getScoreResult";
// This and the next three carry no "get" prefix, unlike the getters around them. The Java spelling
// has to be kept as it is, and adding the prefix for uniformity would break the lookup.
inline constexpr std::string_view kResultRawScore = "rawScore";
inline constexpr std::string_view kResultFormattedScore = "formattedScore";
inline constexpr std::string_view kResultScoreTag = "scoreTag";
inline constexpr std::string_view kResultNewBest = "newBest";

// Games-group record.
inline constexpr std::string_view kGetGroupReal = "getFraction";
// Int1 to Int4 stand for getFirst to getFourth in that order. All four are integers, so swapping
// two of them would compile and run while mixing up the values.
inline constexpr std::string_view kGetGroupInt1 = "getFirst";
inline constexpr std::string_view kGetGroupInt2 = "getSecond";
inline constexpr std::string_view kGetGroupInt3 = "getThird";
inline constexpr std::string_view kGetGroupInt4 = "getFourth";

// Signed-in account: its Text2 to Text11 in order, then the rest.
inline constexpr std::string_view kGetAccountTexts[] = {
    "getEmail",      "getFamilyName", "getGivenName",   "getId",          "getIdToken",
    "getServerCode", "getPhotoUrl",   "getAccountName", "getAccountType", "getScopes"};
inline constexpr std::string_view kGetAccountInt1 = "getScopeCount";
inline constexpr std::string_view kGetAccountInt2 = "getFlags";
// Continues the numbering of kGetAccountTexts, which holds Text2 at index 0 to Text11 at index 9,
// so text n is at index n - 2. Text12 to Text14 lie outside that array and are read through their
// own constants, with integers and a long in between.
inline constexpr std::string_view kGetAccountText12 = "getObfuscatedId";
inline constexpr std::string_view kGetAccountText13 = "getHostedDomain";
// A Java long, 64 bits wide, so it needs a std::int64_t on this side; a 32-bit variable would cut
// it off.
inline constexpr std::string_view kGetAccountLong1 = "getExpirationTime";
inline constexpr std::string_view kGetAccountText14 = "getLocale";

// Snapshots.
inline constexpr std::string_view kGetSnapshotId = "getSnapshotId";
// The title is backed by the unique name, not by the display name or description that other
// records read through the shared text groups.
inline constexpr std::string_view kGetSnapshotTitle = "getUniqueName";
inline constexpr std::string_view kGetSnapshotModified = "getLastModifiedTimestamp";
inline constexpr std::string_view kGetSnapshotPlayedTime = "getPlayedTime";
inline constexpr std::string_view kGetSnapshotCoverAspect = "getCoverImageAspectRatio";
inline constexpr std::string_view kGetSnapshotChangePending = "hasChangePending";
inline constexpr std::string_view kGetSnapshotProgress = "getProgressValue";
inline constexpr std::string_view kSetSnapshotId = "setSnapshotId";
inline constexpr std::string_view kSetSnapshotTitle = "setUniqueName";
// Its getter is not among the snapshot getters: the player is read through the shared kGetPlayer.
inline constexpr std::string_view kSetSnapshotPlayer = "setPlayer";
inline constexpr std::string_view kSetSnapshotModified = "setLastModifiedTimestamp";
inline constexpr std::string_view kSetSnapshotPlayedTime = "setPlayedTime";
inline constexpr std::string_view kSetSnapshotCoverAspect = "setCoverImageAspectRatio";
inline constexpr std::string_view kSetSnapshotChangePending = "setChangePending";
// Its getter is kLoadGame, whose string "getGame" also loads the game elsewhere. Changing that
// string for one use changes the other.
inline constexpr std::string_view kSetSnapshotGame = "setGame";
inline constexpr std::string_view kSetSnapshotProgress = "setProgressValue";
inline constexpr std::string_view kGetContentsBytes = "readFully";
// Int1 to Int3 stand for mode, offset and length. The numbers in the names are the only order, so
// a record that stores them by number has to keep it.
inline constexpr std::string_view kGetContentsInt1 = "getMode";
inline constexpr std::string_view kGetContentsInt2 = "getOffset";
inline constexpr std::string_view kGetContentsInt3 = "getLength";
inline constexpr std::string_view kGetSnapshotMetadata = "getMetadata";
// Contents and metadata are the two halves of a snapshot, each with its own getter here and a
// matching setter below.
inline constexpr std::string_view kGetSnapshotContents = "getSnapshotContents";
inline constexpr std::string_view kSetSnapshotMetadata = "setMetadata";
inline constexpr std::string_view kSetSnapshotContents = "setSnapshotContents";
// First is the conflicting snapshot and second is the base. Both are snapshots, so exchanging the
// two strings would raise no error but would hand the two versions over the wrong way round.
inline constexpr std::string_view kGetConflictFirst = "getConflictingSnapshot";
inline constexpr std::string_view kGetConflictSecond = "getSnapshotBase";
inline constexpr std::string_view kGetOpenedSnapshot = "getData";
inline constexpr std::string_view kGetOpenConflict = "getConflict";
// The change builder's name differs from the metadata builder's "setPlayedTime", while the
// progress setter is spelled the same on both. The two groups of constants therefore cannot stand
// in for each other.
inline constexpr std::string_view kSetChangePlayedTime = "setPlayedTimeMillis";
inline constexpr std::string_view kSetChangeProgress = "setProgressValue";
inline constexpr std::string_view kSetChangeCover = "setCoverImage";

// Operations, with the sharing their Java layer expects.
inline constexpr std::string_view kSignInNoCallback = "signInQuietly";
inline constexpr std::string_view kSignInWithCallbackA = "signIn";
inline constexpr std::string_view kSignInWithCallbackB = "signInInteractively";
inline constexpr std::string_view kSignInWithCallbackC = "signInSilently";
// Has the same string as kLoadEvents. The calls differ by the Java class they are made on, so each
// constant has to be used with its own class.
inline constexpr std::string_view kLoadAchievements = "load";
inline constexpr std::string_view kShowAchievements = "show";
inline constexpr std::string_view kRevealAchievement = "reveal";
// The callback variants of reveal, increment, setSteps, unlock and submitScore all add "Immediate"
// to the plain name. They are separate Java methods, not overloads, so passing a callback under
// the plain name would not reach them.
inline constexpr std::string_view kRevealAchievementWithCallback = "revealImmediate";
/// Both the achievements' and the events' increment.
inline constexpr std::string_view kIncrement = "increment";
inline constexpr std::string_view kIncrementAchievementWithCallback = "incrementImmediate";
inline constexpr std::string_view kSetAchievementSteps = "setSteps";
inline constexpr std::string_view kSetAchievementStepsWithCallback = "setStepsImmediate";
inline constexpr std::string_view kUnlockAchievement = "unlock";
inline constexpr std::string_view kUnlockAchievementWithCallback = "unlockImmediate";
inline constexpr std::string_view kLoadEvents = "load";
inline constexpr std::string_view kLoadEventsByIds = "loadByIds";
inline constexpr std::string_view kGetLeaderboardsValue = "getIntent";
// A separate method for the call with an int, whereas kShowLeaderboard keeps one name with and
// without a time span and leaves the choice to the arguments.
inline constexpr std::string_view kGetLeaderboardsValueWithInt = "getIntentForTimeSpan";
/// Plain and tagged.
inline constexpr std::string_view kSubmitScore = "submitScore";
// Shared by plain and tagged scores, as kSubmitScore is. The argument list picks the overload, so
// a missing tag selects the other method instead of sending an empty one.
inline constexpr std::string_view kSubmitScoreWithCallback = "submitScoreImmediate";
inline constexpr std::string_view kShowLeaderboards = "showAll";
/// With and without a time span.
inline constexpr std::string_view kShowLeaderboard = "show";
inline constexpr std::string_view kLoadLeaderboards = "loadMetadata";
inline constexpr std::string_view kLoadLeaderboard = "loadLeaderboardMetadata";
/// With a flag, or a long and an int.
inline constexpr std::string_view kLoadScoresA = "loadTopScores";
inline constexpr std::string_view kLoadScore = "loadCurrentPlayerScore";
inline constexpr std::string_view kLoadScoresB = "loadPlayerCenteredScores";
inline constexpr std::string_view kLoadScoresC = "loadMoreScores";
inline constexpr std::string_view kLoadPlayer = "getCurrentPlayer";
inline constexpr std::string_view kLoadGamesGroupRecord = "getStats";
/// Also the snapshot metadata's game getter.
inline constexpr std::string_view kLoadGame = "getGame";
// A second, separately named way to the game beside kLoadGame's "getGame"; the console's game menu
// offers one entry for each.
inline constexpr std::string_view kLoadGameAlt = "loadGame";
inline constexpr std::string_view kCallGamesA = "showPopups";
inline constexpr std::string_view kCallGamesB = "hidePopups";
inline constexpr std::string_view kCallGamesC = "signOut";
/// Both snapshot-value queries.
inline constexpr std::string_view kGetSnapshotsValue = "getMaxDataSize";
inline constexpr std::string_view kCommitSnapshot = "commitAndClose";
inline constexpr std::string_view kLoadSnapshots = "loadSnapshots";
inline constexpr std::string_view kLoadSnapshotByMetadata = "openByMetadata";
// Opens by something other than a metadata object, which has its own method in
// kLoadSnapshotByMetadata; the two names are not overloads.
inline constexpr std::string_view kOpenSnapshot = "open";
/// Plain and with data.
inline constexpr std::string_view kResolveSnapshot = "resolveConflict";
inline constexpr std::string_view kDeleteSnapshot = "delete";

// Callback interfaces, one per proxy.
inline constexpr std::string_view kSnapshotDeleteCallback = "net.adventure.services.SnapshotDeleteListener";
// An interface name has to match the type of the Java method's callback parameter. A proxy for
// another listener is the wrong type even when its methods have the same names.
inline constexpr std::string_view kAchievementsLoadCallback =
    "net.adventure.services.AchievementsLoadListener";
inline constexpr std::string_view kAchievementsShowCallback =
    "net.adventure.services.AchievementsShowListener";
inline constexpr std::string_view kSnapshotsLoadCallback = "net.adventure.services.SnapshotsLoadListener";
inline constexpr std::string_view kSnapshotByMetadataCallback =
    "net.adventure.services.SnapshotByMetadataListener";
inline constexpr std::string_view kEventsLoadCallback = "net.adventure.services.EventsLoadListener";
inline constexpr std::string_view kGameLoadCallback = "net.adventure.services.GameLoadListener";
inline constexpr std::string_view kLeaderboardRecordCallback = "net.adventure.services.LeaderboardListener";
inline constexpr std::string_view kLeaderboardViewCallback = "net.adventure.services.LeaderboardViewListener";
inline constexpr std::string_view kLeaderboardsLoadAllCallback =
    "net.adventure.services.LeaderboardsLoadListener";
// Differs from kLeaderboardScoresCallback by a single "s", in the constant as well as in the
// string. This one is for one score, the other for several, so check which is meant when copying.
inline constexpr std::string_view kLeaderboardScoreCallback =
    "net.adventure.services.LeaderboardScoreListener";
inline constexpr std::string_view kLeaderboardScoresCallback =
    "net.adventure.services.LeaderboardScoresListener";
inline constexpr std::string_view kPlayerLoadCallback = "net.adventure.services.PlayerLoadListener";
// Goes with kLoadGamesGroupRecord: the Java side calls this record stats, in "getStats" as in
// "StatsListener".
inline constexpr std::string_view kGamesGroupRecordCallback = "net.adventure.services.StatsListener";
inline constexpr std::string_view kSnapshotCommitCallback = "net.adventure.services.SnapshotCommitListener";
inline constexpr std::string_view kSnapshotOpenCallback = "net.adventure.services.SnapshotOpenListener";
inline constexpr std::string_view kAchievementIncrementCallback = "net.adventure.services.IncrementListener";
// Named for a value here and for an intent in Java, matching kGetLeaderboardsValue and its
// "getIntent".
inline constexpr std::string_view kLeaderboardsValueCallback =
    "net.adventure.services.LeaderboardsIntentListener";
inline constexpr std::string_view kSnapshotsValueCallback = "net.adventure.services.SnapshotsSizeListener";
inline constexpr std::string_view kAndroidSignInCallback = "net.adventure.services.SignInListener";
inline constexpr std::string_view kAchievementRevealCallback = "net.adventure.services.RevealListener";
inline constexpr std::string_view kAchievementSetStepsCallback = "net.adventure.services.SetStepsListener";
inline constexpr std::string_view kScoreSubmitCallback = "net.adventure.services.ScoreSubmitListener";
inline constexpr std::string_view kAchievementUnlockCallback = "net.adventure.services.UnlockListener";
// A proxy learns which method was called by its name, so these three strings are what it compares
// against. A misspelling would leave the answer unrecognised, with no compile error.
inline constexpr std::string_view kOnSuccess = "onSuccess";
inline constexpr std::string_view kOnFailure = "onFailure";
inline constexpr std::string_view kOnNoResult = "onNoResult";

// The sign-in screen's callbacks, and what they call on the platform layer's objects.
inline constexpr std::string_view kSignInScreenCallback = "net.adventure.signin.SignInScreenListener";
inline constexpr std::string_view kOnSignInConfirm = "onConfirm";
inline constexpr std::string_view kOnSignInStatus = "onStatus";
inline constexpr std::string_view kOnSignInError = "onError";
// Runs the other way from the three "on" names above: those arrive at the listener, while this and
// kSignInNotifierMethod are called from it on other objects.
inline constexpr std::string_view kSignInTargetMethod = "accept";
inline constexpr std::string_view kSignInNotifierMethod = "notifyDone";

}  // namespace java

// The services test console: its scene objects, its log and its texts.
namespace console {

// Scene object names, separate from the labels of the menu entries, which name the objects of
// their own buttons.
inline constexpr std::string_view kLogTextObject = "ConsoleLog";
inline constexpr std::string_view kMenuContainerObject = "ConsoleMenu";
inline constexpr std::string_view kSignInButton = "SignInButton";
inline constexpr std::string_view kSignInWithCallbackButton = "SignInWithCallbackButton";
/// In the order of the menus.
inline constexpr std::array<std::string_view, 7> kMenuButtons = {
    "AchievementsButton", "EventsButton",    "LeaderboardsButton", "GameButton",
    "GamesGroupButton",   "SnapshotsButton", "GamesCallsButton"};

/// Ends count lines, record lines and the snapshot-size message.
inline constexpr std::string_view kLineSeparator = kKoreanReplacement;

// Texts that two result loggers share.
/// Of loading all leaderboards and of loading one.
inline constexpr char kLeaderboardLoadFailure[] = "Loading the leaderboards failed with code ";
/// Of the game and of the games-group record.
inline constexpr std::string_view kGameSuccess = "Loaded: ";
/// The header of a snapshot list, and the prefix of a commit.
inline constexpr std::string_view kSnapshotsHeader = "Snapshot metadata: ";

// What the actions say.
inline constexpr std::string_view kNoAchievements = "No achievements are loaded; load them first";
inline constexpr std::string_view kNoEvents = "No events are loaded; load them first";
inline constexpr std::string_view kNoLeaderboard = "No leaderboard is current; load the leaderboards first";
// The text gives both ways to a current snapshot, listing or committing. If another action starts
// to set one, this hint has to follow.
inline constexpr std::string_view kNoSnapshot = "No snapshot is current; list or commit one first";
// The actions' fixed test values.
inline constexpr std::int32_t kTestSteps = 3;
inline constexpr std::int32_t kTestScore = 2;
inline constexpr std::int32_t kTestScoreCount = 10;
inline constexpr std::int32_t kTestEventAmount = 1;
inline constexpr std::int32_t kTestOpenValue = 1;
// The resolve values further down differ from the commit ones, 800 against 600 and 60 against 50,
// so a snapshot read back shows which of the two actions wrote it. Keep the pairs distinct.
inline constexpr std::int64_t kCommitPlayedTime = 600;
inline constexpr std::int64_t kCommitProgress = 50;
inline constexpr std::int64_t kResolvePlayedTime = 800;
inline constexpr std::int64_t kResolveProgress = 60;

inline constexpr std::string_view kScoreTag = "console";
// Differs from kResolveData for the same reason as the numbers: the stored text tells a commit
// from a resolve.
inline constexpr std::string_view kCommitData = "Committed from the console";
inline constexpr std::string_view kCommitDescription = "Console commit";
inline constexpr std::string_view kResolveData = "Resolved from the console";
inline constexpr std::string_view kResolveDescription = "Console resolve";

/// A button's label, which also names its object, what its action announces and, for those that
/// say more, the start of the second message.
struct Entry {
  // Because the label also names the object, it has to stay unique across all menus; all labels
  // here differ. Two equal ones could not be told apart in a lookup by name.
  std::string_view label;
  // Ends in "by " or "to " where a value follows, so the trailing space is part of the text: with
  // 3 it reads "Incrementing an achievement by 3".
  std::string_view announce;
  // Empty means there is no second message, so test for that before logging. Most others end in a
  // space and wait for something to be appended.
  std::string_view second;
};

// Shared by the reveal entries with and without callback, so their first message is identical and
// the second one tells them apart. It has to be declared before kAchievementsMenu, whose constant
// initialiser reads it.
inline constexpr std::string_view kRevealAnnounce = "Revealing an achievement";

// Its second text is a complete sentence without a trailing space, unlike the second texts in the
// menus, so nothing should be appended to it.
inline constexpr Entry kSignIn = {"Sign in", "Signing in without a callback", "The sign-in was asked for"};
inline constexpr Entry kSignInWithCallback = {"Sign in with callback", "Signing in with a callback", ""};
// After load and show, each plain action is followed by its callback variant: 2 and 3 reveal, 4
// and 5 increment, 6 and 7 set steps, 8 and 9 unlock. Code that picks actions by index depends on
// this order. The size is fixed: an extra entry fails to compile, but a dropped one leaves an
// Entry with an empty label at the end.
inline constexpr std::array<Entry, 10> kAchievementsMenu = {{
    {"Load achievements", "Loading the achievements", ""},
    {"Show achievements", "Showing the achievements", ""},
    {"Reveal achievement", kRevealAnnounce, "Revealing "},
    {"Reveal achievement with callback", kRevealAnnounce, "Revealing with a callback "},
    {"Increment achievement", "Incrementing an achievement by ", "Incrementing by "},
    {"Increment achievement with callback", "Incrementing an achievement with a callback by ",
     "Incrementing with a callback by "},
    {"Set achievement steps", "Setting an achievement's steps to ", "Setting to "},
    {"Set achievement steps with callback", "Setting an achievement's steps with a callback to ",
     "Setting with a callback to "},
    {"Unlock achievement", "Unlocking an achievement", "Unlocking "},
    {"Unlock achievement with callback", "Unlocking an achievement with a callback",
     "Unlocking with a callback "},
}};
// The last three entries work on events that are already loaded, so they depend on an earlier
// load; kNoEvents is the text for when there are none.
inline constexpr std::array<Entry, 5> kEventsMenu = {{
    {"Load events", "Loading the events", ""},
    {"Load events afresh", "Loading the events afresh", ""},
    {"Load events by id", "Loading the loaded events by id", ""},
    {"Load events by id afresh", "Loading the loaded events by id afresh", ""},
    {"Increment event", "Incrementing the first loaded event", ""},
}};
// The plain and tagged submits at 4 to 7 reuse the same second texts, so in the log only the first
// message shows whether a tag was sent. The entries for 0 and 1 use fixed arguments, and the ones
// for the current leaderboard need the leaderboards loaded first.
inline constexpr std::array<Entry, 15> kLeaderboardsMenu = {{
    {"Load leaderboards", "Loading the leaderboards", ""},
    {"Get leaderboards value", "Getting the leaderboards value", ""},
    {"Get leaderboards value 0", "Getting the leaderboards value for 0", ""},
    {"Get leaderboards value 1", "Getting the leaderboards value for 1", ""},
    {"Submit score", "Submitting a score", "Submitting to "},
    {"Submit score with callback", "Submitting a score with a callback", "Submitting with a callback to "},
    {"Submit tagged score", "Submitting a tagged score", "Submitting to "},
    {"Submit tagged score with callback", "Submitting a tagged score with a callback",
     "Submitting with a callback to "},
    {"Show leaderboards", "Showing the leaderboards", ""},
    {"Show leaderboard", "Showing the current leaderboard", ""},
    {"Load leaderboard", "Loading the current leaderboard", ""},
    {"Load top scores", "Loading the top scores", ""},
    {"Load player score", "Loading the player's score", ""},
    {"Load player-centred scores", "Loading the scores around the player", ""},
    {"Load more scores", "Loading more scores", ""},
}};
inline constexpr std::array<Entry, 2> kGameMenu = {{
    {"Get game", "Getting the game", ""},
    {"Load game", "Loading the game", ""},
}};
// Three levels of braces: the std::array, the array inside it and the single Entry.
inline constexpr std::array<Entry, 1> kGamesGroupMenu = {{{"Load stats", "Loading the stats", ""}}};
// Starts with signing out, although that call is kCallGamesC and belongs with the popup calls by
// its Java class. Handlers matched by index therefore begin with the sign-out at 0, and the
// snapshot actions follow from 1. The two size entries both end in kGetSnapshotsValue.
inline constexpr std::array<Entry, 9> kSnapshotsMenu = {{
    {"Sign out", "Signing out", ""},
    {"Get snapshot size", "Getting the snapshot size limit", ""},
    {"Get snapshot size again", "Getting the snapshot size limit again", ""},
    {"Commit snapshot", "Committing a snapshot", ""},
    {"Load snapshots", "Loading the snapshots", ""},
    {"Open snapshot by metadata", "Opening the current snapshot by its metadata", ""},
    {"Open snapshot", "Opening the current snapshot", ""},
    {"Resolve snapshot with data", "Resolving the current snapshot with data", ""},
    {"Delete snapshot", "Deleting the current snapshot", ""},
}};
// Last of the seven menus, which are declared in the order of kMenuButtons, so this one belongs to
// index 6. It has the popup calls but not the sign-out, which is in kSnapshotsMenu.
inline constexpr std::array<Entry, 2> kGamesCallsMenu = {{
    {"Show popups", "Showing the popups", ""},
    {"Hide popups", "Hiding the popups", ""},
}};

}  // namespace console

}  // namespace config
