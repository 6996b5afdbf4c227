/*
 * Follows remote config values from a scripted server to the caller. A fetch is answered when the
 * SdkThread is pumped, its values wait aside until ActivateFetched, and GetValue reads the active
 * values with the defaults behind them. The fixture collects the fetch results so that tests can
 * see when an answer arrives.
 */
#include "engine/sdk/RemoteConfigSdk.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class RemoteConfigSdkTest : public ::testing::Test {
protected:
    // The SDK is built from the journal and the thread, so both must stay declared before it:
    // members are constructed in declaration order.
    engine::SdkJournal _journal{"app-analytics"};
    engine::SdkThread _thread;
    engine::RemoteConfigSdk _sdk{_journal, _thread, 1, {{"config", "server"}}, std::nullopt};
    std::vector<engine::FetchResult> _results;

    void Fetch() {
        _sdk.FetchAsync(std::chrono::seconds(0),
                        [this](const engine::FetchResult& r) { _results.push_back(r); });
    }
};

TEST_F(RemoteConfigSdkTest, DefaultsServeUntilAFetchedValueIsActivated) {
    // With neither a default nor an active value the answer is empty text.
    EXPECT_EQ(_sdk.GetValue("config"), "");
    _sdk.SetDefaults({{"config", "default"}});
    EXPECT_EQ(_sdk.GetValue("config"), "default");

    Fetch();
    EXPECT_TRUE(_results.empty());  // the answer comes on the SDK thread
    _thread.Pump();
    ASSERT_EQ(_results.size(), 1u);
    EXPECT_TRUE(_results[0].succeeded);
    EXPECT_EQ(_sdk.GetValue("config"), "default");
    EXPECT_TRUE(_sdk.ActivateFetched());
    EXPECT_EQ(_sdk.GetValue("config"), "server");
    // Nothing new was fetched since the last activation, so there is nothing to activate.
    EXPECT_FALSE(_sdk.ActivateFetched());
}

TEST_F(RemoteConfigSdkTest, AFailedFetchKeepsTheActiveValuesAndSaysWhy) {
    _sdk.SetDefaults({{"config", "default"}});
    _sdk.ScriptFetchError("network unreachable");
    Fetch();
    _thread.Pump();
    ASSERT_EQ(_results.size(), 1u);
    EXPECT_FALSE(_results[0].succeeded);
    EXPECT_EQ(_results[0].error, "network unreachable");
    EXPECT_FALSE(_sdk.ActivateFetched());
    EXPECT_EQ(_sdk.GetValue("config"), "default");
}

TEST_F(RemoteConfigSdkTest, HeldFetchesWaitForTheirRelease) {
    _sdk.HoldFetches(true);
    Fetch();
    _thread.Pump();
    _thread.Pump();
    EXPECT_TRUE(_results.empty());
    EXPECT_EQ(_sdk.heldFetches(), 1u);
    // Set after the fetch was started, yet the fetch delivers it: a held fetch takes the server's
    // values when it is released.
    _sdk.ScriptServerValues({{"config", "later"}});
    _sdk.ReleaseHeldFetches();
    // The result is there without another Pump after the release.
    ASSERT_EQ(_results.size(), 1u);
    _sdk.ActivateFetched();
    EXPECT_EQ(_sdk.GetValue("config"), "later");
}

}  // namespace
