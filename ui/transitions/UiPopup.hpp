#pragma once

#include <functional>
#include <optional>

#include "engine/canvas/CanvasGroup.hpp"
#include "engine/tween/SequenceHandle.hpp"
#include "model/app/GoBackAction.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiWidget.hpp"

class Contexts;
class GameEntity;
class IModalDelegate;
class UiImageButton;

// A popup that fades and scales between 0.8 and 1 of its size. While it is shown the back key closes it
// when its back button is active and is swallowed otherwise; once it is hidden it has no say.
class UiPopup : public UiWidget {
public:
    explicit UiPopup(Contexts& contexts) : _contexts(contexts) {}

    using Callback = std::function<void(UiPopup&)>;

    UiImage* Popup = nullptr;
    UiImageButton* BackButton = nullptr;
    engine::CanvasGroup* FadeGroup = nullptr;
    // False: it opens and closes at once; suspend and resume still animate.
    bool Animate = true;

    void Show(Callback onComplete = {});
    void Hide(Callback onComplete = {});
    void Suspend(Callback onComplete = {});
    void Resume(Callback onComplete = {});
    void KillTweens();
    void AddListeners();
    void RemoveListeners();
    void OnBackButtonClicked(UiImageButton& button);
    void GoBack();
    void BlockGoBack() {}
    bool CanGoBack() const;
    GameEntity* LinkedEntity() const;
    void UpdateState() override;

    engine::SequenceHandle& ShowTween() { return _showTween; }
    const engine::SequenceHandle& HideTween() const { return _hideTween; }
    const engine::SequenceHandle& SuspendTween() const { return _suspendTween; }
    const engine::SequenceHandle& ResumeTween() const { return _resumeTween; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IModalDelegate* Delegate();
    GoBackAction Entry(GoBackKind kind);
    engine::SequenceHandle Transition(float alpha, float scale, float duration,
                                      const engine::Easing& scaleEase, std::function<void()> onComplete);

    Contexts& _contexts;
    IModalDelegate* _delegate = nullptr;
    bool _delegateLookedUp = false;
    engine::SequenceHandle _showTween;
    engine::SequenceHandle _hideTween;
    engine::SequenceHandle _suspendTween;
    engine::SequenceHandle _resumeTween;
    // The entry Show added; Hide takes out exactly this one, even if the back button or the entity
    // changed meanwhile, so that no blocking entry outlives the popup.
    std::optional<GoBackKind> _addedEntry;
};
