#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Color32.hpp"
#include "engine/render/PixelRect.hpp"

namespace engine {

// An RGBA image in memory, rows from the top, as image files store them. Sprites, glyph pages and
// screenshots are bitmaps; a render device uploads a bitmap the first time it is drawn and again whenever
// its version changes, so code that edits pixels after the first draw calls Touch(). Versions are unique
// over the whole run, so a version names one bitmap's pixels as they are (a copy keeps them, and its
// version, until it changes).
// A painted bitmap knows its size from the start but runs its painter only when something first reads or
// writes its pixels: a picture that a run never shows (every picture of a headless run, whose device never
// uploads) costs neither the time to paint it nor its memory.
class Bitmap {
public:
    // Draws into a bitmap of the promised size, cleared to transparent black.
    using Painter = std::function<void(Bitmap&)>;

    Bitmap(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    // A bitmap that the painter paints on first use.
    static std::shared_ptr<Bitmap> Painted(int width, int height, Painter painter);

    // nullptr, with a log line, when the file is missing or not a readable image.
    static std::shared_ptr<Bitmap> LoadPng(const std::filesystem::path& path);
    // False, with a log line, when the file cannot be written.
    bool SavePng(const std::filesystem::path& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    // Out-of-range reads answer transparent black; out-of-range writes are ignored.
    Color32 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    void Fill(Color32 color);
    const std::vector<Color32>& pixels() const {
        Paint();
        return _pixels;
    }
    std::vector<Color32>& pixels() {
        Paint();
        return _pixels;
    }

    // False while a painted bitmap waits for its first use.
    bool painted() const { return _painter == nullptr; }
    // Runs the painter now, if it has not run.
    void Paint() const {
        if (_painter != nullptr) {
            RunPainter();
        }
    }
    // Paints waiting bitmaps, oldest first, until the budget is spent (at least one when any waits), so that
    // a program can paint ahead of first use in spare time. Answers how many still wait.
    static std::size_t PaintWaiting(std::chrono::duration<double> budget);
    static std::size_t waitingCount();

    std::uint64_t version() const { return _version; }
    void Touch();
    // Only these pixels changed since the version before: a device that holds that version uploads just
    // them. Clamped to the bitmap.
    void Touch(const PixelRect& changed);
    // The version before the latest Touch, and what that Touch changed (nothing: all of it).
    std::uint64_t previousVersion() const { return _previousVersion; }
    const std::optional<PixelRect>& lastChange() const { return _lastChange; }

    // Every pixel fully covers what lies below: drawn without blending, which the software renderer does as
    // a plain copy, several times faster.
    bool opaque() const { return _opaque; }
    void opaque(bool value) { _opaque = value; }

private:
    void RunPainter() const;

    int _width;
    int _height;
    // Empty until a painted bitmap is painted.
    mutable std::vector<Color32> _pixels;
    mutable Painter _painter;
    std::uint64_t _version;
    std::uint64_t _previousVersion = 0;
    std::optional<PixelRect> _lastChange;
    bool _opaque = false;
};

}  // namespace engine
