#pragma once

#include <cstdint>
#include <filesystem>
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
class Bitmap {
public:
    Bitmap(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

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
    const std::vector<Color32>& pixels() const { return _pixels; }
    std::vector<Color32>& pixels() { return _pixels; }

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
    int _width;
    int _height;
    std::vector<Color32> _pixels;
    std::uint64_t _version;
    std::uint64_t _previousVersion = 0;
    std::optional<PixelRect> _lastChange;
    bool _opaque = false;
};

}  // namespace engine
