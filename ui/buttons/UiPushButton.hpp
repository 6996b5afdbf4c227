#pragma once

#include <string>

#include "engine/canvas/IPointerClickHandler.hpp"
#include "engine/canvas/IPointerDownHandler.hpp"
#include "engine/canvas/IPointerUpHandler.hpp"
#include "model/contexts/Contexts.hpp"
#include "ui/buttons/ClickDelegate.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiWidget.hpp"

// What the three push buttons share: they respond only while interactable, listened to and enabled in
// hierarchy; they show a down, up or disabled look from their style record, play the record's sound when
// pressed and call their listeners with themselves when clicked.
template <class TButton>
class UiPushButton : public UiWidget,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
public:
    using ClickCallback = typename ClickDelegate<TButton>::Callback;

    bool IsInteractable = true;

    void AddClickListener(const void* owner, ClickCallback callback) {
        _onClick.Add(owner, std::move(callback));
    }
    void RemoveClickListener(const void* owner) { _onClick.Remove(owner); }
    void RemoveAllClickListeners() { _onClick.Clear(); }

    bool RespondsToInteraction() const {
        return IsInteractable && !_onClick.empty() && IsEnabledInHierarchy();
    }

    virtual void UpdateButtonDown() = 0;
    virtual void UpdateButtonUp() = 0;
    virtual void UpdateButtonDisabled() = 0;

    void UpdateState() override {
        if (HasRecord() && IsThemeable()) {
            if (IsEnabledInHierarchy()) {
                UpdateButtonUp();
            } else {
                UpdateButtonDisabled();
            }
        }
        AfterUpdateState();
    }

    void OnPointerDown(engine::PointerEventData&) override {
        if (!RespondsToInteraction()) {
            return;
        }
        if (HasRecord() && IsThemeable()) {
            UpdateButtonDown();
        }
        // A record comes from the element's theme, so there is an element to take the contexts from.
        if (HasRecord()) {
            UiAssets::PlaySound(uiElement()->contexts(), Sound());
        }
    }

    void OnPointerUp(engine::PointerEventData&) override {
        if (RespondsToInteraction() && HasRecord() && IsThemeable()) {
            UpdateButtonUp();
        }
    }

    void OnPointerClick(engine::PointerEventData&) override {
        if (!RespondsToInteraction()) {
            return;
        }
        if (HasRecord()) {
            const float pitch = ClickPitch();
            if (pitch != 0.0f) {
                UiAssets::PlaySound(uiElement()->contexts(), Sound(), pitch);
            }
        }
        _onClick.Invoke(static_cast<TButton&>(*this));
    }

protected:
    // The record's sound, and the pitch of the second sound on click (0: none).
    virtual std::string Sound() const = 0;
    virtual float ClickPitch() const { return 0.0f; }
    virtual void AfterUpdateState() {}

    // The current theme the record comes from: read whether or not the look is themed, because the
    // sounds play either way.
    const IThemeConfig* RecordTheme() const {
        UiElement* element = uiElement();
        return element != nullptr ? element->Theme() : nullptr;
    }
    bool HasRecord() const { return RecordTheme() != nullptr; }
    bool IsThemeable() const { return uiElement() != nullptr && uiElement()->IsThemeable; }

private:
    ClickDelegate<TButton> _onClick;
};
