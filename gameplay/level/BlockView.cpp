/*
 * Puts one of a tile's meshes into its mesh filter, as the tile wakes and again on request; a tile
 * without a filter is left alone.
 */
#include "gameplay/level/BlockView.hpp"

#include <string>

#include "engine/log/Logger.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"

void BlockView::Awake() {
    SetMesh();
}

void BlockView::SetMesh() {
    if (MeshFilter == nullptr) {
        return;
    }
    // The sign is tested first, because the cast would turn -1 into a huge index.
    if (MeshIndex < 0 || static_cast<std::size_t>(MeshIndex) >= Meshes.size()) {
        engine::Logger::Get("BlockView")
            .Warn("Mesh index " + std::to_string(MeshIndex) + " is outside the " +
                  std::to_string(Meshes.size()) + " tile meshes of " + gameObject().name());
        return;
    }
    MeshFilter->sharedMesh(Meshes[static_cast<std::size_t>(MeshIndex)]);
}
