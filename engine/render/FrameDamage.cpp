/*
 * Finds the rectangles to redraw by comparing two lists of draw calls. Compute() strips the equal
 * calls at both ends, MatchMiddle() marks which of the rest survive in order, and the bounds of
 * the unmarked ones, old and new, become rectangles. Settle() then joins and widens these until
 * they are disjoint and cut no call that a clip would alter. Doubt is resolved towards redrawing
 * more: a comparison that is too large counts every middle call as changed, and too many
 * rectangles become one.
 */
#include "engine/render/FrameDamage.hpp"

#include <algorithm>

namespace engine {

namespace {

// Past these the frame is taken as changed throughout rather than searched.
constexpr std::size_t kMaxTableCells = 1 << 16;
constexpr std::size_t kMaxRects = 32;

// Equal hashes are taken as equal drawing; the calls' contents are not compared.
bool Same(const DrawRecord& a, const DrawRecord& b) {
    return a.hash == b.hash && a.bounds == b.bounds && a.clipExact == b.clipExact;
}

}  // namespace

FrameDamage::FrameDamage() {
    constexpr std::size_t kCalls = 1024;
    // MatchMiddle() never uses more cells than this, so the table does not allocate again.
    _table.reserve(kMaxTableCells);
    _keptPrevious.reserve(kCalls);
    _keptCurrent.reserve(kCalls);
    _rects.reserve(kCalls);
}

long long FrameDamage::area() const {
    long long total = 0;
    for (const PixelRect& rect : _rects) {
        total += rect.area();
    }
    return total;
}

void FrameDamage::Compute(std::span<const DrawRecord> previous, std::span<const DrawRecord> current,
                          PixelRect output) {
    _rects.clear();
    _full = false;
    std::size_t prefix = 0;
    while (prefix < previous.size() && prefix < current.size() && Same(previous[prefix], current[prefix])) {
        ++prefix;
    }
    std::size_t suffix = 0;
    // Counting only what the prefix left keeps a call from being matched twice: with A before and
    // A, A now, the prefix takes one A, the suffix stays 0 and the second A is new.
    while (suffix < previous.size() - prefix && suffix < current.size() - prefix &&
           Same(previous[previous.size() - 1 - suffix], current[current.size() - 1 - suffix])) {
        ++suffix;
    }
    const auto oldMiddle = previous.subspan(prefix, previous.size() - prefix - suffix);
    const auto newMiddle = current.subspan(prefix, current.size() - prefix - suffix);
    MatchMiddle(oldMiddle, newMiddle);
    // Old bounds are needed as well as new ones, since a call that went or moved uncovers what lay
    // beneath it.
    for (std::size_t i = 0; i < oldMiddle.size(); ++i) {
        if (!_keptPrevious[i]) {
            Add(oldMiddle[i].bounds.Intersection(output));
        }
    }
    for (std::size_t i = 0; i < newMiddle.size(); ++i) {
        if (!_keptCurrent[i]) {
            Add(newMiddle[i].bounds.Intersection(output));
        }
    }
    if (_rects.empty()) {
        return;
    }
    Settle(current);
    for (PixelRect& rect : _rects) {
        // Settle() may have widened a rectangle by bounds that reach past the output.
        rect = rect.Intersection(output);
    }
    // The rectangles no longer overlap here, so the sum counts no pixel twice. For an output of
    // 1000 x 500 the limit is 300000 pixels.
    if (static_cast<double>(area()) >= kFullShare * static_cast<double>(output.area())) {
        _full = true;
        _rects.assign(1, output);
    }
}

// The longest common subsequence of the two middles, by the textbook table.
void FrameDamage::MatchMiddle(std::span<const DrawRecord> previous, std::span<const DrawRecord> current) {
    const std::size_t rows = previous.size();
    const std::size_t columns = current.size();
    _keptPrevious.assign(rows, 0);
    _keptCurrent.assign(columns, 0);
    // Leaving all flags at 0 marks every middle call as changed. Two middles of 255 calls just
    // fit, with 256 x 256 = 65536 cells.
    if (rows == 0 || columns == 0 || (rows + 1) * (columns + 1) > kMaxTableCells) {
        return;
    }
    const std::size_t width = columns + 1;
    _table.assign((rows + 1) * width, 0);
    // Cell (i, j) holds the longest match of the lists from i and j onwards, so filling runs from
    // the end. The extra row and column stay 0 as the base.
    for (std::size_t i = rows; i-- > 0;) {
        for (std::size_t j = columns; j-- > 0;) {
            _table[i * width + j] = Same(previous[i], current[j])
                                        ? static_cast<std::uint16_t>(_table[(i + 1) * width + j + 1] + 1)
                                        : std::max(_table[(i + 1) * width + j], _table[i * width + j + 1]);
        }
    }
    // Walks forward along a best match. For B, C against C, B the two neighbours tie at 1, so the
    // old B is skipped and C is kept; B then counts as changed in both lists.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < rows && j < columns) {
        if (Same(previous[i], current[j])) {
            _keptPrevious[i++] = 1;
            _keptCurrent[j++] = 1;
        } else if (_table[(i + 1) * width + j] >= _table[i * width + j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
}

void FrameDamage::Add(const PixelRect& rect) {
    if (!rect.empty()) {
        _rects.push_back(rect);
    }
}

void FrameDamage::Settle(std::span<const DrawRecord> current) {
    // Joining can create new overlaps and widening can touch further calls, so passes repeat until
    // one changes nothing. Rectangles only grow or merge within the bounds of the calls, so this
    // ends.
    bool changed = true;
    while (changed) {
        changed = false;
        // Overlapping rectangles become one, so that no call is cut between two of them.
        for (std::size_t i = 0; i < _rects.size(); ++i) {
            for (std::size_t j = i + 1; j < _rects.size();) {
                if (_rects[i].Intersects(_rects[j])) {
                    _rects[i] = _rects[i].Union(_rects[j]);
                    _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(j));
                    changed = true;
                    // The grown rectangle may now reach ones already passed over, so its search
                    // restarts.
                    j = i + 1;
                } else {
                    ++j;
                }
            }
        }
        if (_rects.size() > kMaxRects) {
            PixelRect all;
            for (const PixelRect& rect : _rects) {
                all = all.Union(rect);
            }
            _rects.assign(1, all);
        }
        // Only the current calls matter, as they are the ones drawn again under the clip.
        for (const DrawRecord& record : current) {
            if (record.clipExact || record.bounds.empty()) {
                continue;
            }
            for (PixelRect& rect : _rects) {
                if (rect.Intersects(record.bounds) && !rect.Contains(record.bounds)) {
                    rect = rect.Union(record.bounds);
                    changed = true;
                }
            }
        }
    }
}

}  // namespace engine
