#include "engine/render/DrawBatcher.hpp"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/PictureCache.hpp"
#include "engine/render/PictureKind.hpp"

namespace engine {

namespace {
// Output pixels closer than this to a whole pixel are taken as lying on it.
constexpr float kSnap = 1.0f / 512.0f;

bool Whole(float value) {
    return std::abs(value - std::round(value)) < kSnap;
}

// Cut down to a whole pixel towards zero, as the software renderer does, unless it lies within a hair of
// the next one (the rounding of a position scaled there and back).
int Cut(float value) {
    return static_cast<int>(value + (value >= 0.0f ? kSnap : -kSnap));
}

// Where the software renderer puts a copy of a rectangle: it cuts its corner and its size, in its own
// origin at the top-left, down to whole pixels. In output pixels from the bottom-left.
PixelRect CopyPixels(glm::vec2 lo, glm::vec2 hi, int height) {
    const int x = Cut(lo.x);
    const int width = Cut(hi.x - lo.x);
    const int top = Cut(static_cast<float>(height) - hi.y);
    const int rows = Cut(hi.y - lo.y);
    return {x, height - top - rows, x + width, height - top};
}

// Bilinear resampling, the way a renderer scales a texture: each output pixel's centre mapped back into the
// source rectangle, its four nearest texels weighed by distance, edges clamped to the rectangle (so that
// neighbours in an atlas never bleed in). Straight alpha, as the renderer blends it.
struct Axis {
    int first;
    int second;
    int weight;  // of the second, out of 256
};

// Texels from..to of an axis of `texels`, mapped onto `pixels` output pixels.
void MapAxis(float from, float to, int texels, int pixels, std::vector<Axis>& axis) {
    const int lowest =
        std::clamp(static_cast<int>(std::floor(std::min(from, to) + kSnap)), 0, std::max(texels - 1, 0));
    const int highest = std::clamp(static_cast<int>(std::ceil(std::max(from, to) - kSnap)) - 1, lowest,
                                   std::max(texels - 1, 0));
    axis.resize(static_cast<std::size_t>(pixels));
    const float step = (to - from) / static_cast<float>(pixels);
    for (int i = 0; i < pixels; ++i) {
        const float centre = from + (static_cast<float>(i) + 0.5f) * step - 0.5f;
        const float floor = std::floor(centre);
        const int weight = static_cast<int>(std::lround((centre - floor) * 256.0f));
        const int first = static_cast<int>(floor);
        axis[static_cast<std::size_t>(i)] = {std::clamp(first, lowest, highest),
                                             std::clamp(first + 1, lowest, highest), weight};
    }
}

void Resample(const Bitmap& source, const std::vector<Axis>& columns, const std::vector<Axis>& rows,
              Bitmap& cell, const PixelRect& rect) {
    const std::vector<Color32>& from = source.pixels();
    std::vector<Color32>& to = cell.pixels();
    const auto width = static_cast<std::size_t>(source.width());
    for (int y = rect.y0; y < rect.y1; ++y) {
        const Axis& row = rows[static_cast<std::size_t>(y - rect.y0)];
        const Color32* top = &from[static_cast<std::size_t>(row.first) * width];
        const Color32* bottom = &from[static_cast<std::size_t>(row.second) * width];
        const int wy = row.weight;
        Color32* out = &to[static_cast<std::size_t>(y) * static_cast<std::size_t>(cell.width())];
        for (int x = rect.x0; x < rect.x1; ++x) {
            const Axis& column = columns[static_cast<std::size_t>(x - rect.x0)];
            const int wx = column.weight;
            const Color32 a = top[column.first];
            const Color32 b = top[column.second];
            const Color32 c = bottom[column.first];
            const Color32 d = bottom[column.second];
            const auto mix = [wx, wy](int p, int q, int r, int s) {
                const int upper = p * (256 - wx) + q * wx;
                const int lower = r * (256 - wx) + s * wx;
                return static_cast<std::uint8_t>((upper * (256 - wy) + lower * wy + 32768) >> 16);
            };
            out[x] = Color32(mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                             mix(a.a, b.a, c.a, d.a));
        }
    }
}

// The resampling tables, reused from quad to quad: drawing allocates nothing once they have grown.
struct Scratch {
    std::vector<Axis> columns;
    std::vector<Axis> rows;
};
thread_local Scratch scratch;
}  // namespace

void DrawBatcher::Begin(glm::vec2 outputScale) {
    Flush();
    _outputHeight = _device.outputSize().y;
    _outputScale = outputScale;
    _clip.reset();
    _clipSent = false;
    _texture.reset();
}

void DrawBatcher::SetClip(const std::optional<Rect>& clip) {
    if (_clipSent && clip == _clip) {
        return;
    }
    // Must come before the device gets the new clip, or triangles gathered under the old one would
    // be cut by it.
    Flush();
    _clip = clip;
    _clipSent = true;
    if (clip) {
        _device.SetClip(Rect(clip->x * _outputScale.x, clip->y * _outputScale.y, clip->width * _outputScale.x,
                             clip->height * _outputScale.y));
    } else {
        _device.SetClip(std::nullopt);
    }
}

void DrawBatcher::Switch(const std::shared_ptr<const Bitmap>& texture) {
    if (texture != _texture) {
        Flush();
        _texture = texture;
    }
    // After Begin the device may still hold an earlier clip, so the first geometry sends the
    // current one, even when that is no clip.
    if (!_clipSent) {
        SetClip(_clip);
    }
}

void DrawBatcher::Add(const std::shared_ptr<const Bitmap>& texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    Switch(texture);
    // Indices are shifted past the vertices already waiting: with 4 in the buffer, 0, 1, 3 become
    // 4, 5, 7.
    const auto base = static_cast<int>(_vertices.size());
    for (Vertex vertex : vertices) {
        vertex.position *= _outputScale;
        _vertices.push_back(vertex);
    }
    for (const int index : indices) {
        _indices.push_back(base + index);
    }
}

void DrawBatcher::PushQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto base = static_cast<int>(_vertices.size());
    for (const Vertex* corner : {&a, &b, &c, &d}) {
        _vertices.push_back(*corner);
    }
    // Split along the b-d diagonal: SDL's software renderer recognises quads in this order as rectangles
    // and blits them, several times faster than filling two triangles.
    for (const int index : {0, 1, 3, 1, 2, 3}) {
        _indices.push_back(base + index);
    }
}

