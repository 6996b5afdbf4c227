/*
 * States the contract that every preference store has to keep and runs it against the memory store
 * and the SQLite store. The suite is parameterised by a factory. Most tests write through the live
 * store and pass their checks to CheckNowAndAfterReopen, which repeats them on a store opened
 * again from the same folder if that kind persists. A rule added here therefore applies to both
 * stores.
 */
#include "engine/prefs/IPreferenceStore.hpp"

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.hpp"
#include "engine/prefs/SqlitePreferenceStore.hpp"
#include "tests/engine/prefs/TempFolder.hpp"

namespace engine {
namespace {

// How to get a store and how to get it again "after a restart". The memory store has no restart,
// so it hands back the same object; the persistent one is closed and opened again on its folder.
struct StoreKind {
    std::string name;
    std::function<std::unique_ptr<IPreferenceStore>(const std::filesystem::path&)> open;
    // When false, the second round of checks runs on the same object without a restart.
    bool persists;
};

class PreferenceStoreContractTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { _store = GetParam().open(_folder.path()); }

    // Looks up the current store at each call. A reference kept across CheckNowAndAfterReopen
    // would dangle for a persistent store, because the object is replaced there.
    IPreferenceStore& store() { return *_store; }

    // Runs the checks on the live store and again after a restart.
    void CheckNowAndAfterReopen(const std::function<void(IPreferenceStore&)>& check) {
        {
            SCOPED_TRACE("before reopening");
            check(*_store);
        }
        if (GetParam().persists) {
            // The old store must be closed before the new one opens. Assigning directly would open
            // the second while the first still held the database.
            _store.reset();
            _store = GetParam().open(_folder.path());
        }
        SCOPED_TRACE("after reopening");
        check(*_store);
    }

private:
    // Declared before the store, so it is destroyed after it and the database is closed by the
    // time the folder goes.
    TempFolder _folder;
    std::unique_ptr<IPreferenceStore> _store;
};

TEST_P(PreferenceStoreContractTest, MissingKeyGivesTheDefault) {
    EXPECT_FALSE(store().HasKey("HighestLevel"));
    // Without an explicit default a missing int reads as 0 and a missing string as empty text.
    EXPECT_EQ(store().GetInt("HighestLevel"), 0);
    EXPECT_EQ(store().GetInt("HighestLevel", 7), 7);
    EXPECT_EQ(store().GetString("Corvel.Theme.Id"), "");
    EXPECT_EQ(store().GetString("Corvel.Theme.Id", "Default"), "Default");
}

// Keys and values that would change a statement built from text must come back byte for byte.
TEST_P(PreferenceStoreContractTest, WrittenValuesComeBackVerbatim) {
    struct IntCase {
        std::string key;
        int value;
    };
    struct StringCase {
        std::string key;
        std::string value;
    };
    // The extremes of int, the empty key, and keys with quotes or SQL in them are ordinary input
    // to a store.
    const std::vector<IntCase> ints = {
        {"Game.Currency", 1250},
        {"LevelHint12", 1},
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"it's \"quoted\"", -3},
        {"x'); DROP TABLE prefs; --", 42},
        {"", 5},
    };
    // The explicit lengths keep the zero bytes inside the key and the value, which would otherwise
    // end both at the first one.
    const std::vector<StringCase> strings = {
        {"Game.Skin.Unlocked", "a, b"},
        {"empty", ""},
        {"Robert'); DELETE FROM prefs WHERE ('1'='1", "'; UPDATE prefs SET i = 0; --"},
        {"percent %s %d ? ?1 :name @x $y", "back\\slash \"double\" 'single'"},
        {"unicode \xc3\xa9\xe2\x9c\x93", "line\nbreak\ttab \xf0\x9f\x8e\xb2"},
        {std::string("nul\0inside", 10), std::string("a\0b", 3)},
    };
    for (const IntCase& c : ints) {
        store().SetInt(c.key, c.value);
    }
    for (const StringCase& c : strings) {
        store().SetString(c.key, c.value);
    }

