/*
 * Appends the queued events to the caller's list in arrival order, then empties the shared queue
 * so that none is delivered twice.
 */
#include "engine/window/SdlInputSource.hpp"

namespace engine {

void SdlInputSource::Poll(std::vector<InputEvent>& events) {
    if (_queue == nullptr) {
        return;
    }
    events.insert(events.end(), _queue->begin(), _queue->end());
    _queue->clear();
}

}  // namespace engine
