/*
 * Reserves layout space for a banner and shows or hides it as ads are switched on and off. Awake
 * hides the placeholder graphic, registers one listener entity for the ads and safe-area events,
 * and sets the first visibility from the app context. The event handlers then keep the visibility
 * and height current until OnDestroy releases the entity.
 */
#include "ui/elements/UiBanner.hpp"

#include "engine/canvas/LayoutElement.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "model/contexts/Contexts.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/safearea/SafeAreaUtil.hpp"

void UiBanner::Awake() {
    // The placeholder picture only shows where the banner goes in the editor.
    if (auto* image = GetComponent<UiImage>(); image != nullptr && image->Image != nullptr) {
        image->Image->enabled(false);
    } else if (auto* graphic = GetComponent<engine::Image>()) {
        graphic->enabled(false);
    }
    AppContext& app = _contexts.app();
    // The listener lives from Awake to OnDestroy rather than from enable to disable: the handlers
    // deactivate this very object, and it must still hear the event that brings it back.
    _listener = app.CreateEntity();
    _listener->AddAnyAdsDisabledListener(this);
    _listener->AddAnyAdsDisabledRemovedListener(this);
    _listener->AddAnySafeAreaListener(this);
    gameObject().SetActive(!app.areAdsDisabled());
}

void UiBanner::OnAnyAdsDisabled(AppEntity*) {
    gameObject().SetActive(false);
}

void UiBanner::OnAnyAdsDisabledRemoved(AppEntity*) {
    gameObject().SetActive(true);
}

// The insets themselves are ignored; the event is the cue to convert Height again.
void UiBanner::OnAnySafeArea(AppEntity*, int32_t, int32_t, int32_t, int32_t) {
    const auto height = static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(_contexts.app(), Height));
    engine::RectTransform::Ensure(gameObject()).sizeDelta({0.0f, height});
    // A parent layout group goes by the preferred height, so it has to match the rect's own size.
    if (auto* layout = GetComponent<engine::LayoutElement>()) {
        layout->preferredHeight(height);
    }
}

void UiBanner::OnDestroy() {
    if (_listener != nullptr && _listener->isEnabled()) {
        _listener->Destroy();
    }
    _listener = nullptr;
}
