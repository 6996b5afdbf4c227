/*
 * Builds a fixed scene and offers the helpers to check a rendered frame of it. Build places a
 * camera, a green mesh and a scaled canvas with three elements, taking colors and positions from
 * the constants in DemoScene, so a test can sample at those same constants. PixelAt then reads a
 * screenshot at a screen point, and Near compares what it finds with the expected color.
 */
#include "DemoScene.hpp"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasScaler.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
// Puts both anchors on one point, so `position` is an offset from that point of the parent. The
// red image centered at (120, 890), anchored to the top-left corner, gets (120, 890 - 960) = (120,
// -70).
RectTransform& Element(World& world, GameObject& parent, const char* name, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size) {
    GameObject& object = world.CreateObject(name, &parent);
    RectTransform& rect = RectTransform::Ensure(object);
    rect.anchorMin(anchor);
    rect.anchorMax(anchor);
    rect.anchoredPosition(position);
    rect.sizeDelta(size);
    return rect;
}
}  // namespace

Camera& DemoScene::Build(World& world) {
    GameObject& cameraObject = world.CreateObject("Camera");
    cameraObject.transform().position({0.0f, 0.0f, -10.0f});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize(5.0f);
    camera.backgroundColor(kBackground);

    GameObject& meshObject = world.CreateObject("Mesh");
    auto mesh = std::make_shared<Mesh>("DemoMesh");
    mesh->vertices({{-2.0f, -4.0f, 0.0f}, {2.0f, -4.0f, 0.0f}, {-2.0f, -2.0f, 0.0f}, {2.0f, -2.0f, 0.0f}});
    // The triangles share the edge between vertices 1 and 2 and wind the same way; reversing one
    // would make it face the other way.
    mesh->triangles({0, 2, 1, 1, 2, 3});
    mesh->colors({kGreen, kGreen, kGreen, kGreen});
    meshObject.AddComponent<MeshFilter>().mesh(mesh);
    meshObject.AddComponent<MeshRenderer>();

    GameObject& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.referenceResolution(kReference);
    scaler.matchWidthOrHeight(0.5f);

    // Anchored to the top-left corner.
    Element(world, canvasObject, "Red", {0.0f, 1.0f}, {kRedCenter.x, kRedCenter.y - kReference.y},
            {200.0f, 100.0f})
        .gameObject()
        .AddComponent<Image>()
        .color(kRed);

    // The anchor is the middle of the canvas, so half the reference size is taken off: (270, 580)
    // becomes (0, 100).
    auto& panel =
        Element(world, canvasObject, "Panel", {0.5f, 0.5f}, kPanelCenter - kReference * 0.5f, kPanelSize)
            .gameObject()
            .AddComponent<Image>();
    // A 96-unit square with 32-unit corners leaves a 32-unit middle that slicing can stretch to
    // the panel's size.
    panel.sprite(Sprites::RoundedRectangle({96.0f, 96.0f}, kPanelRadius));
    panel.type(SpriteDrawMode::Sliced);
    panel.color(kYellow);

    auto& label = Element(world, canvasObject, "Label", {0.5f, 0.5f}, kLabelCenter - kReference * 0.5f,
                          {200.0f, 100.0f})
                      .gameObject()
                      .AddComponent<Label>();
    // A full block gives a solid area of the label's color at its center, where an ordinary letter
    // could leave a gap.
    label.text("\u2588");
    label.fontSize(64.0f);
    label.alignment(TextAnchor::MiddleCenter);
    label.color(kBlue);
    return camera;
}

Color32 DemoScene::PixelAt(const Bitmap& frame, glm::vec2 screenPoint) {
    const int column = static_cast<int>(std::floor(screenPoint.x));
    // Screen points count up from the bottom, bitmap rows down from the top. In a frame 960 high,
    // y = 890 reads row 960 - 1 - 890 = 69. A y equal to the height would give row -1, so points
    // must lie inside the frame.
    const int row = frame.height() - 1 - static_cast<int>(std::floor(screenPoint.y));
    return frame.Pixel(column, row);
}

// Compares red, green and blue separately and ignores alpha. With the default tolerance, a wanted
// 255 accepts 245 and above.
bool DemoScene::Near(Color32 actual, const Color& expected, int tolerance) {
    const Color32 wanted = Color32::From(expected);
    return std::abs(actual.r - wanted.r) <= tolerance && std::abs(actual.g - wanted.g) <= tolerance &&
           std::abs(actual.b - wanted.b) <= tolerance;
}

}  // namespace engine
