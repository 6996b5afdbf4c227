/*
 * Simulates an app-events SDK whose start is answered later on the SDK thread, and journals each
 * event with whether it would have been collected.
 */
#include "engine/sdk/AppEventsSdk.hpp"

#include <utility>

namespace engine {

void AppEventsSdk::Initialize(std::function<void()> onInitialized) {
    _journal.Record({"initialize", "", {}, {}, std::nullopt});
    _thread.Post(
        [this, onInitialized = std::move(onInitialized)] {
            // Set before the handler runs, so events logged from inside it already count as
            // collected.
            _initialized = true;
            _journal.Record({"initialized", "", {}, {}, std::nullopt});
            if (onInitialized) {
                onInitialized();
            }
        },
        _latencyPumps);
}

void AppEventsSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                               const SdkParameters& parameters) {
    SdkParameters arguments;
    if (valueToSum) {
        // Widened as the back end receives it.
        arguments.push_back({"valueToSum", static_cast<double>(*valueToSum)});
    }
    _journal.Record({"logAppEvent", name, std::move(arguments), parameters, _initialized.load()});
}

}  // namespace engine
