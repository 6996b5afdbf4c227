/*
 * Sends the tracking event first, then hands the platform a store address made of the filter's own
 * prefix and the entry's app id.
 */
#include "services/xpromo/XpromoEntryExtension.hpp"

#include <string>

#include "engine/platform/IPlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/StoreUrlFilter.hpp"
#include "model/config/XpromoEntry.hpp"
#include "services/tracking/TrackingService.hpp"

void XpromoEntryExtension::Open(const XpromoEntry& entry) {
    TrackingService::Instance->TrackXpromo(entry);
    engine::Platform::Current().OpenURL(std::string(engine::StoreUrlFilter::kPrefix) + entry.GooglePlayAppId);
}
