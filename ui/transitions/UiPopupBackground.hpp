#pragma once

#include <vector>

#include "engine/tween/TweenHandle.hpp"
#include "model/app/AppListeners.hpp"
#include "ui/elements/UiBackground.hpp"
#include "ui/elements/UiWidget.hpp"

class Contexts;

// The one dimmer behind the top popup: it follows the popup stack, fading in behind the first popup
// and out once the last one has gone. It shares its parent with the popups.
class UiPopupBackground : public UiWidget, public IAnyModalStackListener {
public:
    explicit UiPopupBackground(Contexts& contexts) : _contexts(contexts) {}

    UiBackground* Background = nullptr;

    void OnAnyModalStack(AppEntity* entity, const ModalCategory& category,
                         const std::vector<GameEntity*>& list) override;
    void Show(GameEntity* top);
    void Hide();
    void UpdateState() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float Duration();

    Contexts& _contexts;
    AppEntity* _listener = nullptr;
    bool _isShowing = false;
    engine::TweenHandle _tween;
};
