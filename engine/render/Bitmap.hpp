#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Color32.hpp"

namespace engine {

// An RGBA image in memory, rows from the top, as image files store them. Sprites, glyph pages and
// screenshots are bitmaps; a render device uploads a bitmap the first time it is drawn and again whenever
// its version changes, so code that edits pixels after the first draw calls Touch().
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
    void Touch() { ++_version; }

    // Every pixel fully covers what lies below: drawn without blending, which the software renderer does as
    // a plain copy, several times faster.
    bool opaque() const { return _opaque; }
    void opaque(bool value) { _opaque = value; }

private:
    int _width;
    int _height;
    std::vector<Color32> _pixels;
    std::uint64_t _version = 1;
    bool _opaque = false;
};

}  // namespace engine
