/*
 * Packs the cells of a level and the links between them into two flat arrays and converts between
 * positions and indices both ways. A cell is numbered by x, then y, then z; a link is found
 * through the midpoint of its two cells, which has one half-integer coordinate. The state and link
 * accessors check their range first, so a tile type can be asked at the border without special
 * cases. Resize gives both arrays their length and so comes before any cell or link is set.
 */
#include "gameplay/authoring/Grid.hpp"

#include <algorithm>
#include <cstdlib>

#include "model/contexts/FloatExtensions.hpp"

int Grid::TotalPositions() const {
    return Size.x * Size.y * Size.z;
}

int Grid::TotalConnections() const {
    // Links along x, then y, then z. A 3 x 2 x 1 grid has 4 along x, 3 along y and none along z:
    // 7.
    return Size.y * (Size.x - 1) * Size.z + Size.x * (Size.y - 1) * Size.z + Size.x * (Size.z - 1) * Size.y;
}

int Grid::PositionToIndex(const glm::ivec3& position) const {
    return position.x + position.y * Size.x + position.z * Size.x * Size.y;
}

glm::ivec3 Grid::IndexToPosition(int index) const {
    const int layer = Size.x * Size.y;
    // Also covers the division by Size.x below, since a non-zero layer means a non-zero width.
    if (layer == 0) {
        return glm::ivec3(0);
    }
    const int inLayer = index % layer;
    const int row = inLayer / Size.x;
    // Undoes PositionToIndex: with a 3 x 2 layer, index 10 is 4 within layer 1, so row 1 and x =
    // 1, and 1 + 3 + 6 is 10 again.
    return {inLayer - Size.x * row, row, index / layer};
}

int Grid::PositionToConnectionIndex(const glm::vec3& midpoint) const {
    int column = 0;
    float row = midpoint.y;
    // Twice y is odd only for a midpoint between two rows, that is, for a vertical link.
    if (FloatExtensions::RoundToInt(2.0f * midpoint.y) % 2 != 0) {
        // Vertical connections follow the row's horizontal ones.
        column = FloatExtensions::RoundToInt(midpoint.x + static_cast<float>(Size.x) - 1.0f);
        // Taking off the half leaves the lower row. At width 3 the midpoint (1, 0.5) gets column 3
        // in row 0, index 3.
        row = midpoint.y - 0.5f;
    } else {
        column = FloatExtensions::RoundToInt(midpoint.x - 0.5f);
    }
    return column + FloatExtensions::RoundToInt(row) * (2 * Size.x - 1);
}

glm::vec3 Grid::ConnectionIndexToPosition(int index) const {
    const int perRow = 2 * Size.x - 1;
    if (perRow <= 0) {
        return glm::vec3(0.0f);
    }
    const int inRow = index % perRow;
    const int row = index / perRow;
    // The first Size.x - 1 slots of a row are horizontal. At width 3, slot 3 is past them and
    // turns back into (1, 0.5).
    if (inRow < Size.x - 1) {
        return {static_cast<float>(inRow) + 0.5f, static_cast<float>(row), 0.0f};
    }
    return {static_cast<float>(inRow - Size.x + 1), static_cast<float>(row) + 0.5f, 0.0f};
}

int Grid::GetTileType(const glm::ivec3& position) const {
    struct Neighbour {
        glm::ivec3 offset;
        int bit;
    };
    static constexpr Neighbour neighbours[] = {
        {{1, 0, 0}, RightBit}, {{0, 1, 0}, UpBit}, {{-1, 0, 0}, LeftBit}, {{0, -1, 0}, DownBit}};
    int type = 0;
    for (const Neighbour& neighbour : neighbours) {
        const glm::ivec3 other = position + neighbour.offset;
        // A link counts only towards a cell that has a tile. Links to the right and down give 1 |
        // 8 = 9; the state of the cell itself is not looked at.
        if (StateAt(other) != EmptyTile && IsConnected(position, other)) {
            type |= neighbour.bit;
        }
    }
    return type;
}

void Grid::Rebuild() {
    for (const auto& listener : OnRebuild) {
        // Calling an empty std::function throws, so empty entries are skipped.
        if (listener) {
            listener(*this);
        }
    }
}

void Grid::Resize(const glm::ivec3& size) {
    Size = size;
    IndexStates.assign(static_cast<size_t>(std::max(TotalPositions(), 0)), EmptyTile);
    // A zero axis can make the count negative: 0 x 2 x 1 gives -2, which would become a huge
    // length as size_t.
    Connections.assign(static_cast<size_t>(std::max(TotalConnections(), 0)), false);
}

bool Grid::Contains(const glm::ivec3& position) const {
    return position.x >= 0 && position.y >= 0 && position.z >= 0 && position.x < Size.x &&
           position.y < Size.y && position.z < Size.z;
}

int Grid::StateAt(const glm::ivec3& position) const {
    if (!Contains(position)) {
        return EmptyTile;
    }
    const auto index = static_cast<size_t>(PositionToIndex(position));
    // Size and IndexStates are both public and can disagree, so the array's own length is checked
    // too.
    return index < IndexStates.size() ? IndexStates[index] : EmptyTile;
}

void Grid::StateAt(const glm::ivec3& position, int state) {
    if (!Contains(position)) {
        return;
    }
    const auto index = static_cast<size_t>(PositionToIndex(position));
    if (index < IndexStates.size()) {
        IndexStates[index] = state;
    }
}

int Grid::ConnectionBetween(const glm::ivec3& a, const glm::ivec3& b) const {
    const glm::ivec3 delta = b - a;
    // Midpoints address the first layer only; other layers would alias its connections.
    if (!Contains(a) || !Contains(b) || a.z != 0 || delta.z != 0 ||
        std::abs(delta.x) + std::abs(delta.y) != 1) {
        return -1;
    }
    const glm::vec3 midpoint = (glm::vec3(a) + glm::vec3(b)) * 0.5f;
    return PositionToConnectionIndex(midpoint);
}

bool Grid::IsConnected(const glm::ivec3& a, const glm::ivec3& b) const {
    const int index = ConnectionBetween(a, b);
    return index >= 0 && static_cast<size_t>(index) < Connections.size() &&
           Connections[static_cast<size_t>(index)];
}

// The midpoint is the same from either side, so a link set from a to b is also found from b to a.
void Grid::Connect(const glm::ivec3& a, const glm::ivec3& b, bool connected) {
    const int index = ConnectionBetween(a, b);
    if (index >= 0 && static_cast<size_t>(index) < Connections.size()) {
        Connections[static_cast<size_t>(index)] = connected;
    }
}
