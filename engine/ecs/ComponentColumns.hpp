#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/ecs/IComponent.hpp"

namespace engine {

// The component slots of every entity of a context, one dense column per component index with a row per
// entity slot: walking a group reads each column in slot order instead of visiting one wide table per
// entity. A cell holds the component's address, with the lowest bit set when the cell owns it (a shared
// flag instance is only pointed at); 0 is an empty cell.
class ComponentColumns {
public:
    using Cell = std::uintptr_t;
    static_assert(alignof(IComponent) >= 2, "the lowest address bit marks ownership");

    explicit ComponentColumns(int totalComponents);
    ~ComponentColumns();
    ComponentColumns(const ComponentColumns&) = delete;
    ComponentColumns& operator=(const ComponentColumns&) = delete;

    // Column starts by component index; stable for the context's life, their targets move on growth.
    Cell* const* columns() const { return _columns.data(); }
    // Makes room for rows [0, rows); new rows are empty.
    void EnsureRows(std::size_t rows);

    static Cell Pack(ComponentPtr component) {
        const bool owned = component.get_deleter().owned;
        return reinterpret_cast<Cell>(component.release()) | (owned ? 1U : 0U);
    }
    static IComponent* Address(Cell cell) { return reinterpret_cast<IComponent*>(cell & ~Cell{1}); }
    static ComponentPtr Unpack(Cell cell) {
        return ComponentPtr(Address(cell), ComponentDeleter{(cell & 1U) != 0});
    }

private:
    std::size_t _totalComponents;
    std::size_t _rows = 0;
    std::vector<Cell> _cells;
    std::vector<Cell*> _columns;
};

}  // namespace engine
