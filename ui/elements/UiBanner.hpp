#pragma once

#include "engine/scene/Behaviour.hpp"
#include "model/app/AppListeners.hpp"

// The spacer that keeps room for the banner ad: hidden while ads are disabled, as high as the banner
// once the safe area is known.
class UiBanner : public engine::Behaviour,
                 public IAnyAdsDisabledListener,
                 public IAnyAdsDisabledRemovedListener,
                 public IAnySafeAreaListener {
public:
    // Pixels.
    int Height = 150;

    void OnAnyAdsDisabled(AppEntity* entity) override;
    void OnAnyAdsDisabledRemoved(AppEntity* entity) override;
    void OnAnySafeArea(AppEntity* entity, int32_t top, int32_t bottom, int32_t left, int32_t right) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AppEntity* _listener = nullptr;
};
