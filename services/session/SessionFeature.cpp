#include "services/session/SessionFeature.hpp"

#include "services/userdata/SessionUserDataSystem.hpp"

SessionFeature::SessionFeature(Contexts& contexts) {
    Emplace<SessionUserDataSystem>(contexts);
}
