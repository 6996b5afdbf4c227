#include "services/session/AppRating.hpp"

#include <string>

#include "engine/platform/IPlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/tracking/TrackingService.hpp"

void AppRating::Rate(Contexts& contexts) {
    TrackingService::Instance->TrackRate();
    engine::IPlatform& platform = engine::Platform::Current();
    // The platform opens only store pages; a page that cannot be opened still counts as rated.
    platform.OpenURL("market://details?id=" + platform.identifier());
    contexts.app().isAppRated(true);
}
