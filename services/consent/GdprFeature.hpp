#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// The consent answers: the legacy value migrated first, then the three answers loaded and saved.
class GdprFeature : public Feature {
public:
    explicit GdprFeature(Contexts& contexts);
};
