#pragma once

#include <cstdint>

#include "model/app/AppContext.hpp"
#include "services/userdata/ValueUserDataSystem.hpp"

class Contexts;

// Keeps App InterstitialsSeen, the number of interstitials shown since install.
class InterstitialsSeenUserDataSystem final : public ValueUserDataSystem<AppContext, std::int32_t> {
public:
    explicit InterstitialsSeenUserDataSystem(Contexts& contexts);

private:
    void Load() override;
    std::int32_t value() const override;
};