    CheckNowAndAfterReopen([&](IPreferenceStore& s) {
        // Neither -1 nor "default" occurs among the written values, so a lost entry cannot pass
        // for a stored one. This also proves that an empty string is stored as a value and not
        // treated as missing.
        for (const IntCase& c : ints) {
            EXPECT_TRUE(s.HasKey(c.key)) << c.key;
            EXPECT_EQ(s.GetInt(c.key, -1), c.value) << c.key;
        }
        for (const StringCase& c : strings) {
            EXPECT_TRUE(s.HasKey(c.key)) << c.key;
            EXPECT_EQ(s.GetString(c.key, "default"), c.value) << c.key;
        }
    });
}

TEST_P(PreferenceStoreContractTest, ReadingTheOtherKindGivesTheDefault) {
    store().SetInt("Corvel.Ads.InterstitialsSeen", 3);
    store().SetString("Corvel.Localization.Language", "German");

    CheckNowAndAfterReopen([](IPreferenceStore& s) {
        // Kinds are not converted: the 3 written as an int does not read as the text "3". HasKey
        // ignores the kind and reports both keys.
        EXPECT_EQ(s.GetString("Corvel.Ads.InterstitialsSeen", "none"), "none");
        EXPECT_EQ(s.GetInt("Corvel.Localization.Language", -1), -1);
        EXPECT_TRUE(s.HasKey("Corvel.Ads.InterstitialsSeen"));
        EXPECT_TRUE(s.HasKey("Corvel.Localization.Language"));
    });
}

TEST_P(PreferenceStoreContractTest, WritingAgainReplacesValueAndKind) {
    // The key "a" changes its value only, "b" goes from int to text and "c" from text to int.
    // After a change of kind the old value must not show through the other getter.
    store().SetInt("a", 1);
    store().SetInt("a", 2);
    store().SetInt("b", 1);
    store().SetString("b", "now text");
    store().SetString("c", "text");
    store().SetInt("c", 9);

    CheckNowAndAfterReopen([](IPreferenceStore& s) {
        EXPECT_EQ(s.GetInt("a"), 2);
        EXPECT_EQ(s.GetString("b"), "now text");
        EXPECT_EQ(s.GetInt("b", -1), -1);
        EXPECT_EQ(s.GetInt("c"), 9);
        EXPECT_EQ(s.GetString("c", "gone"), "gone");
    });
}

TEST_P(PreferenceStoreContractTest, DeletedKeysStayDeleted) {
    store().SetInt("Corvel.Gdpr.Consent", 2);
    store().SetInt("Corvel.Gdpr.Consent.Age", 1);
    // Only the exact key goes. The key ending in ".Age" starts with the same text and has to stay.
    // Deleting a key that was never written does nothing.
    store().DeleteKey("Corvel.Gdpr.Consent");
    store().DeleteKey("never written");

    CheckNowAndAfterReopen([](IPreferenceStore& s) {
        EXPECT_FALSE(s.HasKey("Corvel.Gdpr.Consent"));
        EXPECT_EQ(s.GetInt("Corvel.Gdpr.Consent", -1), -1);
        EXPECT_EQ(s.GetInt("Corvel.Gdpr.Consent.Age"), 1);
    });

    // For a persistent store this is already the reopened object, so deletion is also tested on
    // values loaded from disk.
    store().DeleteAll();
    // The store must stay usable after DeleteAll, and the new value must not be swept away with
    // the old ones.
    store().SetString("Corvel.Session.FirstSession.after", "x");
    CheckNowAndAfterReopen([](IPreferenceStore& s) {
        EXPECT_FALSE(s.HasKey("Corvel.Gdpr.Consent.Age"));
        EXPECT_EQ(s.GetString("Corvel.Session.FirstSession.after"), "x");
    });
}

// The last argument names each run after its store. GoogleTest requires these names to be unique
// and free of punctuation.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContractTest,
    ::testing::Values(StoreKind{"Memory",
                                [](const std::filesystem::path&) -> std::unique_ptr<IPreferenceStore> {
                                    return std::make_unique<MemoryPreferenceStore>();
                                },
                                false},
                      StoreKind{"Sqlite",
                                [](const std::filesystem::path& folder) -> std::unique_ptr<IPreferenceStore> {
                                    return std::make_unique<SqlitePreferenceStore>(folder);
                                },
                                true}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
