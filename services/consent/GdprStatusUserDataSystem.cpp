/*
 * Restores one consent answer at load: the stored integer becomes a GdprStatus for the subclass's
 * setter, or a default chosen by isUserAffectedByGdpr, so that flag has to be decided before Load
 * runs.
 */
#include "services/consent/GdprStatusUserDataSystem.hpp"

#include <string>

#include "engine/log/Logger.hpp"

GdprStatusUserDataSystem::GdprStatusUserDataSystem(AppContext& context, const engine::Matcher& component,
                                                   int componentIndex, std::string_view key)
    : ValueUserDataSystem(context, component, componentIndex, key) {}

void GdprStatusUserDataSystem::Load() {
    const GdprStatus defaultStatus =
        _context.isUserAffectedByGdpr() ? GdprStatus::OptOut : GdprStatus::NotAffected;
    const std::int32_t stored = Stored(static_cast<std::int32_t>(defaultStatus));
    // Relies on NotAffected being the lowest status and OptOut the highest; a status added outside
    // that span would be replaced by the default at load.
    if (stored < static_cast<std::int32_t>(GdprStatus::NotAffected) ||
        stored > static_cast<std::int32_t>(GdprStatus::OptOut)) {
        // Anything but a known answer would count as consent downstream; take the default instead.
        engine::Logger::Get("GdprStatusUserDataSystem")
            .Warn("Unknown consent value " + std::to_string(stored) + " under " + _key +
                  ", using the default");
        status(defaultStatus);
        return;
    }
    status(static_cast<GdprStatus>(stored));
}
