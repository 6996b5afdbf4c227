#pragma once

#include "engine/scene/Behaviour.hpp"

// The behaviour on a scene's root object; a root that starts hidden deactivates itself when created.
class SceneRootBehaviour : public engine::Behaviour {
public:
    bool StartsHidden = false;

protected:
    void Awake() override;
};
