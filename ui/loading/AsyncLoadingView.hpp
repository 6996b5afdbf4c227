#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/SequenceHandle.hpp"
#include "model/app/AppListeners.hpp"
#include "model/app/GoBackAction.hpp"
#include "shell/views/EntityView.hpp"
#include "ui/elements/IUiElementDelegate.hpp"

class UiBackground;
class UiElement;
class UiImage;

// The loading overlay: a full-screen background in the theme's colours with a spinning two-part
// indicator. It swallows the back key while it is up and closes when AsyncLoading is cleared.
class AsyncLoadingView : public EntityView,
                         public IUiElementDelegate,
                         public IAnyAsyncLoadingRemovedListener {
public:
    // The indicator's fade after the background's, in seconds.
    static constexpr float kIndicatorFadeDuration = 0.5f;

    UiImage* Inner = nullptr;
    UiImage* Outer = nullptr;
    UiBackground* Background = nullptr;
    // Degrees per second around each axis.
    glm::vec3 RotationVector{0.0f};

    void Link(Contexts& contexts, GameEntity* entity) override;
    void OnDestroyed(GameEntity* entity) override;
    void OnAnyAsyncLoadingRemoved(AppEntity* entity) override;

    void OnEnabledChanged(bool) override { ApplyColors(); }
    void OnParentEnabledChanged(bool) override { ApplyColors(); }
    void OnThemeChanged(IThemeConfig*) override { ApplyColors(); }

    const engine::SequenceHandle& FadeInTween() const { return _fadeInTween; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    UiElement* uiElement();
    IThemeConfig* Theme();
    void ApplyColors();
    void ShowAtOnce();
    void FadeIn();
    void SetIndicatorActive(bool active);
    void DropListener();
    GoBackAction BlockingEntry() const;

    engine::SequenceHandle _fadeInTween;
    UiElement* _uiElement = nullptr;
    AppEntity* _listener = nullptr;
};
