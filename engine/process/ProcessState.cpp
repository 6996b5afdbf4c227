#include "engine/process/ProcessState.hpp"

#include <algorithm>
#include <utility>

namespace engine {

ProcessState& ProcessState::Global() {
    static ProcessState state;
    return state;
}

bool ProcessState::Register(Stage stage, std::string name, std::function<void()> reset) {
    if (!reset || std::any_of(_entries.begin(), _entries.end(),
                              [&name](const Entry& entry) { return entry.name == name; })) {
        return false;
    }
    // After every entry of its own stage and the earlier ones: the list stays in reset order.
    const auto place = std::find_if(_entries.begin(), _entries.end(),
                                    [stage](const Entry& entry) { return entry.stage > stage; });
    _entries.insert(place, Entry{stage, std::move(name), std::move(reset)});
    return true;
}

void ProcessState::Reset() const {
    for (const Entry& entry : _entries) {
        entry.reset();
    }
}

}  // namespace engine
