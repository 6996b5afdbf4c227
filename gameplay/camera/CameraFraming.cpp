/*
 * Computes where the orthographic camera stands and how much it shows for a level's bounds, then
 * applies it. SetCamera finds the camera, gets the pixels to keep clear from FramingInsets, and
 * passes plain numbers to Frame, which touches no context. Nothing here listens for changes, so a
 * caller must frame again when the bounds, the insets or the screen change.
 */
#include "gameplay/camera/CameraFraming.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Logger.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/Rotation.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/camera/MainCameraView.hpp"
#include "model/contexts/Contexts.hpp"

namespace {

// 2.25 becomes 22.5, rounds to the even 22 and gives 2.2, under the default rounding mode.
float RoundToTenth(float value) {
    return std::nearbyint(value * 10.0f) / 10.0f;
}

// Sizes 1 and 2 become 2.5 while 3 stays 3; zero and negative sizes become 2.5 too, so the framing
// never collapses.
float FramedSize(int size) {
    const auto value = static_cast<float>(size);
    return value >= CameraFraming::MinBoardSize ? value : CameraFraming::SmallBoardSize;
}

}  // namespace

CameraFraming::Placement CameraFraming::Frame(const RectInt& bounds, int pixelHeight, float aspect,
                                              int safeTop, int safeBottom) {
    engine::Logger& log = engine::Logger::Get("CameraFraming");
    // Written as a negated comparison so that NaN is caught as well; aspect is a divisor below.
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) {
        log.Warn("Camera aspect " + std::to_string(aspect) + " is not usable; framing for a square screen");
        aspect = 1.0f;
    }
    const float h = FramedSize(bounds.height);
    const float w = FramedSize(bounds.width);

    // The share of the screen height the safe area leaves; without any height left it is ignored.
    float k = 1.0f;
    // With 1000 pixels and insets of 200 in all, 800 are usable and k is 1.25.
    const int usable = pixelHeight - safeTop - safeBottom;
    if (usable > 0 && pixelHeight > 0) {
        k = static_cast<float>(pixelHeight) / static_cast<float>(usable);
    } else {
        log.Warn("Safe area (top " + std::to_string(safeTop) + ", bottom " + std::to_string(safeBottom) +
                 ") leaves none of " + std::to_string(pixelHeight) + " pixels; framing the whole screen");
    }

    // Height needs room for the insets and width is converted to height by the aspect; the larger
    // demand wins. The zoom step leaves k out, so insets do not shift it. An 8 by 8 board at
    // aspect 1 and k 1.25 has fit 10, t 0.5, factor 0.7 and size 7.
    const float fit = std::max(k * h, w / aspect);
    const float t = std::clamp((std::max(h, w / aspect) - 7.0f) * 0.5f, 0.0f, 1.0f);
    const float factor = 0.8f + (0.6f - 0.8f) * t;
    const float size = fit * factor;

    Placement placement;
    placement.rotation = engine::Rotation::Euler(TiltX, TurnY, 0.0f);
    const glm::vec3 centre(static_cast<float>(bounds.x) + static_cast<float>(bounds.width) / 2.0f,
                           static_cast<float>(bounds.y) + static_cast<float>(bounds.height) / 2.0f, -size);
    // Only x and y are taken from the turned centre; z is set back to -size, since the rotation
    // changes it too. Lowering the camera by 0.2 shows the board slightly higher.
    glm::vec3 p = placement.rotation * centre;
    p.z = -size;
    p.y -= 0.2f;
    placement.position = {RoundToTenth(p.x), RoundToTenth(p.y), RoundToTenth(p.z)};
    placement.orthographicSize = RoundToTenth(size);
    return placement;
}

CameraFraming::Insets CameraFraming::FramingInsets(Contexts& contexts) {
    AppContext& app = contexts.app();
    Insets insets;
    if (app.hasSafeArea()) {
        insets = {app.safeArea().Top, app.safeArea().Bottom};
    }
    // The bars are laid out inside the safe area and their bands are counted from the screen's edges, so
    // a band already holds the inset beside it; adding the two would count the notch twice.
    if (app.hasBarBands()) {
        // A safe inset of 50 and a band of 120 give 120, not 170.
        insets.top = std::max(insets.top, app.barBands().Top);
        insets.bottom = std::max(insets.bottom, app.barBands().Bottom);
    }
    return insets;
}

void CameraFraming::SetCamera(Contexts& contexts, const RectInt& bounds) {
    AppContext& app = contexts.app();
    IMainCameraView* view = app.hasMainCamera() ? app.mainCamera().Value : nullptr;
    engine::Camera* camera = view != nullptr ? view->Cam() : nullptr;
    if (camera == nullptr) {
        engine::Logger::Get("CameraFraming").Warn("No main camera to frame the level with");
        return;
    }
    const Insets insets = FramingInsets(contexts);
    const Placement placement =
        Frame(bounds, camera->pixelHeight(), camera->aspect(), insets.top, insets.bottom);
    engine::Transform& transform = camera->transform();
    transform.position(placement.position);
    transform.localRotation(placement.rotation);
    camera->orthographicSize(placement.orthographicSize);
}
