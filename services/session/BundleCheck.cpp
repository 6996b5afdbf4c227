/*
 * Compares the configured AppId with the identifier the platform reports and sends a mismatch
 * event each time a call finds them different.
 */
#include "services/session/BundleCheck.hpp"

#include "engine/platform/IPlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "model/config/IAppConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/tracking/TrackingService.hpp"

void CheckBundleIdentifier(Contexts& contexts) {
    ConfigContext& config = contexts.config();
    // Without a configuration there is nothing to compare.
    if (!config.hasAppConfig()) {
        return;
    }
    if (config.appConfig().value->AppId() != engine::Platform::Current().identifier()) {
        TrackingService::Instance->TrackBundleMismatch();
    }
}
