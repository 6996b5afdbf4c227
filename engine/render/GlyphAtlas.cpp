/*
 * Places glyph images left to right on shelves, opening a new page when no existing one has room.
 * Insert() picks the spot, then either writes the pixels into a painted page or queues them for
 * the page's painter, which copies the queue in when it runs. The slot returned is the same either
 * way, so callers need not know which happened.
 */
#include "engine/render/GlyphAtlas.hpp"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Keeps filtering on one glyph from bleeding into its neighbour.
constexpr int kPadding = 1;
// White everywhere, so that filtering at a glyph's edge blends towards white, not black.
constexpr Color32 kBlank(255, 255, 255, 0);

// Source rows are width apart, page rows page.width() apart: at left 10, top 2 on a page 512 wide,
// the first row starts at index 2 * 512 + 10 = 1034.
void Copy(Bitmap& page, int left, int top, int width, int height, std::span<const Color32> pixels) {
    std::vector<Color32>& to = page.pixels();
    for (int y = 0; y < height; ++y) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    to.begin() + static_cast<std::ptrdiff_t>(top + y) * page.width() + left);
    }
}
}  // namespace

std::optional<GlyphAtlas::Slot> GlyphAtlas::Insert(int width, int height, std::span<const Color32> pixels) {
    // Padding counts towards the size, so 511 is the largest width or height accepted.
    if (width <= 0 || height <= 0 || width + kPadding > kPageSize || height + kPadding > kPageSize ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return std::nullopt;
    }
    Page* target = nullptr;
    for (Page& page : _pages) {
        // With the cursor at 500, a glyph 20 wide needs 521 pixels and moves on to the next shelf.
        // The move stays even if the glyph then goes to another page.
        if (page.cursor + width + kPadding > kPageSize) {
            // Next shelf.
            page.shelfTop += page.shelfHeight;
            page.shelfHeight = 0;
            page.cursor = 0;
        }
        // The open shelf is the lowest one, so a taller glyph may still deepen it as long as the
        // page has room.
        if (page.shelfTop + std::max(page.shelfHeight, height + kPadding) <= kPageSize) {
            target = &page;
            break;
        }
    }
    if (target == nullptr) {
        // Shared with the painter, which would lose a queue held directly in the Page when _pages
        // grows and moves its elements.
        auto waiting = std::make_shared<std::vector<Waiting>>();
        auto bitmap = Bitmap::Painted(kPageSize, kPageSize, [waiting](Bitmap& into) {
            into.Fill(kBlank);
            for (const Waiting& glyph : *waiting) {
                Copy(into, glyph.left, glyph.top, glyph.width, glyph.height, glyph.pixels);
            }
            waiting->clear();
            waiting->shrink_to_fit();
        });
        _pages.push_back({std::move(bitmap), std::move(waiting)});
        target = &_pages.back();
    }
    const int left = target->cursor;
    const int top = target->shelfTop;
    Bitmap& bitmap = *target->bitmap;
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Once painted, the page has taken in its queue, so a glyph queued now would not be drawn.
    if (bitmap.painted()) {
        Copy(bitmap, left, top, width, height, pixels);
    } else {
        target->waiting->push_back(
            {left, top, width, height,
             std::vector<Color32>(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count))});
    }
    bitmap.Touch();
    target->cursor += width + kPadding;
    target->shelfHeight = std::max(target->shelfHeight, height + kPadding);
    return Slot{target->bitmap, Rect(static_cast<float>(left), static_cast<float>(top),
                                     static_cast<float>(width), static_cast<float>(height))};
}

}  // namespace engine
