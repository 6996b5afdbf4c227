#pragma once

#include "engine/scene/Behaviour.hpp"
#include "model/app/AppListeners.hpp"

class Contexts;

// The spacer that keeps room for the banner ad: hidden while ads are disabled, as high as the banner
// once the safe area is known.
class UiBanner : public engine::Behaviour,
                 public IAnyAdsDisabledListener,
                 public IAnyAdsDisabledRemovedListener,
                 public IAnySafeAreaListener {
public:
    explicit UiBanner(Contexts& contexts) : _contexts(contexts) {}

    // Pixels.
    int Height = 150;

    void OnAnyAdsDisabled(AppEntity* entity) override;
    void OnAnyAdsDisabledRemoved(AppEntity* entity) override;
    void OnAnySafeArea(AppEntity* entity, int32_t top, int32_t bottom, int32_t left, int32_t right) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Contexts& _contexts;
    AppEntity* _listener = nullptr;
};
