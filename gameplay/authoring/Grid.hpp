#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

// A level as integer cells: a tile state per cell, a flag per connection between neighbouring cells in
// the x-y plane, and the cells the marbles start on. Connections are addressed by their midpoints,
// 2 * Size.x - 1 per row: first the horizontal ones of the row, then the vertical ones up to the next
// row. An authoring type, built from level drawings; the running game never sees it.
class Grid {
public:
    // Values of IndexStates. Anything but EmptyTile has a tile.
    static constexpr int EmptyTile = 0;
    static constexpr int PointTile = 1;  // a level point
    static constexpr int GoalTile = 2;   // a level point with a goal: a hole tile
    static constexpr int TrackTile = 3;  // track without a point: straight or a bend, by its connections

    // Bits of GetTileType, one per connected neighbour.
    static constexpr int RightBit = 1;
    static constexpr int UpBit = 2;
    static constexpr int LeftBit = 4;
    static constexpr int DownBit = 8;

    glm::ivec3 Size{0};
    std::vector<int> IndexStates;
    std::vector<bool> Connections;
    glm::ivec3 Player{0};
    std::vector<glm::ivec3> Marbles;
    std::vector<std::function<void(Grid&)>> OnRebuild;

    int TotalPositions() const;
    int TotalConnections() const;

    int PositionToIndex(const glm::ivec3& position) const;
    glm::ivec3 IndexToPosition(int index) const;
    int PositionToConnectionIndex(const glm::vec3& midpoint) const;
    glm::vec3 ConnectionIndexToPosition(int index) const;

    int GetTileType(const glm::ivec3& position) const;
    void Rebuild();

    // Sets Size and clears every cell and connection to match it.
    void Resize(const glm::ivec3& size);
    bool Contains(const glm::ivec3& position) const;
    // EmptyTile outside the grid.
    int StateAt(const glm::ivec3& position) const;
    void StateAt(const glm::ivec3& position, int state);
    // Whether two cells that are neighbours in the x-y plane are connected; false for any other pair.
    bool IsConnected(const glm::ivec3& a, const glm::ivec3& b) const;
    void Connect(const glm::ivec3& a, const glm::ivec3& b, bool connected = true);

private:
    // The connection index between two x-y neighbours, or -1.
    int ConnectionBetween(const glm::ivec3& a, const glm::ivec3& b) const;
};
