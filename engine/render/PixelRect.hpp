#pragma once

namespace engine {

// Whole pixels from (x0, y0) up to but not including (x1, y1).
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool Intersects(const PixelRect& other) const;
    bool Contains(const PixelRect& other) const;
    PixelRect Intersection(const PixelRect& other) const;
    PixelRect Union(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
