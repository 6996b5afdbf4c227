#pragma once

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Rect.hpp"
#include "model/app/AppListeners.hpp"

class Contexts;

// The base of the safe-area adapters: applies the current insets when it starts and again on every
// SafeArea event.
class AbstractSafeArea : public engine::Behaviour, public IAnySafeAreaListener {
public:
    explicit AbstractSafeArea(Contexts& contexts) : _contexts(&contexts) {}

    void OnAnySafeArea(AppEntity* entity, int32_t top, int32_t bottom, int32_t left,
                       int32_t right) override = 0;

    // The safe area in screen pixels from its insets.
    engine::Rect CalculateSafeAreaRect(int top, int bottom, int left, int right) const;

protected:
    void Start() override;
    void OnDestroy() override;

    Contexts* _contexts;

private:
    AppEntity* _listener = nullptr;
};
