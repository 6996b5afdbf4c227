#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// The persistence of the ad-free state and of the interstitial count.
class AdsFeature : public Feature {
public:
    explicit AdsFeature(Contexts& contexts);
};
