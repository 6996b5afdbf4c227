#include "gameplay/level/BoardMeshes.hpp"

#include <string>

#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshBuilder.hpp"
#include "engine/render/Sprites.hpp"
#include "gameplay/levelfile/LevelFile.hpp"

const std::shared_ptr<engine::Mesh>& BoardMeshes::Ball() {
    static const std::shared_ptr<engine::Mesh> mesh = engine::MeshBuilder::Sphere("Marble", 1.0f, 16, 10);
    return mesh;
}

const std::vector<std::shared_ptr<engine::Mesh>>& BoardMeshes::Blocks() {
    static const std::vector<std::shared_ptr<engine::Mesh>> meshes = [] {
        constexpr float Half = 0.5f;
        constexpr float Groove = 0.12f;
        // In front of the tile, so the groove is drawn over it.
        constexpr float GrooveZ = -0.002f;
        const engine::Color tile = engine::Color::White();
        const engine::Color groove(0.80f, 0.82f, 0.88f, 1.0f);
        std::vector<std::shared_ptr<engine::Mesh>> made;
        engine::MeshBuilder builder;
        for (int mask = 0; mask < LevelFile::BlockMeshCount; ++mask) {
            builder.AddQuad(-Half, -Half, Half, Half, 0.0f, tile);
            if (mask != 0) {
                builder.AddQuad(-Groove, -Groove, Groove, Groove, GrooveZ, groove);
            }
            if ((mask & 1) != 0) {
                builder.AddQuad(Groove, -Groove, Half, Groove, GrooveZ, groove);
            }
            if ((mask & 2) != 0) {
                builder.AddQuad(-Groove, Groove, Groove, Half, GrooveZ, groove);
            }
            if ((mask & 4) != 0) {
                builder.AddQuad(-Half, -Groove, -Groove, Groove, GrooveZ, groove);
            }
            if ((mask & 8) != 0) {
                builder.AddQuad(-Groove, -Half, Groove, -Groove, GrooveZ, groove);
            }
            made.push_back(builder.Build("Block" + std::to_string(mask)));
        }
        return made;
    }();
    return meshes;
}

const std::shared_ptr<engine::Material>& BoardMeshes::BlockMaterial() {
    static const auto material =
        std::make_shared<engine::Material>("Block", engine::Color(0.93f, 0.93f, 0.95f, 1.0f));
    return material;
}

const std::shared_ptr<const engine::Sprite>& BoardMeshes::Disc() {
    static const std::shared_ptr<const engine::Sprite> sprite = engine::Sprites::Circle(100.0f);
    return sprite;
}
