#pragma once

#include <cstdint>
#include <string_view>

#include "model/app/AppContext.hpp"
#include "services/userdata/ValueUserDataSystem.hpp"

// Keeps one consent answer, a unique GdprStatus of the App context, as its integer. Without a stored
// answer a player under the consent rules starts opted out, everyone else not affected.
class GdprStatusUserDataSystem : public ValueUserDataSystem<AppContext, std::int32_t> {
protected:
    GdprStatusUserDataSystem(AppContext& context, const engine::Matcher& component, int componentIndex,
                             std::string_view key);

    virtual GdprStatus status() const = 0;
    // Sets the component; called once, at load.
    virtual void status(GdprStatus value) = 0;

private:
    void Load() override;
    std::int32_t value() const override { return static_cast<std::int32_t>(status()); }
};
