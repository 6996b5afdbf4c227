#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Bitmap.hpp"
#include "engine/render/Color32.hpp"
#include "engine/render/PixelRect.hpp"

namespace engine {

// Pictures made for the exact output pixels they are drawn at (flat shapes painted, bitmaps resampled),
// so that a software renderer copies them pixel for pixel instead of filling triangles or scaling.
//
// Each picture lives in a cell of its own: a square bitmap whose side is the power of two that fits it,
// drawn from its top-left corner. A size class keeps up to kClassBytes of cells and no more than
// kMaxCellsPerClass, so that a pulse or any other animation that repeats finds its sizes again, and no
// class grows once all together hold kTotalBytes; past these bounds the class's least recently used cell
// is painted over for the next picture, so sizes that animate never grow the cache, and once a class has
// reached its bound (or holds every picture the frames ask for) asking for new pictures allocates nothing.
// A class always gets its first cell, and a single frame that draws more distinct pictures of a class
// than it may keep gets them all: none of them may be painted over before the frame is shown.
// Pictures are also kept apart by the way they are drawn (plain, tinted, faded or both): a software
// renderer prepares each texture for one of these ways, and a cell always drawn the same way never makes
// it prepare again.
class PictureCache {
public:
    // The side of the smallest and the largest cell; pictures larger than the largest are not made.
    static constexpr int kMinCell = 8;
    static constexpr int kMaxCell = 2048;
    // The pulse of a button about 200 pixels across goes through some ten sizes: a class of 256-pixel cells
    // keeps 16.
    static constexpr std::size_t kClassBytes = 4u << 20;
    static constexpr std::size_t kMaxCellsPerClass = 256;
    static constexpr std::size_t kTotalBytes = 32u << 20;

    // What a picture shows, as the code that paints it describes it: equal keys of the same size answer the
    // same picture. Makers tell themselves apart by the first value.
    struct Key {
        std::uint64_t source = 0;
        std::array<std::int32_t, 8> values{};
        bool operator==(const Key&) const = default;
    };

    struct Picture {
        std::shared_ptr<Bitmap> cell;
        // Where the picture lies in its cell, rows from the top.
        PixelRect rect;

        explicit operator bool() const { return cell != nullptr; }
    };

    PictureCache() = default;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Pictures used from now on belong to a new frame; those of the frame before may be painted over.
    void BeginFrame() { ++_frame; }

    // The picture of key, size pixels large, to be drawn in drawnAs (its tint and fade); painted when it is
    // not kept. paint is any callable taking (Bitmap&, const PixelRect&) that writes every pixel of that
    // rectangle (rows from the top); it runs before Get returns or not at all. Empty when size is empty or
    // larger than the largest cell.
    template <class Paint>
    Picture Get(const Key& key, glm::ivec2 size, Color32 drawnAs, Paint&& paint) {
        bool fresh = false;
        Picture picture = Find(key, size, Way(drawnAs), fresh);
        if (fresh) {
            paint(*picture.cell, picture.rect);
            picture.cell->Touch(picture.rect);
        }
        return picture;
    }

    // Cells made so far, over every size class, and their pixels' bytes.
    std::size_t cellCount() const;
    std::size_t bytes() const { return _bytes; }
    // Pictures painted so far (kept ones are not painted again).
    std::uint64_t paints() const { return _paints; }

private:
    struct SizedKey {
        Key key;
        glm::ivec2 size{0};
        int way = 0;
        bool operator==(const SizedKey&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const SizedKey& key) const;
    };
    struct Cell {
        std::shared_ptr<Bitmap> bitmap;
        SizedKey key;
        std::uint64_t lastFrame = 0;
        // Neighbours in the class's use order, most recent first; -1 at either end.
        int newer = -1;
        int older = -1;
    };
    struct SizeClass {
        int side = 0;
        std::size_t limit = 0;
        std::vector<Cell> cells;
        int newest = -1;
        int oldest = -1;
    };
    struct CellRef {
        int sizeClass = 0;
        int cell = 0;
    };

    // Plain 0, tinted 1, faded 2, both 3.
    static int Way(Color32 color) {
        return (color.r != 255 || color.g != 255 || color.b != 255 ? 1 : 0) | (color.a != 255 ? 2 : 0);
    }
    Picture Find(const Key& key, glm::ivec2 size, int way, bool& fresh);
    SizeClass& ClassFor(int side, int way, int& index);
    void Unlink(SizeClass& sizeClass, int cell);
    void PushNewest(SizeClass& sizeClass, int cell);

    std::uint64_t _frame = 1;
    std::uint64_t _paints = 0;
    std::size_t _bytes = 0;
    std::vector<SizeClass> _classes;
    std::unordered_map<SizedKey, CellRef, KeyHash> _index;
};

}  // namespace engine
