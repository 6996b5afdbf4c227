#pragma once

#include "model/contexts/Feature.hpp"
#include "services/session/SessionTimer.hpp"

class Contexts;

// Sessions: the first-session flag and its persistence, the first session of a launch, and the
// sessions between pauses.
class SessionFeature : public Feature {
public:
    explicit SessionFeature(Contexts& contexts);

private:
    SessionTimer _timer;
};
