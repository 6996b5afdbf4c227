/*
 * Draws a world through its active cameras, lowest depth first, and then the overlays on top.
 * Render makes a whole device frame of this, while DrawCameras runs only the camera pass into a
 * batcher the caller provides. Both must collect the cameras first, because DrawCollectedCameras
 * works from the list left in _cameras. The member lists hold plain pointers into the world and
 * are refilled on each pass.
 */
#include "engine/render/SceneRenderer.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/IScreenSpaceRoot.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
// The walk starts at the object itself, so a renderer placed directly on a root counts as under
// it.
bool UnderScreenSpaceRoot(const GameObject& object, const std::vector<const GameObject*>& roots) {
    for (const GameObject* current = &object; current != nullptr; current = current->parent()) {
        if (std::find(roots.begin(), roots.end(), current) != roots.end()) {
            return true;
        }
    }
    return false;
}

// Output pixels per screen pixel on each axis: an output of 1080 x 1920 for a screen of 540 x 960
// gives (2, 2). The screen's sides must not be zero.
glm::vec2 OutputScale(const World& world, const RenderDevice& device) {
    const glm::ivec2 output = device.outputSize();
    const Screen& screen = world.screen();
    return {static_cast<float>(output.x) / static_cast<float>(screen.width()),
            static_cast<float>(output.y) / static_cast<float>(screen.height())};
}
}  // namespace

// Adding an overlay twice has no effect, and overlays draw in the order they were added. Only the
// address is kept, so an overlay must be removed before it is destroyed.
void SceneRenderer::AddOverlay(IRenderOverlay& overlay) {
    if (std::find(_overlays.begin(), _overlays.end(), &overlay) == _overlays.end()) {
        _overlays.push_back(&overlay);
    }
}

void SceneRenderer::RemoveOverlay(IRenderOverlay& overlay) {
    std::erase(_overlays, &overlay);
}

void SceneRenderer::CollectCameras(World& world) {
    _cameras.clear();
    world.ForEachObjectOfType<Camera>([this](Camera& camera) {
        if (camera.isActiveAndEnabled()) {
            _cameras.push_back(&camera);
        }
    });
    // Ties keep creation order, the order the registry answers in.
    std::sort(_cameras.begin(), _cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth() != b->depth()) {
            return a->depth() < b->depth();
        }
        return a->creationIndex() < b->creationIndex();
    });
}

void SceneRenderer::Render(World& world) {
    CollectCameras(world);
    // The frame is cleared once, with the background of the first camera to draw; later cameras
    // draw over what is there.
    _device.BeginFrame(_cameras.empty() ? Color::Black() : _cameras.front()->backgroundColor());
    _batcher.Begin(OutputScale(world, _device));
    DrawCollectedCameras(world, _batcher);
    for (IRenderOverlay* overlay : _overlays) {
        // Each overlay starts without a clip, whatever the one before it left set.
        _batcher.SetClip(std::nullopt);
        overlay->DrawOverlay(world, _batcher);
    }
    // Triangles still waiting in the batcher have to reach the device before the frame ends.
    _batcher.Flush();
    _device.EndFrame();
}

void SceneRenderer::DrawCameras(World& world, DrawBatcher& batcher) {
    CollectCameras(world);
    DrawCollectedCameras(world, batcher);
}

void SceneRenderer::DrawCollectedCameras(World& world, DrawBatcher& batcher) {
    // Counts draws, not distinct renderers: one seen by two cameras counts twice.
    _renderersDrawn = 0;
    // Any component that makes its object a screen-space root, enabled or not, keeps the renderers
    // below it out of the cameras' view.
    _screenSpaceRoots.clear();
    world.ForEachObjectOfType<IScreenSpaceRoot>(
        [this](IScreenSpaceRoot&, Behaviour& root) { _screenSpaceRoots.push_back(&root.gameObject()); },
        true);
    _renderers.clear();
    // These two tests don't depend on the camera, so they run once here; the layer mask is tested
    // per camera below.
    world.ForEachObjectOfType<Renderer>([this](Renderer& renderer) {
        if (renderer.isActiveAndEnabled() &&
            !UnderScreenSpaceRoot(renderer.gameObject(), _screenSpaceRoots)) {
            _renderers.push_back(&renderer);
        }
    });
    std::vector<VisibleRenderer>& visible = _visible;
    const auto screenWidth = static_cast<float>(world.screen().width());
    const auto screenHeight = static_cast<float>(world.screen().height());
    for (const Camera* camera : _cameras) {
        const Rect pixels = camera->pixelRect();
        const glm::mat4 worldToCamera = camera->worldToCameraMatrix();
        // Normalized device coordinates onto the camera's pixel rectangle.
        glm::mat4 viewport = glm::translate(glm::mat4(1.0f), glm::vec3(pixels.center(), 0.0f));
        // Scaling applies before the translation: for a rectangle at x = 0 and 540 wide, -1 maps
        // to -270 + 270 = 0 and 1 maps to 540.
        viewport = glm::scale(viewport, glm::vec3(pixels.width * 0.5f, pixels.height * 0.5f, 1.0f));
        const glm::mat4 worldToScreen = viewport * camera->projectionMatrix() * worldToCamera;

        visible.clear();
        const int mask = camera->cullingMask();
        for (Renderer* renderer : _renderers) {
            // Each layer is one bit of the mask: a mask of 9 has bits 0 and 3 set and so lets
            // through layers 0 and 3.
            if ((mask & (1 << renderer->gameObject().layer())) == 0) {
                continue;
            }
            // The depth is stored with the entry so that the sort doesn't transform the point
            // again at each comparison.
            visible.push_back({renderer, (worldToCamera * glm::vec4(renderer->sortingPoint(), 1.0f)).z});
        }
        std::sort(visible.begin(), visible.end(), [](const VisibleRenderer& a, const VisibleRenderer& b) {
            return Renderer::DrawsBefore(*a.renderer, a.depth, *b.renderer, b.depth);
        });

        // A camera that covers the whole screen needs no clip; a smaller one is held to its own
        // rectangle.
        const bool fullScreen = pixels.x <= 0.0f && pixels.y <= 0.0f && pixels.xMax() >= screenWidth &&
                                pixels.yMax() >= screenHeight;
        batcher.SetClip(fullScreen ? std::nullopt : std::optional<Rect>(pixels));
        RenderContext context{batcher, worldToScreen, worldToCamera, camera, 1.0f};
        for (const VisibleRenderer& entry : visible) {
            entry.renderer->Draw(context);
            ++_renderersDrawn;
        }
    }
    // Leaves the batcher unclipped for whatever the caller draws next.
    batcher.SetClip(std::nullopt);
}

}  // namespace engine
