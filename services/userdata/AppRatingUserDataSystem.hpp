#pragma once

#include "model/app/AppContext.hpp"
#include "services/userdata/FlagUserDataSystem.hpp"

class Contexts;

// Keeps App AppRated: the player rated the game or declined the rating prompt.
class AppRatingUserDataSystem final : public FlagUserDataSystem<AppContext> {
public:
    explicit AppRatingUserDataSystem(Contexts& contexts);
};
