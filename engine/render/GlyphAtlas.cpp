/*
 * Packs glyph images left to right on shelves, going through the pages in order and adding one
 * when none has room.
 */
#include "engine/render/GlyphAtlas.hpp"

#include <algorithm>

namespace engine {

namespace {
// Keeps filtering on one glyph from bleeding into its neighbour.
constexpr int kPadding = 1;
}  // namespace

std::optional<GlyphAtlas::Slot> GlyphAtlas::Insert(int width, int height, std::span<const Color32> pixels) {
    // Padding is added on the right and below, so the largest image is 1023 pixels each way.
    if (width <= 0 || height <= 0 || width + kPadding > kPageSize || height + kPadding > kPageSize ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return std::nullopt;
    }
    Page* target = nullptr;
    for (Page& page : _pages) {
        if (page.cursor + width + kPadding > kPageSize) {
            // Next shelf.
            page.shelfTop += page.shelfHeight;
            page.shelfHeight = 0;
            page.cursor = 0;
        }
        // Only the last shelf is open, so it may still grow taller: on an empty shelf at 1000 an
        // image 23 pixels high ends at 1024 and fits, one of 24 does not.
        if (page.shelfTop + std::max(page.shelfHeight, height + kPadding) <= kPageSize) {
            target = &page;
            break;
        }
    }
    if (target == nullptr) {
        // White with zero alpha, so filtering into the padding fades a white glyph without
        // darkening it.
        _pages.push_back({std::make_shared<Bitmap>(kPageSize, kPageSize, Color32(255, 255, 255, 0))});
        target = &_pages.back();
    }
    const int left = target->cursor;
    const int top = target->shelfTop;
    Bitmap& bitmap = *target->bitmap;
    for (int y = 0; y < height; ++y) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    bitmap.pixels().begin() + static_cast<std::ptrdiff_t>(top + y) * kPageSize + left);
    }
    bitmap.Touch();
    target->cursor += width + kPadding;
    target->shelfHeight = std::max(target->shelfHeight, height + kPadding);
    return Slot{target->bitmap, Rect(static_cast<float>(left), static_cast<float>(top),
                                     static_cast<float>(width), static_cast<float>(height))};
}

}  // namespace engine
