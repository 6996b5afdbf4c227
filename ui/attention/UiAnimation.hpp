#pragma once

#include "engine/scene/Behaviour.hpp"

// An animation that runs while its behaviour is enabled. Starting always kills the previous run and
// resets the start state first, so enabling twice never stacks two runs.
class UiAnimation : public engine::Behaviour {
public:
    bool _startOnEnable = true;

    virtual void StartAnimation() = 0;
    virtual void StopAnimation() = 0;

protected:
    void OnEnable() override {
        if (_startOnEnable) {
            StartAnimation();
        }
    }
    void OnDisable() override { StopAnimation(); }
};
