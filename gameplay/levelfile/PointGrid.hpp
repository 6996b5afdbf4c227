#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

// The level points bucketed into square cells, so that a check asks only for the points near a place
// instead of comparing every point with every other. Cells are at least cellSize wide, and never so
// small that a query box spans more than a few thousand of them on each axis.
class PointGrid {
public:
    PointGrid(const std::vector<glm::vec2>& points, float cellSize);

    float cell() const { return static_cast<float>(_cell); }
    // Appends to out every point whose cell overlaps the box from lo to hi: a superset of the points
    // inside it, each once, in no particular order.
    void Candidates(const glm::vec2& lo, const glm::vec2& hi, std::vector<int>& out) const;

private:
    std::int64_t Column(double x, bool upper) const;
    std::int64_t Row(double y, bool upper) const;

    double _originX = 0.0;
    double _originY = 0.0;
    double _cell = 1.0;
    std::int64_t _columns = 1;
    std::int64_t _rows = 1;
    // Point indices sorted by cell key (row * columns + column); _keys[i] is the key of _order[i].
    std::vector<std::int64_t> _keys;
    std::vector<int> _order;
};
