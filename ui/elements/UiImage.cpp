/*
 * Forwards sprite and colour to the engine image, and without one ignores writes and reads as
 * white with no sprite.
 */
#include "ui/elements/UiImage.hpp"

#include "model/contexts/ColorExtension.hpp"

void UiImage::Awake() {
    // An authored graphic is kept, even one on another object.
    if (Image == nullptr) {
        Image = GetComponent<engine::Image>();
    }
}

std::shared_ptr<const engine::Sprite> UiImage::Sprite() const {
    return Image != nullptr ? Image->sprite() : nullptr;
}

void UiImage::Sprite(std::shared_ptr<const engine::Sprite> value) {
    if (Image != nullptr) {
        Image->sprite(std::move(value));
    }
}

engine::Color UiImage::Color() const {
    return Image != nullptr ? Image->color() : engine::Color::White();
}

void UiImage::Color(const engine::Color& value) {
    if (Image != nullptr) {
        Image->color(value);
    }
}

float UiImage::Alpha() const {
    return Color().a;
}

void UiImage::Alpha(float value) {
    // Reads the current colour back first, so red, green and blue survive.
    Color(ColorExtension::WithA(Color(), value));
}
