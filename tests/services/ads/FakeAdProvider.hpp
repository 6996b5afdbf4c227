/*
 * Stands in for an ad network by writing requests down as text instead of showing anything.
 * Requests append to `calls` in the order they arrive, with flags as 1 or 0, while the two
 * readiness queries just return a field and leave no trace. Showing an ad parks its callbacks, and
 * nothing here runs them, so the test decides when and how a show ends.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/ads/IAdProvider.hpp"

// A provider whose readiness a test sets and whose pending show it finishes by hand.
class FakeAdProvider : public IAdProvider {
public:
    void SetConsent(bool value) override {
        calls.push_back(std::string("SetConsent ") + (value ? "1" : "0"));
    }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void DestroyBanner() override { calls.push_back("DestroyBanner"); }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial(const std::string& trigger, std::function<void(bool)> onComplete) override {
        calls.push_back("ShowInterstitial " + trigger);
        // There is one slot, so a second show before the first is finished replaces its callback.
        pendingInterstitial = std::move(onComplete);
    }
    bool IsRewardedVideoReady() const override { return rewardedReady; }
    void ShowRewardedVideo(const std::string& trigger, std::function<void(bool)> onRewardedVideo,
                           std::function<void()> onRewardedVideoFailed) override {
        calls.push_back("ShowRewardedVideo " + trigger);
        pendingReward = std::move(onRewardedVideo);
        pendingRewardFailed = std::move(onRewardedVideoFailed);
    }
    void OnAppPause(bool pause) override {
        calls.push_back(std::string("OnAppPause ") + (pause ? "1" : "0"));
    }

    bool interstitialReady = true;
    bool rewardedReady = true;
    std::vector<std::string> calls;
    std::function<void(bool)> pendingInterstitial;
    std::function<void(bool)> pendingReward;
    std::function<void()> pendingRewardFailed;
};
