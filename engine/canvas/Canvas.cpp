/*
 * Places a root canvas over the screen and lays out the objects below it. UpdateLayout is the
 * entry point: a nested canvas hands the call to its root, which first fits its own transform to
 * the screen and then walks its tree from the top down. The scale factor, the pixels per unit and
 * the size are also answered from the outermost enabled canvas, so nested canvases agree with it.
 * Components are looked up through CanvasNode, which caches them per object.
 */
#include "engine/canvas/Canvas.hpp"

#include <string>

#include "engine/canvas/CanvasNode.hpp"
#include "engine/canvas/CanvasScaler.hpp"
#include "engine/canvas/ContentSizeFitter.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/canvas/VerticalLayoutGroup.hpp"
#include "engine/log/Logger.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
// Top-down: a fitter sizes its element from its content, then its layout group places the children, then
// the element's transform follows; children come after their parent has its final size.
void LayoutTree(GameObject& object) {
    // An inactive object ends the walk here, so nothing below it is fitted, arranged or synced.
    if (!object.activeInHierarchy()) {
        return;
    }
    const CanvasNode& node = CanvasNode::Of(object);
    if (ContentSizeFitter* fitter = node.fitter; fitter != nullptr && fitter->enabled()) {
        fitter->Apply();
    }
    // Read again: a fitter that changed the object's components leaves the node it was given stale.
    if (VerticalLayoutGroup* group = CanvasNode::Of(object).layoutGroup;
        group != nullptr && group->enabled()) {
        group->Arrange();
    }
    if (RectTransform* rect = CanvasNode::Of(object).rect) {
        rect->SyncTransform(false);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        LayoutTree(object.child(i));
    }
}
}  // namespace

void Canvas::Awake() {
    RectTransform::Ensure(gameObject());
    // Elements place themselves relative to their parents as soon as they are set up; placing the root
    // now makes their world positions right before the first layout pass.
    if (isRootCanvas()) {
        PlaceOverScreen();
    }
}

void Canvas::PlaceOverScreen() {
    const Screen& screen = world().screen();
    const float factor = scaleFactor();
    // The canvas origin sits mid-screen in pixels: a 1920x1080 screen gives (960, 540, 0).
    const glm::vec3 center(static_cast<float>(screen.width()) * 0.5f,
                           static_cast<float>(screen.height()) * 0.5f, 0.0f);
    const glm::quat identity(1.0f, 0.0f, 0.0f, 0.0f);
    Transform& placement = transform();
    // Without a parent, local and world values are the same, so the local ones can be compared
    // directly and are written only when they differ.
    if (placement.parent() == nullptr) {
        if (placement.localPosition() != center) {
            placement.localPosition(center);
        }
        if (placement.localRotation() != identity) {
            placement.localRotation(identity);
        }
        if (placement.localScale() != glm::vec3(factor)) {
            placement.localScale(glm::vec3(factor));
        }
    } else {
        // Screen space ignores whatever the canvas hangs under.
        placement.position(center);
        placement.rotation(identity);
        const glm::vec3 parentScale = placement.parent()->lossyScale();
        // Scale has to be set locally, so the parent's is divided out: factor 1.5 under a parent
        // scaled by 2 gives 0.75. The lower bound keeps a parent scale of zero from dividing by
        // zero.
        placement.localScale(glm::vec3(factor) / glm::max(parentScale, glm::vec3(1e-6f)));
    }
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) {
        // This hops once at most: the outermost enabled canvas has no enabled canvas above it, so
        // the call on it takes the root path.
        return rootCanvas().scaleFactor();
    }
    if (const CanvasScaler* scaler = CanvasNode::Of(gameObject()).scaler;
        scaler != nullptr && scaler->enabled()) {
        const Screen& screen = world().screen();
        const float factor =
            scaler->ScaleFor({static_cast<float>(screen.width()), static_cast<float>(screen.height())});
        // A screen of zero size can make the scaler return 0 or NaN. Both fail this test and
        // become 1, which keeps the division in size() finite.
        return factor > 0.0f ? factor : 1.0f;
    }
    return _scaleFactor;
}

void Canvas::scaleFactor(float value) {
    // The negated test also refuses NaN, which a plain value <= 0 would let through.
    if (!(value > 0.0f)) {
        Logger::Get("Canvas").Warn("Scale factor " + std::to_string(value) + " is not positive; keeping " +
                                   std::to_string(_scaleFactor));
        return;
    }
    _scaleFactor = value;
}

float Canvas::referencePixelsPerUnit() const {
    const Canvas& root = rootCanvas();
    if (const CanvasScaler* scaler = CanvasNode::Of(root.gameObject()).scaler;
        scaler != nullptr && scaler->enabled()) {
        return scaler->referencePixelsPerUnit();
    }
    return 100.0f;
}

// A disabled canvas above does not count, so disabling the outer canvas turns an inner one into a
// root.
bool Canvas::isRootCanvas() const {
    for (const GameObject* ancestor = gameObject().parent(); ancestor != nullptr;
         ancestor = ancestor->parent()) {
        if (const Canvas* canvas = CanvasNode::Of(*ancestor).canvas; canvas != nullptr && canvas->enabled()) {
            return false;
        }
    }
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* ancestor = gameObject().parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        if (Canvas* canvas = CanvasNode::Of(*ancestor).canvas; canvas != nullptr && canvas->enabled()) {
            // The walk goes on to the top and overwrites earlier finds, so the outermost enabled
            // canvas wins, not the nearest.
            root = canvas;
        }
    }
    return *root;
}

const Canvas& Canvas::rootCanvas() const {
    return const_cast<Canvas*>(this)->rootCanvas();
}

glm::vec2 Canvas::size() const {
    const Screen& screen = world().screen();
    // At factor 2 a 1920x1080 screen measures 960x540 canvas units.
    return glm::vec2(static_cast<float>(screen.width()), static_cast<float>(screen.height())) / scaleFactor();
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) {
        rootCanvas().UpdateLayout();
        return;
    }
    RectTransform::Ensure(gameObject());
    // The root is placed before the walk because the elements below it are positioned relative to
    // it.
    PlaceOverScreen();
    LayoutTree(gameObject());
}

void Canvas::ForceUpdateCanvases(World& world) {
    world.ForEachObjectOfType<Canvas>([](Canvas& canvas) {
        // Nested canvases are skipped because their root's walk passes through them.
        if (canvas.enabled() && canvas.isRootCanvas()) {
            canvas.UpdateLayout();
        }
    });
}

}  // namespace engine
