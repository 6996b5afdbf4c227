/*
 * Reads the loading overlay's look from JSON and registers what is needed to build the view.
 * Register puts two sprites drawn from the look into the shared sprite collection, then a template
 * whose callback assembles the view on a given root. The sprite names link the two steps:
 * CentredPart finds each sprite by name when the callback runs, so they are registered first.
 */
#include "ui/loading/AsyncLoadingTemplate.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/canvas/Image.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/log/Logger.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "shell/json/ConfigError.hpp"
#include "shell/json/ConfigJson.hpp"
#include "ui/elements/UiBackground.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/loading/AsyncLoadingView.hpp"

namespace {

constexpr const char* kName = "AsyncLoading";
constexpr const char* kOuterSprite = "AsyncLoadingOuter";
constexpr const char* kInnerSprite = "AsyncLoadingInner";

UiImage& CentredPart(engine::GameObject& root, const char* name, float size, const char* sprite) {
    engine::GameObject& object = root.CreateChild(name);
    auto& rect = engine::RectTransform::Ensure(object);
    // Both anchors sit on the parent's centre, so sizeDelta is the part's full size rather than an
    // addition to a stretched one. It equals the size the sprite was made in.
    rect.anchorMin({0.5f, 0.5f});
    rect.anchorMax({0.5f, 0.5f});
    rect.sizeDelta({size, size});
    auto& image = object.AddComponent<engine::Image>();
    image.sprite(engine::Sprites::Default().Find(sprite));
    // The indicator stays out of pointer hits, which leaves presses over it to the background.
    image.raycastTarget(false);
    auto& part = object.AddComponent<UiImage>();
    part.Image = &image;
    return part;
}

}  // namespace

AsyncLoadingLook AsyncLoadingLook::Load(const std::filesystem::path& file) {
    AsyncLoadingLook look;
    try {
        const ConfigJson json = ConfigJson::ParseFile(file);
        // Values gather in a second object and are copied only once all have been read, so a
        // broken file never mixes with the defaults. A valid OuterSize of 200 followed by a
        // RotationVector of two numbers still answers 168.
        AsyncLoadingLook read;
        read.OuterSize = json.PositiveFloat("OuterSize");
        read.InnerSize = json.PositiveFloat("InnerSize");
        read.OuterCornerRadius = json.NonNegativeFloat("OuterCornerRadius");
        const std::vector<float> rotation = json.Floats("RotationVector");
        // This check guards the indexing below, which reads elements 0 to 2 without testing the
        // length.
        if (rotation.size() != 3) {
            json.Fail("RotationVector", "needs three angles (x, y, z)");
        }
        read.RotationVector = {rotation[0], rotation[1], rotation[2]};
        look = read;
    } catch (const ConfigError& broken) {
        // Only ConfigError is handled here; any other exception reaches the caller.
        engine::Logger::Get("AsyncLoadingTemplate")
            .Warn(std::string(broken.what()) + "; the loading overlay keeps its built-in look");
    }
    return look;
}

void AsyncLoadingTemplate::Register(engine::World& world, Contexts& contexts, const AsyncLoadingLook& look) {
    engine::Sprites& sprites = engine::Sprites::Default();
    // A corner cannot be rounder than half the side. For a size of 168 the limit is 84: a radius
    // of 40 stays, while 100 becomes 84 and turns the square into a circle.
    const float radius = std::min(look.OuterCornerRadius, look.OuterSize / 2.0f);
    // Drawn whole at its own size: no nine-slice border, so that the corners turn with the square.
    const engine::Sprite::Settings plain;
    sprites.Register(engine::Sprite::FromShape(kOuterSprite, engine::SpriteShape::RoundedRectangle,
                                               {look.OuterSize, look.OuterSize}, radius, plain));
    sprites.Register(engine::Sprite::FromShape(kInnerSprite, engine::SpriteShape::Circle,
                                               {look.InnerSize, look.InnerSize}, 0.0f, plain));
    // The callback outlives this call. It keeps its own copy of the look, but only a reference to
    // the contexts, which must therefore exist for as long as the template can be used.
    world.templates().Register(kName, [&contexts, look](engine::GameObject& root) {
        engine::RectTransform::Stretch(root);
        root.AddComponent<UiElement>(contexts);
        // The background takes every press, so nothing under the overlay reacts while it is up.
        auto& background = root.AddComponent<UiBackground>(contexts);
        // Background, themed image and drawn image all sit on the root itself and are joined by
        // these pointers; only the indicator's parts are child objects.
        background.Image = &root.AddComponent<UiImage>();
        background.Image->Image = &root.AddComponent<engine::Image>();
        background.Style = UiBackgroundStyle::AsyncLoadingBackground;
        auto& view = root.AddComponent<AsyncLoadingView>();
        view.Background = &background;
        view.Outer = &CentredPart(root, "Outer", look.OuterSize, kOuterSprite);
        view.Inner = &CentredPart(root, "Inner", look.InnerSize, kInnerSprite);
        // The spin is handed to the view as a setting; nothing in the template turns the parts.
        view.RotationVector = look.RotationVector;
    });
}
