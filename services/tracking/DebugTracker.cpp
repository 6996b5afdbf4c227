/*
 * Formats each analytics call as text and passes it to the logger inherited from Tracker. A line
 * begins with the method's name, followed by those arguments that are logged. The methods share no
 * changing state, so they can be called in any order.
 */
#include "services/tracking/DebugTracker.hpp"

#include <string>

#include "engine/log/Logger.hpp"
#include "model/config/XpromoEntry.hpp"

DebugTracker::DebugTracker() : Tracker("DebugTracker") {}

// The level calls use one pattern, name, colon and number: level 7 gives "TrackCompleteAllLevels :
// 7".
void DebugTracker::TrackCompleteAllLevels(int level) {
    _logger.Debug("TrackCompleteAllLevels : " + std::to_string(level));
}

void DebugTracker::TrackLevelComplete(int level) {
    _logger.Debug("TrackLevelComplete : " + std::to_string(level));
}

void DebugTracker::TrackLevelFail(int level) {
    _logger.Debug("TrackLevelFail : " + std::to_string(level));
}

void DebugTracker::TrackRetry(int level) {
    _logger.Debug("TrackRetry : " + std::to_string(level));
}

void DebugTracker::TrackSkipLevel(int level) {
    _logger.Debug("TrackSkipLevel : " + std::to_string(level));
}

void DebugTracker::TrackHintLevel(int level) {
    _logger.Debug("TrackHintLevel : " + std::to_string(level));
}

void DebugTracker::TrackTutorialComplete(int level) {
    _logger.Debug("TrackTutorialComplete : " + std::to_string(level));
}

void DebugTracker::TrackInterstitials10() {
    _logger.Debug("TrackInterstitials10");
}

void DebugTracker::TrackInterstitial25() {
    _logger.Debug("TrackInterstitial25");
}

void DebugTracker::TrackInterstitials100() {
    _logger.Debug("TrackInterstitials100");
}

// Shows are logged with their arguments, which makes them the lines to look at when checking where
// an ad was triggered.
void DebugTracker::TrackInterstitialShow(const std::string& trigger, int total) {
    _logger.Debug("TrackInterstitialShow - trigger: " + trigger + " - total: " + std::to_string(total));
}

// The trigger is left out of this line.
void DebugTracker::TrackInterstitialClick(const std::string& trigger) {
    _logger.Debug("TrackInterstitialClick");
}

// Neither the trigger nor the error code is written, so the log shows that a show failed but not
// why.
void DebugTracker::TrackInterstitialFail(const std::string& trigger, const std::string& errorCode) {
    _logger.Debug("TrackInterstitialFail");
}

void DebugTracker::TrackRewardedVideoShow(const std::string& trigger) {
    _logger.Debug("TrackRewardedVideoShow - trigger: " + trigger);
}

// Only the name is logged; the trigger can be read from the matching show line.
void DebugTracker::TrackRewardedVideoComplete(const std::string& trigger) {
    _logger.Debug("TrackRewardedVideoComplete");
}

void DebugTracker::TrackRewardedVideoClick(const std::string& trigger) {
    _logger.Debug("TrackRewardedVideoClick");
}

void DebugTracker::TrackRewardedVideoFail(const std::string& trigger, const std::string& errorCode) {
    _logger.Debug("TrackRewardedVideoFail");
}

void DebugTracker::TrackRate() {
    _logger.Debug("TrackRate");
}

void DebugTracker::TrackSessionStart() {
    _logger.Debug("TrackSessionStart");
}

// Written as a bare number without a unit; SessionTimer measures sessions in whole seconds.
void DebugTracker::TrackSessionEnd(int duration) {
    _logger.Debug("TrackSessionEnd - duration: " + std::to_string(duration));
}

void DebugTracker::TrackBundleMismatch() {
    _logger.Debug("TrackBundleMismatch");
}

void DebugTracker::SetGdprConsent(bool consent) {
    // The std::string is needed because two character pointers cannot be added. The words are
    // chosen by hand, as std::to_string would print a bool as 1 or 0.
    _logger.Debug(std::string("SetGdprConsent - consent: ") + (consent ? "True" : "False"));
}

// Of the entry, only its Name is logged.
void DebugTracker::TrackXpromo(const XpromoEntry& entry) {
    _logger.Debug("TrackXpromo " + entry.Name);
}
