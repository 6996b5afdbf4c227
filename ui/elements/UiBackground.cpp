/*
 * Draws a themed image behind a view and stretches it over the safe-area insets. While enabled it
 * owns a listener entity in the app context that reports inset changes, and OnAnySafeArea turns
 * them into an offset and a size. The look comes separately, from the theme record of its Style.
 * The accessors forward to Image and tolerate its absence.
 */
#include "ui/elements/UiBackground.hpp"

#include "engine/canvas/RectTransform.hpp"
#include "model/contexts/Contexts.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/safearea/SafeAreaUtil.hpp"
#include "ui/theme/ThemeStyles.hpp"

std::shared_ptr<const engine::Sprite> UiBackground::Sprite() const {
    return Image != nullptr ? Image->Sprite() : nullptr;
}
void UiBackground::Sprite(std::shared_ptr<const engine::Sprite> value) {
    if (Image != nullptr) {
        Image->Sprite(std::move(value));
    }
}
// Without an image this reads as white, and Alpha() takes its value from the same fallback.
engine::Color UiBackground::Color() const {
    return Image != nullptr ? Image->Color() : engine::Color::White();
}
void UiBackground::Color(const engine::Color& value) {
    if (Image != nullptr) {
        Image->Color(value);
    }
}
float UiBackground::Alpha() const {
    return Color().a;
}
void UiBackground::Alpha(float value) {
    if (Image != nullptr) {
        Image->Alpha(value);
    }
}

const UiBackgroundStyleContent* UiBackground::GetStyleContent(UiBackgroundStyle style) const {
    UiElement* element = uiElement();
    const IThemeConfig* theme = element != nullptr ? element->Theme() : nullptr;
    return theme != nullptr ? &ThemeStyles::GetStyleContent(*theme, style) : nullptr;
}

void UiBackground::UpdateState() {
    if (ThemeToApply() == nullptr) {
        return;
    }
    const UiBackgroundStyleContent* record = GetStyleContent(Style);
    Sprite(UiAssets::Sprite(record->Sprite));
    Color(record->Color);
}

// The height grows by both insets and the centre moves by half their difference. With top 100 and
// bottom 60 that is 160 more height and a shift of 20 before conversion, so a stretched, centred
// rect gains 80 + 20 above and 80 - 20 below. The extra 1 is added after the conversion.
void UiBackground::OnAnySafeArea(AppEntity*, int32_t top, int32_t bottom, int32_t, int32_t) {
    auto& rect = engine::RectTransform::Ensure(gameObject());
    const AppContext& app = _contexts.app();
    rect.anchoredPosition(
        {0.0f, static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(app, (top - bottom) / 2))});
    rect.sizeDelta({0.0f, static_cast<float>(SafeAreaUtil::CalculatePhysicalHeight(app, top + bottom) + 1)});
}

void UiBackground::OnEnable() {
    AppContext& app = _contexts.app();
    _listener = app.CreateEntity();
    _listener->AddAnySafeAreaListener(this);
    // The new listener hears of later changes, so insets that are already known are applied by
    // hand here.
    if (app.hasSafeArea()) {
        const auto& s = app.safeArea();
        OnAnySafeArea(app.safeAreaEntity(), s.Top, s.Bottom, s.Left, s.Right);
    }
    UpdateState();
}

void UiBackground::OnDisable() {
    DropListener();
}

void UiBackground::OnDestroy() {
    DropListener();
}

// Runs from both OnDisable and OnDestroy; clearing the pointer makes the second call do nothing.
// An entity that is no longer enabled is not destroyed again.
void UiBackground::DropListener() {
    if (_listener != nullptr && _listener->isEnabled()) {
        _listener->Destroy();
    }
    _listener = nullptr;
}
