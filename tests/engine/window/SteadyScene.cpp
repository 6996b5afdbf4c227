/*
 * Builds a busy scene that keeps moving by itself and repeats, for measuring steady frames. Build
 * fills the world once with cameras, a mesh, circling marbles and a canvas of rows; after that the
 * marbles' own updates, endless tweens and the sweeping pointer keep it changing. Marbles report
 * trigger contacts into one process-wide counter that the caller resets. The tweens are not ended
 * here, so whoever calls Build has to kill them before destroying the world.
 */
#include "SteadyScene.hpp"

#include <cmath>
#include <memory>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/CanvasGroup.hpp"
#include "engine/canvas/CanvasScaler.hpp"
#include "engine/canvas/GraphicRaycaster.hpp"
#include "engine/canvas/IPointerClickHandler.hpp"
#include "engine/canvas/IPointerDownHandler.hpp"
#include "engine/canvas/IPointerEnterHandler.hpp"
#include "engine/canvas/IPointerExitHandler.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectMask.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/canvas/VerticalLayoutGroup.hpp"
#include "engine/input/InputEvent.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/ColorTweens.hpp"
#include "engine/tween/TransformTweens.hpp"

namespace engine {
namespace {

constexpr glm::vec2 kReference{540.0f, 960.0f};

// Spins in Update and drifts around a circle in FixedUpdate, so transforms and contacts change every frame.
class Orbiter : public Behaviour {
public:
    // The phase is the starting angle in radians and the speed is in radians per second.
    Orbiter(float phase, float speed) : _phase(phase), _speed(speed) {}

protected:
    void FixedUpdate() override {
        _phase += _speed * world().time().deltaTime();
        // The position is worked out afresh from the phase, so a marble stays on its circle of
        // radius 2 whatever a collision did to it in between.
        transform().position({2.0f * std::cos(_phase), 2.0f * std::sin(_phase), 0.0f});
    }
    void Update() override { transform().Rotate({0.0f, 0.0f, 1.0f}, 45.0f * world().time().deltaTime()); }
    void LateUpdate() override { _lastX = transform().position().x; }
    void OnTriggerEnter(Collider&) override { ++SteadyScene::contacts(); }

private:
    float _phase;
    float _speed;
    float _lastX = 0.0f;
};

// Answers the pointer as a button would.
class PointerTarget : public Behaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerClickHandler {
public:
    int events = 0;
    void OnPointerEnter(PointerEventData&) override { ++events; }
    void OnPointerExit(PointerEventData&) override { ++events; }
    void OnPointerDown(PointerEventData&) override { ++events; }
    void OnPointerClick(PointerEventData&) override { ++events; }
};

// Makes a child of the parent with a RectTransform of the given size. It returns the transform,
// and callers reach the object through it to add their components.
RectTransform& Element(World& world, GameObject& parent, const char* name, glm::vec2 size) {
    GameObject& object = world.CreateObject(name, &parent);
    RectTransform& rect = RectTransform::Ensure(object);
    rect.sizeDelta(size);
    return rect;
}

}  // namespace

// Returned by reference so that callers can reset it by assignment. Build does not clear it, so it
// carries over from one scene to the next in the same process.
int& SteadyScene::contacts() {
    static int count = 0;
    return count;
}

void SteadyScene::SweepingPointer::Poll(std::vector<InputEvent>& events) {
    ++_frame;
    // Swings x between 20 and 520 and y between 180 and 780, around the middle of a 540 by 960
    // screen. The sweep is wider than the 360 of a row, which lets the pointer enter and leave.
    // The two rates differ, so x repeats after about 126 frames and y after about 203, and the
    // path varies.
    const float x = 270.0f + 250.0f * std::sin(static_cast<float>(_frame) * 0.05f);
    const glm::vec2 at(x, 480.0f + 300.0f * std::cos(static_cast<float>(_frame) * 0.031f));
    events.push_back(InputEvent::PointerMove(at));
    // Presses on frames 30, 60, 90 and so on and lets go three frames later, on 33, 63, 93. A run
    // of 100 frames thus holds at least three presses.
    if (_frame % 30 == 0) {
        events.push_back(InputEvent::PointerDown(at));
    } else if (_frame % 30 == 3) {
        events.push_back(InputEvent::PointerUp(at));
    }
}

void SteadyScene::Build(World& world) {
    PhysicsWorld::Of(world);
    GameObject& cameraObject = world.CreateObject("Camera");
    cameraObject.transform().position({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<Camera>().orthographicSize(5.0f);
    GameObject& overlayCamera = world.CreateObject("OverlayCamera");
    overlayCamera.transform().position({0.0f, 0.0f, -10.0f});
    // Stands where the first camera stands but with a size of 8 and not 5, so the same objects are
    // in view twice at different scales.
    Camera& second = overlayCamera.AddComponent<Camera>();
    second.depth(1.0f);
    second.orthographicSize(8.0f);

    auto mesh = std::make_shared<Mesh>("Quad");
    mesh->vertices({{-1.0f, -1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}});
    // Both triangles share the edge from 1 to 2 and run clockwise with x to the right and y up.
    // Turning round the order of one would make it face the other way.
    mesh->triangles({0, 2, 1, 1, 2, 3});
    GameObject& board = world.CreateObject("Board");
    board.AddComponent<MeshFilter>().mesh(mesh);
    board.AddComponent<MeshRenderer>();

    for (int i = 0; i < 12; ++i) {
        GameObject& marble = world.CreateObject("Marble");
        // The speeds are 1, 2 and 3, whole numbers, so after 2 pi seconds each marble is back at
        // its start; a speed of 1.5 would break kCycleSeconds. The phases put neighbours about
        // 1.03 apart, more than two radii of 0.4, so contacts come from faster marbles catching up
        // with slower ones.
        marble.AddComponent<Orbiter>(0.52f * static_cast<float>(i), 1.0f + static_cast<float>(i % 3));
        marble.AddComponent<SpriteRenderer>().sprite(Sprites::Circle());
        auto& sphere = marble.AddComponent<SphereCollider>();
        sphere.radius(0.4f);
        sphere.isTrigger(i % 2 == 0);
        // Marbles 0, 4 and 8 are the ones that are not kinematic, and being even they are triggers
        // too. The odd marbles are solid and kinematic.
        marble.AddComponent<Rigidbody>().isKinematic(i % 4 != 0);
        TweenScale(marble.transform(), glm::vec3(1.2f), 0.4f).SetLoops(-1, LoopType::Yoyo);
    }

    GameObject& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.referenceResolution(kReference);
    canvasObject.AddComponent<GraphicRaycaster>();

    RectTransform& panel = Element(world, canvasObject, "Panel", {400.0f, 800.0f});
    panel.gameObject().AddComponent<CanvasGroup>().alpha(0.9f);
    panel.gameObject().AddComponent<RectMask>();
    panel.gameObject().AddComponent<Image>().color(Color(0.2f, 0.2f, 0.3f, 1.0f));
    auto& layout = panel.gameObject().AddComponent<VerticalLayoutGroup>();
    // Six rows of 90 and five gaps of 8 come to 580, which fits in the panel's 800.
    layout.spacing(8.0f);
    for (int i = 0; i < 6; ++i) {
        RectTransform& row = Element(world, panel.gameObject(), "Row", {360.0f, 90.0f});
        Image& image = row.gameObject().AddComponent<Image>();
        image.sprite(Sprites::RoundedRectangle({96.0f, 96.0f}, 16.0f));
        // Sliced drawing keeps the rounded corners in shape while the 96 by 96 sprite is stretched
        // to a row of 360 by 90.
        image.type(SpriteDrawMode::Sliced);
        row.gameObject().AddComponent<PointerTarget>();
        TweenColor(image, Color(1.0f, 0.5f, 0.2f, 1.0f), 0.7f).SetLoops(-1, LoopType::Yoyo);
        Label& label =
            Element(world, row.gameObject(), "Text", {300.0f, 60.0f}).gameObject().AddComponent<Label>();
        // Odd rows carry markup and have rich text switched on by the same test on i, so plain and
        // marked-up labels are both laid out.
        label.text(i % 2 == 0 ? "Level 12" : "<b>Coins</b> 340");
        label.richText(i % 2 != 0);
        label.fontSize(32.0f);
    }
}

}  // namespace engine
