#pragma once

#include <memory>

#include "engine/canvas/Image.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/Color.hpp"

// An image graphic as the widgets use it: its sprite, its colour and its alpha alone.
class UiImage : public engine::Behaviour {
public:
    // Authored: the graphic it shows, usually on the same object.
    engine::Image* Image = nullptr;

    std::shared_ptr<const engine::Sprite> Sprite() const;
    void Sprite(std::shared_ptr<const engine::Sprite> value);
    engine::Color Color() const;
    void Color(const engine::Color& value);
    float Alpha() const;
    // Replaces only the alpha.
    void Alpha(float value);

    // The colour property, so that colour tweens can take the image itself.
    engine::Color color() const { return Color(); }
    void color(const engine::Color& value) { Color(value); }

protected:
    void Awake() override;
};
