/*
 * Flips a two-state switch and brings its knob, sprites and colours in line with the new state.
 * Clicks and drags off the switch go through SetIsToggled, which stores the state, refreshes the
 * look through UpdateState, gives feedback if animated and then calls the listeners. _isAnimated
 * carries the request for a slide into a single refresh.
 */
#include "ui/buttons/UiSwitch.hpp"

#include "engine/canvas/RectTransform.hpp"
#include "engine/canvas/RectTransformTweens.hpp"
#include "engine/tween/ColorTweens.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/theme/IThemeConfig.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiElement.hpp"

void UiSwitch::SetIsToggled(bool isToggled, bool animated) {
    _isToggled = isToggled;
    _isAnimated = animated;
    // Both fields must be set before this call, since UpdateState reads the target from _isToggled
    // and the manner of getting there from _isAnimated.
    UpdateState();
    if (animated) {
        UiElement* element = uiElement();
        if (const IThemeConfig* theme = element != nullptr ? element->Theme() : nullptr) {
            UiAssets::PlaySound(_contexts, theme->Button().Sound);
        }
        // Outside the theme check, so an animated flip asks for the tick even when no theme
        // supplies a sound.
        UiAssets::SelectionFeedback(_contexts);
    }
    // Listeners run last, so one that reads IsToggled or calls SetIsToggled again finds this flip
    // finished.
    _onToggle.Invoke(*this);
}

void UiSwitch::UpdateState() {
    // A refresh during a slide ends it: without animation the knob jumps to its target, with
    // animation a new slide starts from where it stands.
    _tween.Kill();
    if (Knob != nullptr) {
        engine::RectTransform& knob = engine::RectTransform::Ensure(Knob->gameObject());
        const glm::vec2 target = _isToggled ? ToggleOnPosition : ToggleOffPosition;
        if (_isAnimated) {
            _tween = engine::TweenAnchoredPosition(knob, target, ToggleDuration);
        } else {
            knob.anchoredPosition(target);
        }
    }
    if (const IThemeConfig* theme = ThemeToApply()) {
        const auto setSprite = [](UiImage* image, const std::string& sprite) {
            if (image != nullptr) {
                image->Sprite(UiAssets::Sprite(sprite));
            }
        };
        const auto setColor = [](UiImage* image, const engine::Color& color) {
            if (image != nullptr) {
                image->Color(color);
            }
        };
        setSprite(Outer, theme->SwitchOuterSprite());
        setSprite(Inner, theme->SwitchInnerSprite());
        setSprite(Knob, theme->SwitchKnobSprite());
        if (IsEnabledInHierarchy()) {
            setColor(Outer, theme->SwitchOuterColor());
            UpdateInnerColor(_isToggled ? theme->SwitchInnerOnColor() : theme->SwitchInnerOffColor());
            setColor(Knob, theme->SwitchKnobColor());
        } else {
            setColor(Outer, theme->SwitchOuterDisabledColor());
            UpdateInnerColor(_isToggled ? theme->SwitchInnerDisabledOnColor()
                                        : theme->SwitchInnerDisabledOffColor());
            setColor(Knob, theme->SwitchKnobDisabledColor());
        }
    }
    // Cleared after each refresh, so a later one caused by a theme or enabled change places the
    // knob at once instead of sliding it.
    _isAnimated = false;
}

void UiSwitch::UpdateInnerColor(const engine::Color& color) {
    if (Inner == nullptr) {
        return;
    }
    if (!_isAnimated) {
        Inner->Color(color);
        return;
    }
    _innerTween.Kill();
    _innerTween = engine::TweenColor(*Inner, color, ToggleDuration);
}

void UiSwitch::OnPointerDown(engine::PointerEventData&) {
    if (IsEnabledInHierarchy()) {
        _isPointerDown = true;
    }
}

void UiSwitch::OnPointerClick(engine::PointerEventData&) {
    if (IsEnabledInHierarchy()) {
        // Forgetting the press here keeps the pointer's later exit from flipping the switch back.
        _isPointerDown = false;
        SetIsToggled(!_isToggled, true);
    }
}

// Dragging off the switch while pressed counts as a flip; an exit without a recorded press, such
// as plain hovering, does nothing.
void UiSwitch::OnPointerExit(engine::PointerEventData&) {
    if (IsEnabledInHierarchy() && _isPointerDown) {
        _isPointerDown = false;
        SetIsToggled(!_isToggled, true);
    }
}

void UiSwitch::OnDestroy() {
    _tween.Kill();
    _innerTween.Kill();
}
