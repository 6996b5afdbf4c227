#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// Sessions: the first-session flag and its persistence.
class SessionFeature : public Feature {
public:
    explicit SessionFeature(Contexts& contexts);
};
