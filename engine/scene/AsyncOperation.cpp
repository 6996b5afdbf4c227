/*
 * Counts the frames of a scene load and tells listeners when it ends. Advance runs once a frame
 * until it returns true, and Finish then publishes the scene.
 */
#include "engine/scene/AsyncOperation.hpp"

#include <algorithm>
#include <utility>

namespace engine {

// At least one frame, so Advance never divides by zero.
AsyncOperation::AsyncOperation(int buildIndex, LoadSceneMode mode, int frames)
    : _buildIndex(buildIndex), _mode(mode), _framesTotal(std::max(1, frames)) {}

void AsyncOperation::completed(Callback callback) {
    if (!callback) {
        return;
    }
    if (_done) {
        callback(*this);
        return;
    }
    _callbacks.push_back(std::move(callback));
}

bool AsyncOperation::Advance() {
    if (_done) {
        return false;
    }
    ++_framesDone;
    _progress = std::min(1.0f, static_cast<float>(_framesDone) / static_cast<float>(_framesTotal));
    return _framesDone >= _framesTotal;
}

void AsyncOperation::Finish(Scene* scene) {
    _done = true;
    _progress = 1.0f;
    _scene = scene;
    // State is set and the list emptied first, so a callback that calls completed() runs its
    // addition at once without disturbing this loop.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks) {
        callback(*this);
    }
}

}  // namespace engine
