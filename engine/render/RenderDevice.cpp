/*
 * Wraps the back end's virtual steps with the work common to every device: resetting and counting
 * statistics, checking indices and keeping the last frame. Callers go from BeginFrame through
 * DrawTriangles to EndFrame, and only checked, whole triangles reach Draw.
 */
#include "engine/render/RenderDevice.hpp"

#include <string>

#include "engine/log/Logger.hpp"

namespace engine {

void RenderDevice::BeginFrame(const Color& clearColor) {
    // Reset here rather than in EndFrame, so a finished frame's counts stay readable until the
    // next begins.
    _stats = {};
    _pictures.BeginFrame();
    Clear(clearColor);
}

void RenderDevice::DrawTriangles(const std::shared_ptr<const Bitmap>& texture,
                                 std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    const auto count = static_cast<int>(vertices.size());
    for (const int index : indices) {
        if (index < 0 || index >= count) {
            Logger::Get("RenderDevice")
                .Error("Dropping triangles with index " + std::to_string(index) + " of " +
                       std::to_string(count) + " vertices");
            return;
        }
    }
    // Leftover indices that form no full triple are cut: 8 indices give 6, counted as 2 triangles.
    const std::size_t whole = indices.size() - indices.size() % 3;
    ++_stats.drawCalls;
    _stats.vertices += count;
    _stats.triangles += static_cast<int>(whole / 3);
    Draw(texture, vertices, indices.first(whole));
}

void RenderDevice::EndFrame() {
    if (_keepLastFrame) {
        _lastFrame = ReadPixels();
    }
    Present();
    ++_framesDrawn;
}

bool RenderDevice::SaveScreenshot(const std::filesystem::path& path) {
    // A failed read in EndFrame leaves _lastFrame null, which also leads to a fresh read here.
    std::shared_ptr<Bitmap> pixels = _lastFrame != nullptr ? _lastFrame : ReadPixels();
    if (pixels == nullptr) {
        Logger::Get("RenderDevice").Error("No frame to save to '" + path.string() + "'");
        return false;
    }
    return pixels->SavePng(path);
}

}  // namespace engine
