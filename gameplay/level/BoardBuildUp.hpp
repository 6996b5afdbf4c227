#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/MeshRenderer.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/ObjectRef.hpp"

// Brings a level's still pieces onto the screen one sorting order at a time, the lowest first, over the
// frames after the level is built: the order the board's cached picture draws them in, so that each frame
// draws only its new pieces onto the picture instead of the whole board in the frame the level appears.
// Only where frames are shown; elsewhere every piece shows at once (headless runs and the level tool,
// which take pictures of a level as soon as it rests).
class BoardBuildUp : public engine::Behaviour {
public:
    // Whether levels built from now on come in over frames; off until a windowed run turns it on.
    static bool SpreadOverFrames();
    static void SpreadOverFrames(bool value);

protected:
    void Awake() override;
    void Update() override;

private:
    // The pieces still hidden, in the order they come.
    std::vector<engine::ObjectRef<engine::MeshRenderer>> _waiting;
    std::size_t _next = 0;
};
