#pragma once

#include "engine/scene/Behaviour.hpp"
#include "shell/assets/IPoolable.hpp"

// A behaviour whose object is hidden while it sits in a pool.
class PoolableBehaviour : public engine::Behaviour, public IPoolable {
public:
    void OnPush() override { gameObject().SetActive(false); }
    void OnPull() override { gameObject().SetActive(true); }
};
