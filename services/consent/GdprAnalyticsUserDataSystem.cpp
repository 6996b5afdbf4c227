/*
 * Binds the shared consent handling to the GdprAnalytics component: matcher, index and preference
 * key go to the base, which reaches the value through the two status overloads.
 */
#include "services/consent/GdprAnalyticsUserDataSystem.hpp"

#include "model/app/AppComponentsLookup.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/PreferenceKeys.hpp"

GdprAnalyticsUserDataSystem::GdprAnalyticsUserDataSystem(Contexts& contexts)
    : GdprStatusUserDataSystem(contexts.app(), AppMatcher::GdprAnalytics(),
                               AppComponentsLookup::GdprAnalytics, PreferenceKeys::GdprAnalytics) {}

// No presence check here, so the component must exist.
GdprStatus GdprAnalyticsUserDataSystem::status() const {
    return _context.gdprAnalytics().Value;
}

void GdprAnalyticsUserDataSystem::status(GdprStatus value) {
    _context.SetGdprAnalytics(value);
}
