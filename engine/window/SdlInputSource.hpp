#pragma once

#include <memory>
#include <vector>

#include "engine/input/IInputSource.hpp"
#include "engine/input/InputEvent.hpp"

namespace engine {

// Hands the input events that the window's event pump queued to Input at each poll. The queue is shared,
// so either side may go first.
class SdlInputSource final : public IInputSource {
public:
    using Queue = std::vector<InputEvent>;

    explicit SdlInputSource(std::shared_ptr<Queue> queue) : _queue(std::move(queue)) {}

    void Poll(std::vector<InputEvent>& events) override;

private:
    std::shared_ptr<Queue> _queue;
};

}  // namespace engine
