#include "gameplay/levelfile/PointGrid.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Bounds the cells per axis, and so the rows a query walks, however far apart the points lie.
constexpr double MaxCellsPerAxis = 4096.0;

}  // namespace

PointGrid::PointGrid(const std::vector<glm::vec2>& points, float cellSize) {
    if (points.empty()) {
        return;
    }
    double minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const glm::vec2& p : points) {
        minX = std::min(minX, static_cast<double>(p.x));
        maxX = std::max(maxX, static_cast<double>(p.x));
        minY = std::min(minY, static_cast<double>(p.y));
        maxY = std::max(maxY, static_cast<double>(p.y));
    }
    _originX = std::isfinite(minX) ? minX : 0.0;
    _originY = std::isfinite(minY) ? minY : 0.0;
    const double extent = std::max(maxX - minX, maxY - minY);
    _cell = std::max(static_cast<double>(cellSize), extent / MaxCellsPerAxis);
    if (!std::isfinite(_cell) || !(_cell > 0.0)) {
        _cell = std::isfinite(extent) && extent > 0.0 ? extent / MaxCellsPerAxis : 1.0;
    }
    const auto cellsOver = [this](double span) {
        const double cells = std::floor(span / _cell);
        return std::isnan(cells) ? std::int64_t{1}
                                 : static_cast<std::int64_t>(std::clamp(cells, 0.0, MaxCellsPerAxis)) + 1;
    };
    _columns = cellsOver(maxX - _originX);
    _rows = cellsOver(maxY - _originY);

    std::vector<std::int64_t> keyOf(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        keyOf[i] = Row(points[i].y, false) * _columns + Column(points[i].x, false);
    }
    _order.resize(points.size());
    std::iota(_order.begin(), _order.end(), 0);
    std::stable_sort(_order.begin(), _order.end(), [&](int a, int b) {
        return keyOf[static_cast<std::size_t>(a)] < keyOf[static_cast<std::size_t>(b)];
    });
    _keys.reserve(points.size());
    for (int index : _order) {
        _keys.push_back(keyOf[static_cast<std::size_t>(index)]);
    }
}

// A coordinate outside the grid, infinite or not a number falls into the nearest edge cell, or into
// the far edge for an upper end that is not a number, so that a box never misses a point.
std::int64_t PointGrid::Column(double x, bool upper) const {
    const double cell = std::floor((x - _originX) / _cell);
    if (std::isnan(cell)) {
        return upper ? _columns - 1 : 0;
    }
    return static_cast<std::int64_t>(std::clamp(cell, 0.0, static_cast<double>(_columns - 1)));
}

std::int64_t PointGrid::Row(double y, bool upper) const {
    const double cell = std::floor((y - _originY) / _cell);
    if (std::isnan(cell)) {
        return upper ? _rows - 1 : 0;
    }
    return static_cast<std::int64_t>(std::clamp(cell, 0.0, static_cast<double>(_rows - 1)));
}

void PointGrid::Candidates(const glm::vec2& lo, const glm::vec2& hi, std::vector<int>& out) const {
    if (_keys.empty() || lo.x > hi.x || lo.y > hi.y) {
        return;
    }
    const std::int64_t firstColumn = Column(lo.x, false), lastColumn = Column(hi.x, true);
    const std::int64_t firstRow = Row(lo.y, false), lastRow = Row(hi.y, true);
    for (std::int64_t row = firstRow; row <= lastRow; ++row) {
        // The cells of one row are consecutive keys, so one range holds them all.
        const auto begin = std::lower_bound(_keys.begin(), _keys.end(), row * _columns + firstColumn);
        const auto end = std::upper_bound(begin, _keys.end(), row * _columns + lastColumn);
        const std::size_t from = static_cast<std::size_t>(begin - _keys.begin());
        const std::size_t to = static_cast<std::size_t>(end - _keys.begin());
        out.insert(out.end(), _order.begin() + static_cast<std::ptrdiff_t>(from),
                   _order.begin() + static_cast<std::ptrdiff_t>(to));
    }
}
