#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Bitmap.hpp"
#include "engine/scene/Rect.hpp"

namespace engine {

// Pages of glyph images packed in shelves: one texture holds the glyphs of many faces, so a paragraph
// in several sizes still draws in one batch per page. A full page starts a new one. A page is a painted
// bitmap: until something reads its pixels (a device uploading it) its glyphs wait beside it, so a
// headless run never holds a page's pixels.
class GlyphAtlas {
public:
    // Every text of the game's screens and popups takes about a fifth of one page, at the window's
    // largest default size; a page, and the texture of it, is 1 MB.
    static constexpr int kPageSize = 512;

    struct Slot {
        std::shared_ptr<const Bitmap> page;
        Rect rect;  // pixels of the page, rows from the top
    };

    // Copies a width x height image (rows from the top) into a page; std::nullopt when it is larger than a
    // page or empty.
    std::optional<Slot> Insert(int width, int height, std::span<const Color32> pixels);
    std::size_t pageCount() const { return _pages.size(); }

private:
    struct Waiting {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<Color32> pixels;
    };
    struct Page {
        std::shared_ptr<Bitmap> bitmap;
        // Glyphs inserted while the page is not painted; its painter copies them in.
        std::shared_ptr<std::vector<Waiting>> waiting;
        int shelfTop = 0;
        int shelfHeight = 0;
        int cursor = 0;
    };

    std::vector<Page> _pages;
};

}  // namespace engine
