/*
 * Carries the interstitial count between the App context and its preference key.
 */
#include "services/userdata/InterstitialsSeenUserDataSystem.hpp"

#include "model/app/AppComponentsLookup.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/PreferenceKeys.hpp"

InterstitialsSeenUserDataSystem::InterstitialsSeenUserDataSystem(Contexts& contexts)
    : ValueUserDataSystem(contexts.app(), AppMatcher::InterstitialsSeen(),
                          AppComponentsLookup::InterstitialsSeen, PreferenceKeys::InterstitialsSeen) {}

// Setting 0 on a first launch matters: TrackingService warns and restarts its count when the
// component is missing.
void InterstitialsSeenUserDataSystem::Load() {
    _context.SetInterstitialsSeen(Stored(0));
}

// Load must have set the component before this reads it.
std::int32_t InterstitialsSeenUserDataSystem::value() const {
    return _context.interstitialsSeen().Value;
}
