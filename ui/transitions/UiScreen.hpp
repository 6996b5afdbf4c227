#pragma once

#include <functional>
#include <optional>

#include "engine/tween/SequenceHandle.hpp"
#include "model/app/GoBackAction.hpp"
#include "model/game/GameTypes.hpp"
#include "ui/elements/UiWidget.hpp"

class Contexts;
class GameEntity;
class IModalDelegate;
class UiImageButton;

// A full-screen view that slides horizontally by its anchors: in from the right, out to the right,
// aside to the left while a newer screen covers it, back from the left; the swipe-back gesture drags
// it by hand. Its listeners are attached only while it is on top and at rest.
class UiScreen : public UiWidget {
public:
    explicit UiScreen(Contexts& contexts) : _contexts(contexts) {}

    using Callback = std::function<void(UiScreen&)>;

    UiImageButton* BackButton = nullptr;

    void Show(Callback onComplete = {});
    void Hide(Callback onComplete = {});
    void Suspend(Callback onComplete = {});
    void Resume(Callback onComplete = {});
    void Drag(float x, ModalState state);
    void KillTweens();
    void AddListeners();
    void RemoveListeners();
    void OnBackButtonClicked(UiImageButton& button);
    void GoBack();
    // The back button's own object is active and the linked entity still alive.
    bool CanGoBack() const;
    GameEntity* LinkedEntity() const;
    // A screen has no themed look of its own.
    void UpdateState() override {}

    engine::SequenceHandle& ShowTween() { return _showTween; }
    const engine::SequenceHandle& HideTween() const { return _hideTween; }
    const engine::SequenceHandle& SuspendTween() const { return _suspendTween; }
    const engine::SequenceHandle& ResumeTween() const { return _resumeTween; }
    const engine::SequenceHandle& DragTween() const { return _dragTween; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IModalDelegate* Delegate();
    engine::SequenceHandle Slide(glm::vec2 anchorMin, glm::vec2 anchorMax, std::function<void()> onComplete);
    GoBackAction GoBackEntry() const;

    Contexts& _contexts;
    IModalDelegate* _delegate = nullptr;
    bool _delegateLookedUp = false;
    engine::SequenceHandle _showTween;
    engine::SequenceHandle _hideTween;
    engine::SequenceHandle _suspendTween;
    engine::SequenceHandle _resumeTween;
    engine::SequenceHandle _dragTween;
};
