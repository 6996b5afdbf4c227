/*
 * Checks that the coin balance survives between launches: Initialize loads it from the preference
 * store into the Game context, and Execute writes it back after a change.
 */
#include "gameplay/currency/CurrencyUserDataSystem.hpp"

#include <gtest/gtest.h>

#include "model/contexts/Contexts.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"

namespace {

class CurrencyUserDataSystemTest : public ::testing::Test {
protected:
    // Declared first so that the counting store is in place before the system is built.
    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
    Contexts _contexts;
    CurrencyUserDataSystem _system{_contexts};
};

TEST_F(CurrencyUserDataSystemTest, FirstLaunchHasNoCoinsAndStoresTheBalanceInTheFirstFrame) {
    _system.Initialize();
    EXPECT_EQ(_contexts.game().currency().Value, 0);

    _system.Execute();

    EXPECT_TRUE(_store.HasKey("Game.Currency"));
    // The fallback of -1 tells a stored zero from a missing key.
    EXPECT_EQ(_store.GetInt("Game.Currency", -1), 0);
}

TEST_F(CurrencyUserDataSystemTest, StoredBalanceReplacesTheCurrentOneAndEveryChangeIsStored) {
    _store.SetInt("Game.Currency", 250);
    // A balance already present must give way to the stored 250, not be added to it.
    _contexts.game().SetCurrency(3);

    _system.Initialize();
    EXPECT_EQ(_contexts.game().currency().Value, 250);

    _contexts.game().ReplaceCurrency(175);
    _system.Execute();

    EXPECT_EQ(_store.GetInt("Game.Currency"), 175);
}

}  // namespace
