/*
 * Stands in for a real tracker by turning each ITracker call into one line of text, which tests
 * then compare as a list. The overrides convert their arguments to text and pass them to Record,
 * the one place that writes to the journal. Several trackers can hold the same journal, and then
 * the name in front of each line tells them apart.
 */
#pragma once

#include <string>
#include <vector>

#include "model/config/XpromoEntry.hpp"
#include "services/tracking/ITracker.hpp"

// Writes "<name>.<call>(<arguments>)" into a journal shared by all trackers of a test, so the order
// across trackers is visible.
class RecordingTracker : public ITracker {
public:
    // The journal is kept by reference and not owned, so it must outlive the tracker. The name is
    // taken by value and moved into the member.
    RecordingTracker(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal) {}

    void TrackCompleteAllLevels(int level) override {
        Record("TrackCompleteAllLevels", std::to_string(level));
    }
    void TrackLevelComplete(int level) override { Record("TrackLevelComplete", std::to_string(level)); }
    void TrackLevelFail(int level) override { Record("TrackLevelFail", std::to_string(level)); }
    void TrackRetry(int level) override { Record("TrackRetry", std::to_string(level)); }
    void TrackSkipLevel(int level) override { Record("TrackSkipLevel", std::to_string(level)); }
    void TrackHintLevel(int level) override { Record("TrackHintLevel", std::to_string(level)); }
    void TrackTutorialComplete(int level) override { Record("TrackTutorialComplete", std::to_string(level)); }
    // Empty arguments still leave the brackets, so a tracker named "Debug" writes
    // "Debug.TrackInterstitials10()".
    void TrackInterstitials10() override { Record("TrackInterstitials10", ""); }
    void TrackInterstitial25() override { Record("TrackInterstitial25", ""); }
    void TrackInterstitials100() override { Record("TrackInterstitials100", ""); }
    // Arguments are joined by a comma without a space, as in "TrackInterstitialShow(continue,7)";
    // expected lines in tests have to match that exactly.
    void TrackInterstitialShow(const std::string& trigger, int total) override {
        Record("TrackInterstitialShow", trigger + "," + std::to_string(total));
    }
    void TrackInterstitialClick(const std::string& trigger) override {
        Record("TrackInterstitialClick", trigger);
    }
    void TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) override {
        Record("TrackInterstitialFail", trigger + "," + errorCode);
    }
    void TrackRewardedVideoShow(const std::string& trigger) override {
        Record("TrackRewardedVideoShow", trigger);
    }
    void TrackRewardedVideoComplete(const std::string& trigger) override {
        Record("TrackRewardedVideoComplete", trigger);
    }
    void TrackRewardedVideoClick(const std::string& trigger) override {
        Record("TrackRewardedVideoClick", trigger);
    }
    void TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) override {
        Record("TrackRewardedVideoFail", trigger + "," + errorCode);
    }
    void TrackRate() override { Record("TrackRate", ""); }
    void TrackSessionStart() override { Record("TrackSessionStart", ""); }
    void TrackSessionEnd(int duration) override { Record("TrackSessionEnd", std::to_string(duration)); }
    void TrackBundleMismatch() override { Record("TrackBundleMismatch", ""); }
    void SetGdprConsent(bool consent) override { Record("SetGdprConsent", consent ? "true" : "false"); }
    // Only the name of the entry reaches the journal, so a difference in its other fields would
    // not show in a comparison.
    void TrackXpromo(const XpromoEntry& entry) override { Record("TrackXpromo", entry.Name); }

private:
    // Appends at the end, which makes the position in the journal the order of the calls. With the
    // name "Adjust", the call "TrackRetry" and the arguments "2" the line is
    // "Adjust.TrackRetry(2)".
    void Record(const std::string& call, const std::string& arguments) {
        _journal.push_back(_name + "." + call + "(" + arguments + ")");
    }

    std::string _name;
    std::vector<std::string>& _journal;
};