void DrawBatcher::AddQuad(const std::shared_ptr<const Bitmap>& texture, const Vertex& a, const Vertex& b,
                          const Vertex& c, const Vertex& d) {
    Vertex corners[4] = {a, b, c, d};
    for (Vertex& corner : corners) {
        corner.position *= _outputScale;
    }
    if (_device.prefersUnscaledTextures() && AddUnscaled(texture, corners)) {
        return;
    }
    Switch(texture);
    PushQuad(corners[0], corners[1], corners[2], corners[3]);
}

void DrawBatcher::AddPixelRect(const std::shared_ptr<const Bitmap>& texture, const PixelRect& output,
                               glm::vec2 uvTopLeft, glm::vec2 uvBottomRight, Color32 color) {
    if (output.empty() || color.a == 0) {
        return;
    }
    Switch(texture);
    const auto x0 = static_cast<float>(output.x0);
    const auto y0 = static_cast<float>(output.y0);
    const auto x1 = static_cast<float>(output.x1);
    const auto y1 = static_cast<float>(output.y1);
    PushQuad({{x0, y0}, color, {uvTopLeft.x, uvBottomRight.y}}, {{x1, y0}, color, uvBottomRight},
             {{x1, y1}, color, {uvBottomRight.x, uvTopLeft.y}}, {{x0, y1}, color, uvTopLeft});
}

