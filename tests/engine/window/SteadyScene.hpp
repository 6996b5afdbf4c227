#pragma once

#include <vector>

#include "engine/input/IInputSource.hpp"

namespace engine {

class World;

// A bit of everything a running level keeps on screen: two cameras, meshes and sprites, marbles with
// colliders and bodies circling so that contacts start and end, looping tweens, a canvas with a layout of
// labels and images under a group and a mask, and handlers under a pointer that sweeps and clicks. The
// steady-frame allocation test and the desktop frame benchmark run it.
class SteadyScene {
public:
    // Every arrangement of the marbles repeats after this many seconds.
    static constexpr double kCycleSeconds = 6.2831853;

    static void Build(World& world);
    // Trigger contacts the marbles reported since the count was last reset.
    static int& contacts();

    // The pointer: sweeps across the screen, pressing and releasing now and then.
    class SweepingPointer final : public IInputSource {
    public:
        void Poll(std::vector<InputEvent>& events) override;

    private:
        int _frame = 0;
    };
};

}  // namespace engine
