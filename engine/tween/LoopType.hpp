#pragma once

namespace engine {

// What a looping tween does at the end of each loop.
enum class LoopType {
    Restart,      // jump back to the start
    Yoyo,         // play backwards, then forwards again
    Incremental,  // continue from the end, adding the change once more each loop
};

}  // namespace engine
