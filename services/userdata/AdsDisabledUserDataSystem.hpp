#pragma once

#include "model/app/AppContext.hpp"
#include "services/userdata/FlagUserDataSystem.hpp"

class Contexts;

// Keeps App AdsDisabled, so ads stay off across launches once switched off.
class AdsDisabledUserDataSystem final : public FlagUserDataSystem<AppContext> {
public:
    explicit AdsDisabledUserDataSystem(Contexts& contexts);
};
