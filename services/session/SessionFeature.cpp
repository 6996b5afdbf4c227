/*
 * Registers the three session systems. Both that start the timer share this feature's _timer, so a
 * pause measures whichever start came last.
 */
#include "services/session/SessionFeature.hpp"

#include "services/session/SessionSystem.hpp"
#include "services/session/StartInitialSessionSystem.hpp"
#include "services/userdata/SessionUserDataSystem.hpp"

SessionFeature::SessionFeature(Contexts& contexts) {
    Emplace<SessionUserDataSystem>(contexts);
    Emplace<StartInitialSessionSystem>(contexts, _timer);
    Emplace<SessionSystem>(contexts, _timer);
}
