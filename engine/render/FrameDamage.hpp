#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/PixelRect.hpp"

namespace engine {

// What the damage needs to know of one draw call: a hash of everything that decides its pixels, the pixels
// it may touch, and whether a clip rectangle can cut it without changing the pixels it keeps (a scaled
// blit, once cut, samples its texture at shifted places).
struct DrawRecord {
    std::uint64_t hash = 0;
    PixelRect bounds;
    bool clipExact = true;
};

// Where a frame differs from the one before it, given both frames' draw calls in order. Calls kept in the
// same relative order (the longest common run of both lists) cover the same pixels the same way, so only
// the bounds of the calls that came, went or changed need drawing again. Each rectangle contains whole
// every call it touches that a clip cannot cut, so redrawing a rectangle under its clip gives exactly the
// pixels of a full redraw. Buffers are kept between frames: a steady frame allocates nothing.
class FrameDamage {
public:
    // Past this share of the output the whole output is redrawn in one pass.
    static constexpr double kFullShare = 0.6;

    // The buffers start at the size a busy frame needs, so that a frame with more calls than the ones
    // before (a burst of sparks) does not grow them.
    FrameDamage();

    void Compute(std::span<const DrawRecord> previous, std::span<const DrawRecord> current, PixelRect output);

    // Nothing to redraw when empty and not full.
    const std::vector<PixelRect>& rects() const { return _rects; }
    bool full() const { return _full; }
    long long area() const;

private:
    void MatchMiddle(std::span<const DrawRecord> previous, std::span<const DrawRecord> current);
    void Add(const PixelRect& rect);
    // Grows and joins rectangles until no call that a clip would cut straddles an edge.
    void Settle(std::span<const DrawRecord> current);

    std::vector<PixelRect> _rects;
    bool _full = false;
    std::vector<std::uint16_t> _table;
    std::vector<char> _keptPrevious;
    std::vector<char> _keptCurrent;
};

}  // namespace engine
