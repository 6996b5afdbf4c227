/*
 * Assembles the ads feature from its two user-data systems, which are added in turn.
 */
#include "services/ads/AdsFeature.hpp"

#include "services/userdata/AdsDisabledUserDataSystem.hpp"
#include "services/userdata/InterstitialsSeenUserDataSystem.hpp"

AdsFeature::AdsFeature(Contexts& contexts) {
    Emplace<AdsDisabledUserDataSystem>(contexts);
    Emplace<InterstitialsSeenUserDataSystem>(contexts);
}
