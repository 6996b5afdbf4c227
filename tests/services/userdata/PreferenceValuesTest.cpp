/*
 * Pins down how id lists and boolean flags are read from and written to preferences. Tables of
 * texts and lists drive the parsing and the joining, and one test writes a list and reads it back.
 * The flag table goes through the game's own readers, because the keys follow two rules: some take
 * any number but zero as true, others only 1. Each reading gets a fresh store in which the key is
 * absent or holds 0, 1, 2 or -1.
 */
#include "services/userdata/PreferenceValues.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/contexts/Contexts.hpp"
#include "services/userdata/AdsDisabledUserDataSystem.hpp"
#include "services/userdata/AppRatingUserDataSystem.hpp"
#include "services/userdata/MutedUserDataSystem.hpp"
#include "services/userdata/SavegameService.hpp"
#include "services/userdata/VibrationUserDataSystem.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"
#include "tests/services/userdata/TutorialGameConfig.hpp"

namespace {

using Ids = std::vector<std::string>;

struct ParseCase {
    std::string name;
    std::string text;
    Ids ids;
};

class IdListParseTest : public ::testing::TestWithParam<ParseCase> {};

// An entry is dropped only if it is empty before trimming. "a,,b " loses its middle entry and
// gives two ids, while the middle of "a, ,b" is a blank that survives the check and is then
// trimmed to an empty id, which gives three.
TEST_P(IdListParseTest, SplitsDropsEmptyEntriesAndTrims) {
    EXPECT_EQ(PreferenceValues::ParseIdList(GetParam().text), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Texts, IdListParseTest,
                         ::testing::Values(ParseCase{"EmptyTextIsNoIds", "", {}},
                                           ParseCase{"JoinedForm", "a, b", {"a", "b"}},
                                           ParseCase{"EmptyEntryAndTrailingBlank", "a,,b ", {"a", "b"}},
                                           ParseCase{"BlanksAroundIds", " \ta ,b\n", {"a", "b"}},
                                           ParseCase{"BlankEntryIsOneEmptyId", "a, ,b", {"a", "", "b"}},
                                           ParseCase{"OnlyCommas", ",,", {}}),
                         [](const auto& info) { return info.param.name; });

struct JoinCase {
    std::string name;
    Ids ids;
    std::string text;
};

class IdListJoinTest : public ::testing::TestWithParam<JoinCase> {};

// The list {"", " a ", "", "b"} loses its two empty ids, " a " is trimmed, and the rest becomes
// "a, b". An empty list gives an empty text.
TEST_P(IdListJoinTest, DropsEmptyIdsTrimsAndJoinsWithCommaAndBlank) {
    EXPECT_EQ(PreferenceValues::JoinIdList(GetParam().ids), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Lists, IdListJoinTest,
                         ::testing::Values(JoinCase{"TwoIds", {"a", "b"}, "a, b"}, JoinCase{"NoIds", {}, ""},
                                           JoinCase{"EmptyAndPaddedIds", {"", " a ", "", "b"}, "a, b"},
                                           // Dropping comes before trimming, so blanks leave an empty entry.
                                           JoinCase{"BlankIdIsKeptEmpty", {"a", "  "}, "a, "}),
                         [](const auto& info) { return info.param.name; });

TEST(IdListTest, WrittenListReadsBackTheSameIds) {
    engine::MemoryPreferenceStore store;
    PreferenceValues::WriteIdList(store, "Game.Skin.Seen", {"red", "blue"});
    EXPECT_EQ(store.GetString("Game.Skin.Seen"), "red, blue");
    EXPECT_EQ(PreferenceValues::ReadIdList(store, "Game.Skin.Seen"), (Ids{"red", "blue"}));
    // A key that was never written reads as an empty list, not as a list with one empty id.
    EXPECT_TRUE(PreferenceValues::ReadIdList(store, "Game.Skin.Unlocked").empty());
}

// Every boolean key, read through the code that reads it in the game.
struct FlagKeyCase {
    std::string name;
    std::string key;
    // Decides how a stored number becomes a boolean; it has no say when the key is absent.
    BoolReadRule rule;
    // The result without a stored value, which is true for vibration alone.
    bool absentReads;
    // Takes no arguments, so that static functions and whole systems fit the same table.
    std::function<bool()> read;
};

// Makes a reader for a flag that a system loads into the contexts. Each call builds new contexts
// and a new system and initializes it, so the result comes from the store installed at that moment
// and not from an earlier call.
template <class TSystem>
std::function<bool()> LoadedFlag(std::function<bool(Contexts&)> flag) {
    // The accessor is captured by copy because the returned function outlives the parameter.
    return [flag] {
        Contexts contexts;
        TSystem system(contexts);
        system.Initialize();
        return flag(contexts);
    };
}

// Level 20 lies beyond the tutorial length of 3, so HasHint must consult the stored key. For a
// tutorial level it would be true whatever the store holds, and the read rule could not be seen.
bool HintAfterTutorial() {
    TutorialGameConfig config(3);
    Contexts::sharedInstance(std::make_unique<Contexts>());
    Contexts::sharedInstance().config().SetGameConfig(&config);
    const bool hasHint = SavegameService::HasHint(20);
    // The shared contexts point to the local config, so they are dropped before it goes out of
    // scope.
    Contexts::sharedInstance(nullptr);
    return hasHint;
}

class FlagKeyReadRuleTest : public ::testing::TestWithParam<FlagKeyCase> {};

TEST_P(FlagKeyReadRuleTest, StoredValuesReadByTheKeysRule) {
    const FlagKeyCase& c = GetParam();
    // The values 2 and -1 tell the rules apart: both read true under TrueWhenNotZero and false
    // under TrueOnlyWhenOne. 0 and 1 read the same under either.
    for (std::optional<int> stored : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1},
                                      std::optional<int>{2}, std::optional<int>{-1}}) {
        SCOPED_TRACE(stored ? std::to_string(*stored) : std::string("absent"));
        CountingPreferenceStore& store = CountingPreferenceStore::Install();
        if (stored) {
            store.SetInt(c.key, *stored);
        }
        const bool expected = !stored                                   ? c.absentReads
                              : c.rule == BoolReadRule::TrueOnlyWhenOne ? *stored == 1
                                                                        : *stored != 0;
        // The reader may run only after the store is installed and filled, since it is not given a
        // store but uses the process's one.
        EXPECT_EQ(c.read(), expected);
    }
}

// A level number occurs both in the key and in its reader, as 20 in LevelHint20 and 4 in
// MoneyClaimedLevel4, so the two must be changed together.
INSTANTIATE_TEST_SUITE_P(
    Keys, FlagKeyReadRuleTest,
    ::testing::Values(
        FlagKeyCase{"TutorialComplete", "TutorialComplete", BoolReadRule::TrueWhenNotZero, false,
                    [] { return SavegameService::TutorialComplete(); }},
        FlagKeyCase{"LevelHint", "LevelHint20", BoolReadRule::TrueOnlyWhenOne, false, HintAfterTutorial},
        FlagKeyCase{"MoneyClaimedLevel", "MoneyClaimedLevel4", BoolReadRule::TrueWhenNotZero, false,
                    [] { return SavegameService::IsMoneyClaimedForLevel(4); }},
        FlagKeyCase{
            "AdsDisabled", "Corvel.Ads.AreAdsDisabled", BoolReadRule::TrueOnlyWhenOne, false,
            LoadedFlag<AdsDisabledUserDataSystem>([](Contexts& c) { return c.app().areAdsDisabled(); })},
        FlagKeyCase{"AppRated", "Corvel.AppRating.IsAppRated", BoolReadRule::TrueOnlyWhenOne, false,
                    LoadedFlag<AppRatingUserDataSystem>([](Contexts& c) { return c.app().isAppRated(); })},
        FlagKeyCase{
            "VibrationEnabled", "Corvel.Vibration.Enabled", BoolReadRule::TrueOnlyWhenOne, true,
            LoadedFlag<VibrationUserDataSystem>([](Contexts& c) { return c.app().isVibrationEnabled(); })},
        FlagKeyCase{"AudioMuted", "Corvel.Audio.Muted", BoolReadRule::TrueOnlyWhenOne, false,
                    LoadedFlag<MutedUserDataSystem>([](Contexts& c) { return c.audio().isMuted(); })}),
    [](const auto& info) { return info.param.name; });

}  // namespace
