#pragma once

#include <glm/vec2.hpp>

#include "engine/canvas/IPointerClickHandler.hpp"
#include "engine/canvas/IPointerDownHandler.hpp"
#include "engine/canvas/IPointerExitHandler.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "ui/buttons/ClickDelegate.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiWidget.hpp"

class Contexts;

// The on/off switch: a knob that slides between two places over a themed track. A flip with animation
// also plays the button sound and asks for the haptic selection tick.
class UiSwitch : public UiWidget,
                 public engine::IPointerClickHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerExitHandler {
public:
    explicit UiSwitch(Contexts& contexts) : _contexts(contexts) {}

    using ToggleCallback = ClickDelegate<UiSwitch>::Callback;

    UiImage* Outer = nullptr;
    UiImage* Inner = nullptr;
    UiImage* Knob = nullptr;
    // Seconds; a short slide reads as a flip rather than a move.
    float ToggleDuration = 0.15f;
    glm::vec2 ToggleOnPosition{0.0f};
    glm::vec2 ToggleOffPosition{0.0f};

    bool IsToggled() const { return _isToggled; }
    // Calls the toggle listeners every time, changed or not, animated or not.
    void SetIsToggled(bool isToggled, bool animated);
    void AddToggleListener(const void* owner, ToggleCallback callback) {
        _onToggle.Add(owner, std::move(callback));
    }
    void RemoveToggleListener(const void* owner) { _onToggle.Remove(owner); }
    void RemoveAllToggleListeners() { _onToggle.Clear(); }

    void UpdateState() override;
    void UpdateInnerColor(const engine::Color& color);

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    Contexts& _contexts;
    bool _isToggled = true;
    ClickDelegate<UiSwitch> _onToggle;
    bool _isPointerDown = false;
    bool _isAnimated = false;
    engine::TweenHandle _tween;
    engine::TweenHandle _innerTween;
};
