/*
 * Runs the currency system against an installed preference store and checks both directions of the
 * balance. Initialize takes the value under "Game.Currency" into the game context, and Execute
 * writes the context's value back under the same key, so the tests call them in that order. The
 * parameterised tests build contexts and system themselves instead of in a fixture, because they
 * repeat the launch within one run.
 */
#include "gameplay/currency/CurrencyUserDataSystem.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/LogRegistry.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/StoredValueWarnings.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"

namespace {

class CurrencyUserDataSystemTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the store is installed and the contexts exist before
    // the system is constructed over them.
    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
    Contexts _contexts;
    CurrencyUserDataSystem _system{_contexts};
};

TEST_F(CurrencyUserDataSystemTest, FirstLaunchHasNoCoinsAndStoresTheBalanceInTheFirstFrame) {
    _system.Initialize();
    EXPECT_EQ(_contexts.game().currency().Value, 0);

    _system.Execute();

    EXPECT_TRUE(_store.HasKey("Game.Currency"));
    EXPECT_EQ(_store.GetInt("Game.Currency", -1), 0);
}

TEST_F(CurrencyUserDataSystemTest, StoredBalanceReplacesTheCurrentOneAndEveryChangeIsStored) {
    _store.SetInt("Game.Currency", 250);
    // Leaves a balance of 3 in place, so the 250 read below can only have come from the store.
    _contexts.game().SetCurrency(3);

    _system.Initialize();
    EXPECT_EQ(_contexts.game().currency().Value, 250);

    _contexts.game().ReplaceCurrency(175);
    _system.Execute();

    EXPECT_EQ(_store.GetInt("Game.Currency"), 175);
}

struct StoredBalanceCase {
    const char* name;
    int stored;
    int reads;
};

class CurrencyStoredBalanceTest : public ::testing::TestWithParam<StoredBalanceCase> {
protected:
    CurrencyStoredBalanceTest() {
        // A damaged value is warned about once per run, so a warning given in an earlier case
        // would silence this one without the reset.
        StoredValueWarnings::Reset();
        engine::LogRegistry::Global().AddAppender(_log);
    }
    ~CurrencyStoredBalanceTest() override { engine::LogRegistry::Global().RemoveAppender(_log); }

    int Warnings() const {
        int warnings = 0;
        for (const engine::LogEntry& entry : _log->entries()) {
            // Each match adds 1. Warnings from other loggers are left out of the count.
            warnings += entry.level == engine::LogLevel::Warn && entry.loggerName == "CurrencyUserDataSystem";
        }
        return warnings;
    }

    std::shared_ptr<engine::CapturingAppender> _log = std::make_shared<engine::CapturingAppender>();
    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
};

// The game never stores a balance below 0; a store that holds one is damaged or edited. It reads as 0
// with one warning, also when a game list is built again in the same run, and the first frame repairs it.
TEST_P(CurrencyStoredBalanceTest, ABalanceBelowZeroReadsAsZeroWithOneWarning) {
    const bool damaged = GetParam().stored < 0;
    for (int build = 0; build < 2; ++build) {
        Contexts contexts;
        CurrencyUserDataSystem system{contexts};
        // Damages the store again in the second pass, because the first pass has already repaired
        // it: -50 has become 0 by then.
        _store.SetInt("Game.Currency", GetParam().stored);
        system.Initialize();
        EXPECT_EQ(contexts.game().currency().Value, GetParam().reads);
        system.Execute();
        EXPECT_EQ(_store.GetInt("Game.Currency", -1), GetParam().reads);
    }
    EXPECT_EQ(Warnings(), damaged ? 1 : 0);
    if (damaged) {
        // The message has to name the value as stored, such as -50, not the 0 it reads as.
        EXPECT_TRUE(_log->Contains(engine::LogLevel::Warn, std::to_string(GetParam().stored)));
    }
}

INSTANTIATE_TEST_SUITE_P(Stored, CurrencyStoredBalanceTest,
                         ::testing::Values(StoredBalanceCase{"Negative", -50, 0},
                                           StoredBalanceCase{"Lowest", std::numeric_limits<int>::min(), 0},
                                           StoredBalanceCase{"Zero", 0, 0},
                                           StoredBalanceCase{"Positive", 120, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