bool DrawBatcher::AddUnscaled(const std::shared_ptr<const Bitmap>& texture, const Vertex (&corners)[4]) {
    glm::vec2 lo = corners[0].position;
    glm::vec2 hi = lo;
    for (const Vertex& corner : corners) {
        if (!(corner.color == corners[0].color)) {
            return false;
        }
        lo = glm::min(lo, corner.position);
        hi = glm::max(hi, corner.position);
    }
    // Square on the output: every corner on its own corner of the bounds.
    const glm::vec2* topLeftUv = nullptr;
    const glm::vec2* bottomRightUv = nullptr;
    const glm::vec2* topRightUv = nullptr;
    const glm::vec2* bottomLeftUv = nullptr;
    for (const Vertex& corner : corners) {
        const bool left = std::abs(corner.position.x - lo.x) < kSnap;
        const bool right = std::abs(corner.position.x - hi.x) < kSnap;
        const bool bottom = std::abs(corner.position.y - lo.y) < kSnap;
        const bool top = std::abs(corner.position.y - hi.y) < kSnap;
        if (left == right || bottom == top) {
            return false;
        }
        (left ? (top ? topLeftUv : bottomLeftUv) : (top ? topRightUv : bottomRightUv)) = &corner.uv;
    }
    if (topLeftUv == nullptr || bottomRightUv == nullptr || topRightUv == nullptr ||
        bottomLeftUv == nullptr || *topRightUv != glm::vec2(bottomRightUv->x, topLeftUv->y) ||
        *bottomLeftUv != glm::vec2(topLeftUv->x, bottomRightUv->y)) {
        // A texture turned on its side, or a quad that is not a rectangle of it.
        return false;
    }
    const PixelRect output = CopyPixels(lo, hi, _outputHeight);
    const Color32 color = corners[0].color;
    if (output.empty() || color.a == 0) {
        return true;
    }
    if (texture == nullptr || (texture->width() == 1 && texture->height() == 1)) {
        // A plain colour: the renderer fills the same whole pixels.
        AddPixelRect(texture, output, glm::vec2(0.0f), glm::vec2(1.0f), color);
        return true;
    }
    const glm::vec2 textureSize(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    const glm::vec2 from = *topLeftUv * textureSize;
    const glm::vec2 to = *bottomRightUv * textureSize;
    const glm::vec2 extent(static_cast<float>(output.x1 - output.x0),
                           static_cast<float>(output.y1 - output.y0));
    if (Whole(from.x) && Whole(from.y) && std::abs(to.x - from.x - extent.x) < kSnap &&
        std::abs(to.y - from.y - extent.y) < kSnap) {
        AddPixelRect(texture, output, glm::round(from) / textureSize,
                     (glm::round(from) + extent) / textureSize, color);
        return true;
    }
    PictureCache::Key key;
    key.source = texture->version();
    key.values = {static_cast<std::int32_t>(PictureKind::Resampled),
                  static_cast<std::int32_t>(std::lround(from.x * 16.0f)),
                  static_cast<std::int32_t>(std::lround(from.y * 16.0f)),
                  static_cast<std::int32_t>(std::lround(to.x * 16.0f)),
                  static_cast<std::int32_t>(std::lround(to.y * 16.0f))};
    const glm::ivec2 size(output.x1 - output.x0, output.y1 - output.y0);
    const PictureCache::Picture picture =
        _device.pictures().Get(key, size, color, [&](Bitmap& cell, const PixelRect& rect) {
            MapAxis(from.x, to.x, texture->width(), size.x, scratch.columns);
            MapAxis(from.y, to.y, texture->height(), size.y, scratch.rows);
            Resample(*texture, scratch.columns, scratch.rows, cell, rect);
        });
    if (!picture) {
        return false;
    }
    const auto side = static_cast<float>(picture.cell->width());
    AddPixelRect(picture.cell, output, glm::vec2(0.0f),
                 glm::vec2(static_cast<float>(size.x), static_cast<float>(size.y)) / side, color);
    return true;
}

void DrawBatcher::Flush() {
    if (!_indices.empty()) {
        _device.DrawTriangles(_texture, _vertices, _indices);
    }
    _vertices.clear();
    _indices.clear();
}

}  // namespace engine
