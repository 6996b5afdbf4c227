/*
 * Find looks up a picture by key, size and drawing way, and either returns its kept cell or claims
 * one, setting fresh so that Get paints it. Cells sit in per-class vectors and are addressed by
 * position, both in the hash index and in the links of each class's use order. Index, links and
 * cell keys must change together, as reuse finds the old index entry through the cell's own key.
 */
#include "engine/render/PictureCache.hpp"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/log/Logger.hpp"

namespace engine {

std::size_t PictureCache::KeyHash::operator()(const SizedKey& sized) const {
    std::uint64_t hash = sized.key.source * 0x9E3779B97F4A7C15ull;
    hash ^= static_cast<std::uint32_t>(sized.size.x) | (static_cast<std::uint64_t>(sized.size.y) << 32);
    hash ^= static_cast<std::uint64_t>(sized.way) * 0x5bd1e995ull;
    for (const std::int32_t value : sized.key.values) {
        // Multiplying between values makes their order count, and the shift below brings high bits
        // down to the low ones.
        hash = (hash ^ static_cast<std::uint32_t>(value)) * 0x100000001B3ull;
        hash ^= hash >> 29;
    }
    return static_cast<std::size_t>(hash);
}

std::size_t PictureCache::cellCount() const {
    std::size_t count = 0;
    for (const SizeClass& sizeClass : _classes) {
        count += sizeClass.cells.size();
    }
    return count;
}

PictureCache::SizeClass& PictureCache::ClassFor(int side, int way, int& index) {
    constexpr int kWays = 4;
    const int sides = std::countr_zero(static_cast<unsigned>(kMaxCell / kMinCell)) + 1;
    // The classes of one way lie together, smallest side first. There are 9 sides from 8 to 2048,
    // so side 64 with way 2 gives 3 + 2 * 9 = 21.
    index = std::countr_zero(static_cast<unsigned>(side / kMinCell)) + way * sides;
    if (_classes.empty()) {
        _classes.resize(static_cast<std::size_t>(kWays * sides));
        for (int i = 0; i < kWays * sides; ++i) {
            SizeClass& sizeClass = _classes[static_cast<std::size_t>(i)];
            sizeClass.side = kMinCell << (i % sides);
            const std::size_t bytes = static_cast<std::size_t>(sizeClass.side) * sizeClass.side * 4;
            // A cell of 2048 pixels takes 16 MiB, so the division gives 0 and is raised to 1;
            // cells of 8 pixels would fit 16384 times and are held to 256.
            sizeClass.limit = std::clamp<std::size_t>(kClassBytes / bytes, 1, kMaxCellsPerClass);
        }
        _index.reserve(kMaxCellsPerClass * 4);
    }
    return _classes[static_cast<std::size_t>(index)];
}

void PictureCache::Unlink(SizeClass& sizeClass, int cell) {
    Cell& entry = sizeClass.cells[static_cast<std::size_t>(cell)];
    if (entry.newer >= 0) {
        sizeClass.cells[static_cast<std::size_t>(entry.newer)].older = entry.older;
    } else {
        sizeClass.newest = entry.older;
    }
    if (entry.older >= 0) {
        sizeClass.cells[static_cast<std::size_t>(entry.older)].newer = entry.newer;
    } else {
        sizeClass.oldest = entry.newer;
    }
    entry.newer = -1;
    entry.older = -1;
}

// The cell must be new or unlinked first, or its old neighbours would still point to it.
void PictureCache::PushNewest(SizeClass& sizeClass, int cell) {
    Cell& entry = sizeClass.cells[static_cast<std::size_t>(cell)];
    entry.newer = -1;
    entry.older = sizeClass.newest;
    if (sizeClass.newest >= 0) {
        sizeClass.cells[static_cast<std::size_t>(sizeClass.newest)].newer = cell;
    }
    sizeClass.newest = cell;
    if (sizeClass.oldest < 0) {
        sizeClass.oldest = cell;
    }
}

PictureCache::Picture PictureCache::Find(const Key& key, glm::ivec2 size, int way, bool& fresh) {
    fresh = false;
    if (size.x <= 0 || size.y <= 0 || size.x > kMaxCell || size.y > kMaxCell) {
        return {};
    }
    // The longer edge decides: 100 by 30 gets a 128-pixel cell, 3 by 5 the minimum of 8.
    const int side =
        std::max(kMinCell, static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(size.x, size.y)))));
    int classIndex = 0;
    SizeClass& sizeClass = ClassFor(side, way, classIndex);
    const PixelRect rect{0, 0, size.x, size.y};
    const SizedKey sized{key, size, way};

    const auto found = _index.find(sized);
    if (found != _index.end()) {
        // Size and way are part of the key, so the cell number found belongs to the class chosen
        // above.
        const int cell = found->second.cell;
        Cell& entry = sizeClass.cells[static_cast<std::size_t>(cell)];
        entry.lastFrame = _frame;
        Unlink(sizeClass, cell);
        PushNewest(sizeClass, cell);
        return {entry.bitmap, rect};
    }

    // At a bound, the least recently used cell, unless this frame still shows it.
    const std::size_t cellBytes =
        static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * sizeof(Color32);
    const bool bounded = sizeClass.cells.size() >= sizeClass.limit || _bytes + cellBytes > kTotalBytes;
    int cell = sizeClass.oldest;
    // The list is in use order, so if its oldest cell was used in this frame, all were. An empty
    // class has oldest -1 and goes on to add a cell even past the total.
    const bool reusable = cell >= 0 && sizeClass.cells[static_cast<std::size_t>(cell)].lastFrame != _frame;
    if (reusable && bounded) {
        Cell& entry = sizeClass.cells[static_cast<std::size_t>(cell)];
        // The index node moves to the new key: no allocation.
        auto node = _index.extract(entry.key);
        node.key() = sized;
        node.mapped() = {classIndex, cell};
        _index.insert(std::move(node));
        Unlink(sizeClass, cell);
    } else {
        if (bounded) {
            Logger::Get("PictureCache")
                .Debug("One frame draws more pictures of " + std::to_string(side) +
                       " pixels than the cache keeps; keeping them all");
        }
        cell = static_cast<int>(sizeClass.cells.size());
        Cell added;
        added.bitmap = std::make_shared<Bitmap>(side, side);
        sizeClass.cells.push_back(std::move(added));
        _bytes += cellBytes;
        _index.emplace(sized, CellRef{classIndex, cell});
    }
    // Looked up again here because push_back may have moved the cells.
    Cell& entry = sizeClass.cells[static_cast<std::size_t>(cell)];
    entry.key = sized;
    entry.lastFrame = _frame;
    PushNewest(sizeClass, cell);
    fresh = true;
    ++_paints;
    return {entry.bitmap, rect};
}

}  // namespace engine
