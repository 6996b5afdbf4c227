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
std::vector<Camera*> CamerasInOrder(World& world) {
    std::vector<Camera*> cameras = world.FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->isActiveAndEnabled(); });
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

bool UnderScreenSpaceRoot(const GameObject& object) {
    for (const GameObject* current = &object; current != nullptr; current = current->parent()) {
        for (std::size_t i = 0; i < current->componentCount(); ++i) {
            if (dynamic_cast<const IScreenSpaceRoot*>(&current->component(i)) != nullptr) {
                return true;
            }
        }
    }
    return false;
}

glm::vec2 OutputScale(const World& world, const RenderDevice& device) {
    const glm::ivec2 output = device.outputSize();
    const Screen& screen = world.screen();
    return {static_cast<float>(output.x) / static_cast<float>(screen.width()),
            static_cast<float>(output.y) / static_cast<float>(screen.height())};
}
}  // namespace

void SceneRenderer::AddOverlay(IRenderOverlay& overlay) {
    if (std::find(_overlays.begin(), _overlays.end(), &overlay) == _overlays.end()) {
        _overlays.push_back(&overlay);
    }
}

void SceneRenderer::RemoveOverlay(IRenderOverlay& overlay) {
    std::erase(_overlays, &overlay);
}

void SceneRenderer::Render(World& world) {
    const std::vector<Camera*> cameras = CamerasInOrder(world);
    _device.BeginFrame(cameras.empty() ? Color::Black() : cameras.front()->backgroundColor());
    {
        DrawBatcher batcher(_device);
        batcher.outputScale(OutputScale(world, _device));
        DrawCameras(world, batcher);
        for (IRenderOverlay* overlay : _overlays) {
            batcher.SetClip(std::nullopt);
            overlay->DrawOverlay(world, batcher);
        }
        batcher.Flush();
    }
    _device.EndFrame();
}

void SceneRenderer::DrawCameras(World& world, DrawBatcher& batcher) {
    _renderersDrawn = 0;
    std::vector<Renderer*> renderers = world.FindObjectsOfType<Renderer>();
    std::erase_if(renderers, [](const Renderer* renderer) {
        return !renderer->isActiveAndEnabled() || UnderScreenSpaceRoot(renderer->gameObject());
    });
    struct Entry {
        Renderer* renderer;
        float depth;
    };
    std::vector<Entry> visible;
    const auto screenWidth = static_cast<float>(world.screen().width());
    const auto screenHeight = static_cast<float>(world.screen().height());
    for (const Camera* camera : CamerasInOrder(world)) {
        const Rect pixels = camera->pixelRect();
        const glm::mat4 worldToCamera = camera->worldToCameraMatrix();
        // Normalized device coordinates onto the camera's pixel rectangle.
        glm::mat4 viewport = glm::translate(glm::mat4(1.0f), glm::vec3(pixels.center(), 0.0f));
        viewport = glm::scale(viewport, glm::vec3(pixels.width * 0.5f, pixels.height * 0.5f, 1.0f));
        const glm::mat4 worldToScreen = viewport * camera->projectionMatrix() * worldToCamera;

        visible.clear();
        const int mask = camera->cullingMask();
        for (Renderer* renderer : renderers) {
            if ((mask & (1 << renderer->gameObject().layer())) == 0) {
                continue;
            }
            visible.push_back({renderer, (worldToCamera * glm::vec4(renderer->sortingPoint(), 1.0f)).z});
        }
        std::sort(visible.begin(), visible.end(), [](const Entry& a, const Entry& b) {
            if (a.renderer->sortingLayer() != b.renderer->sortingLayer()) {
                return a.renderer->sortingLayer() < b.renderer->sortingLayer();
            }
            if (a.renderer->sortingOrder() != b.renderer->sortingOrder()) {
                return a.renderer->sortingOrder() < b.renderer->sortingOrder();
            }
            if (a.depth != b.depth) {
                return a.depth > b.depth;
            }
            return a.renderer->creationIndex() < b.renderer->creationIndex();
        });

        const bool fullScreen = pixels.x <= 0.0f && pixels.y <= 0.0f && pixels.xMax() >= screenWidth &&
                                pixels.yMax() >= screenHeight;
        batcher.SetClip(fullScreen ? std::nullopt : std::optional<Rect>(pixels));
        RenderContext context{batcher, worldToScreen, worldToCamera, camera, 1.0f};
        for (const Entry& entry : visible) {
            entry.renderer->Draw(context);
            ++_renderersDrawn;
        }
    }
    batcher.SetClip(std::nullopt);
}

}  // namespace engine
