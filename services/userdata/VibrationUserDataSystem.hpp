#pragma once

#include "model/app/AppContext.hpp"
#include "services/userdata/FlagUserDataSystem.hpp"

class Contexts;

// Keeps App VibrationEnabled; haptics stay on until the player switches them off.
class VibrationUserDataSystem final : public FlagUserDataSystem<AppContext> {
public:
    explicit VibrationUserDataSystem(Contexts& contexts);
};
