/*
 * Keeps all component columns in one block, column after column, and rebuilds that block when more
 * rows are needed.
 */
#include "engine/ecs/ComponentColumns.hpp"

#include <algorithm>

namespace engine {

ComponentColumns::ComponentColumns(int totalComponents)
    : _totalComponents(static_cast<std::size_t>(std::max(totalComponents, 0))),
      _columns(_totalComponents, nullptr) {}

ComponentColumns::~ComponentColumns() {
    for (Cell cell : _cells) {
        if (cell != 0) {
            // Unpack restores the ownership bit into the deleter, so resetting frees owned
            // components and leaves shared ones alone.
            Unpack(cell).reset();
        }
    }
}

void ComponentColumns::EnsureRows(std::size_t rows) {
    if (rows <= _rows) {
        return;
    }
    const std::size_t grown = std::max({rows, _rows * 2, std::size_t{64}});
    std::vector<Cell> cells(grown * _totalComponents, 0);
    for (std::size_t index = 0; index < _totalComponents; ++index) {
        // Columns sit further apart after growth: going from 64 to 128 rows, column 2 moves from
        // offset 128 to 256.
        std::copy_n(_cells.data() + index * _rows, _rows, cells.data() + index * grown);
    }
    _cells = std::move(cells);
    _rows = grown;
    for (std::size_t index = 0; index < _totalComponents; ++index) {
        // The entries are rewritten in place, so the array that columns() returned stays valid
        // while its targets change.
        _columns[index] = _cells.data() + index * _rows;
    }
}

}  // namespace engine
