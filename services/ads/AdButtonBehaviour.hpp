#pragma once

#include <functional>
#include <string>

#include "engine/ecs/EntityRef.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "model/app/AppEntity.hpp"
#include "model/app/AppListeners.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/ads/AdService.hpp"
#include "ui/buttons/ClickDelegate.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiImage.hpp"

// What AdButton and AdImageButton share: a press asks AdService for the asset's ad first and runs the
// button's own callbacks only after it, on a rewarded video only when the reward was earned. The
// button follows whether a rewarded video is ready, and its ad marker whether ads are disabled.
template <class TButton>
class AdButtonBehaviour : public engine::Behaviour,
                          public IAnyRewardedVideoAvailableListener,
                          public IAnyRewardedVideoAvailableRemovedListener,
                          public IAnyAdsDisabledListener,
                          public IAnyAdsDisabledRemovedListener {
public:
    enum class AdType { Rewarded = 0, Interstitial = 1 };
    using Callback = std::function<void()>;

    explicit AdButtonBehaviour(Contexts& contexts) : _contexts(contexts) {}

    AdType adType = AdType::Rewarded;
    std::string adTrigger;
    UiImage* adIcon = nullptr;
    TButton* button = nullptr;

    // Callbacks run in the order added; each is keyed by its owner, who takes it out again.
    void AddClickListener(const void* owner, Callback callback) {
        _onClick.Add(owner, [callback = std::move(callback)](AdButtonBehaviour&) { callback(); });
    }
    void RemoveClickListener(const void* owner) { _onClick.Remove(owner); }
    void RemoveAllClickListeners() { _onClick.Clear(); }
    // Runs the callbacks without an ad.
    void InvokeClicked() { _onClick.Invoke(*this); }

    bool IsEnabled() const {
        UiElement* element = button != nullptr ? button->uiElement() : nullptr;
        return element != nullptr && element->IsEnabled();
    }
    void IsEnabled(bool value) {
        if (UiElement* element = button != nullptr ? button->uiElement() : nullptr) {
            element->IsEnabled(value);
        }
    }
    bool IsInteractable() const { return button != nullptr && button->IsInteractable; }
    void IsInteractable(bool value) {
        if (button != nullptr) {
            button->IsInteractable = value;
        }
    }

    void OnAnyRewardedVideoAvailable(AppEntity*) override { IsInteractable(true); }
    void OnAnyRewardedVideoAvailableRemoved(AppEntity*) override {
        IsInteractable(adType != AdType::Rewarded);
    }
    void OnAnyAdsDisabled(AppEntity*) override { SetIconActive(false); }
    void OnAnyAdsDisabledRemoved(AppEntity*) override { SetIconActive(true); }

protected:
    void Awake() override {
        AppEntity* listener = _contexts.app().CreateEntity();
        listener->AddAnyRewardedVideoAvailableListener(this);
        listener->AddAnyRewardedVideoAvailableRemovedListener(this);
        listener->AddAnyAdsDisabledListener(this);
        listener->AddAnyAdsDisabledRemovedListener(this);
        _listener = engine::EntityRef<AppEntity>(listener);
        // Only changes are announced: a video loaded before this view was built would otherwise leave
        // a rewarded button dead until the next load, and a spent one would leave it live.
        if (_contexts.app().isRewardedVideoAvailable()) {
            OnAnyRewardedVideoAvailable(nullptr);
        } else {
            OnAnyRewardedVideoAvailableRemoved(nullptr);
        }
        if (button != nullptr) {
            button->AddClickListener(this, [this](TButton&) { OnPressed(); });
        }
    }

    void OnDestroy() override {
        if (AppEntity* listener = _listener.get()) {
            listener->Destroy();
        }
        _listener = {};
        // The button's own callbacks stay; only what reached the button goes.
        if (button != nullptr) {
            button->RemoveAllClickListeners();
        }
    }

private:
    void SetIconActive(bool active) {
        if (adIcon != nullptr) {
            adIcon->gameObject().SetActive(active);
        }
    }

    void OnPressed() {
        AdService& service = *AdService::Instance;
        // The callbacks may destroy this view (closing the screen it is on); they hold no reference to it.
        engine::ObjectRef<engine::Behaviour> self(*this);
        const auto run = [this, self] {
            if (self.alive()) {
                InvokeClicked();
            }
        };
        if (adType == AdType::Interstitial) {
            service.ShowInterstitial(adTrigger, run);
        } else {
            // A failure has already told the player (the ad service opens its no-ads popup).
            service.ShowRewardedVideo(
                adTrigger,
                [run](bool success) {
                    if (success) {
                        run();
                    }
                },
                [] {});
        }
    }

    Contexts& _contexts;
    engine::EntityRef<AppEntity> _listener;
    ClickDelegate<AdButtonBehaviour> _onClick;
};
