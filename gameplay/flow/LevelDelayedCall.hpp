#pragma once

#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.hpp"

class GameContext;

// A reaction that belongs to the running level and waits out a delay of scaled time. It does nothing
// when it fires after its level was cleaned up (or when there was no level to belong to), and it dies
// unfired with its owner, so it never reaches into state that is gone.
class LevelDelayedCall {
public:
    LevelDelayedCall() = delete;

    static engine::TweenHandle Schedule(GameContext& game, float seconds, std::function<void()> callback,
                                        std::weak_ptr<const void> owner);
};
