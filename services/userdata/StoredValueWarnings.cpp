/*
 * Filters repeated warnings through a map from key to the value last reported, which a hook
 * registered with the process state clears.
 */
#include "services/userdata/StoredValueWarnings.hpp"

#include <map>
#include <string>

#include "engine/log/Logger.hpp"
#include "engine/process/ProcessState.hpp"

namespace {

[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Values, "StoredValueWarnings", [] { StoredValueWarnings::Reset(); });

// The value last warned about, per key: one entry per key at most, however long the run.
std::map<std::string, std::string, std::less<>>& Said() {
    // Created on first use, so it's ready even if called during static initialization.
    static std::map<std::string, std::string, std::less<>> said;
    return said;
}

}  // namespace

void StoredValueWarnings::Warn(engine::Logger& logger, std::string_view key, std::string_view value,
                               std::string_view message) {
    auto& said = Said();
    const auto found = said.find(key);
    // Only the latest value counts: a key read as 5, 5, 7, 5 warns three times.
    if (found != said.end() && found->second == value) {
        return;
    }
    said[std::string(key)] = std::string(value);
    logger.Warn(message);
}

void StoredValueWarnings::Reset() {
    Said().clear();
}
