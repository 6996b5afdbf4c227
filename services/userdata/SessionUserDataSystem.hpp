#pragma once

#include "model/app/AppContext.hpp"
#include "services/userdata/FlagUserDataSystem.hpp"

class Contexts;

// Keeps App FirstSession by the mere presence of its key: absent means this launch is the player's
// first session. Every change writes 0, so from the first frame on the key exists and later launches
// start without the flag.
class SessionUserDataSystem final : public FlagUserDataSystem<AppContext> {
public:
    explicit SessionUserDataSystem(Contexts& contexts);

private:
    void Load() override;
    void Save() override;
};
