/*
 * Only a stored OptOut denies consent; a missing GdprAnalytics value grants it.
 */
#include "services/tracking/AnalyticsConsent.hpp"

#include "model/app/AppContext.hpp"

bool HasAnalyticsConsent(const AppContext& app) {
    return !(app.hasGdprAnalytics() && app.gdprAnalytics().Value == GdprStatus::OptOut);
}
