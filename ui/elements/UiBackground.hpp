#pragma once

#include "model/app/AppListeners.hpp"
#include "model/theme/UiBackgroundStyle.hpp"
#include "model/theme/UiBackgroundStyleContent.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiWidget.hpp"

class Contexts;

// A full-screen background in the theme's look that reaches past the safe area into both insets.
class UiBackground : public UiWidget, public IAnySafeAreaListener {
public:
    explicit UiBackground(Contexts& contexts) : _contexts(contexts) {}

    UiImage* Image = nullptr;
    UiBackgroundStyle Style = UiBackgroundStyle::Background;

    std::shared_ptr<const engine::Sprite> Sprite() const;
    void Sprite(std::shared_ptr<const engine::Sprite> value);
    engine::Color Color() const;
    void Color(const engine::Color& value);
    float Alpha() const;
    void Alpha(float value);

    // The colour property, so that colour tweens can take the background itself.
    engine::Color color() const { return Color(); }
    void color(const engine::Color& value) { Color(value); }

    // nullptr when no theme is set.
    const UiBackgroundStyleContent* GetStyleContent(UiBackgroundStyle style) const;
    void UpdateState() override;
    void OnAnySafeArea(AppEntity* entity, int32_t top, int32_t bottom, int32_t left, int32_t right) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DropListener();

    Contexts& _contexts;
    AppEntity* _listener = nullptr;
};
