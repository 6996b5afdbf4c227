#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class Bitmap;
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

// A decorative board tile: shows one of the tile meshes, chosen by the tracks that meet in its cell.
class BlockView : public engine::Behaviour {
public:
    // Authored.
    std::vector<std::shared_ptr<engine::Mesh>> Meshes;
    engine::MeshFilter* MeshFilter = nullptr;
    engine::MeshRenderer* MeshRenderer = nullptr;
    int MeshIndex = 0;
    // A plain tile and a tile with a hole; kept for the tools, the game does not read them.
    std::shared_ptr<const engine::Bitmap> DefaultBlock;
    std::shared_ptr<const engine::Bitmap> HoleBlock;

    // Puts Meshes[MeshIndex] into the mesh filter; an index outside the meshes is logged and leaves the
    // filter as it is.
    void SetMesh();

protected:
    void Awake() override;
};
