#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Color.hpp"

namespace engine {
class Material;
class Mesh;
class Spline;
class Sprite;
}  // namespace engine
struct BoardPalette;

// What the board is drawn with, made once and shared by every level: the marble ball, the tiles, the
// grooves along the track's curves, the goal holes and the marble shadow. Every piece takes its colour
// from a shared material, so that a theme recolours all boards at once (ApplyPalette). Pieces are drawn
// in the order of their sorting orders below.
struct BoardMeshes {
    static constexpr int WellOrder = -50;
    static constexpr int TileShadowOrder = -40;
    static constexpr int TileOrder = -30;
    static constexpr int GrooveEdgeOrder = -20;
    static constexpr int GrooveOrder = -10;
    static constexpr int HoleRimOrder = -6;
    static constexpr int FilledRimOrder = -5;
    static constexpr int HoleOrder = -4;
    // The channel sits a little below its lip: the light from the upper left leaves the upper wall in shadow.
    static constexpr glm::vec2 GrooveDrop{0.008f, -0.022f};

    // A ball of diameter 1, for marbles without a skin model and for the skin models.
    static const std::shared_ptr<engine::Mesh>& Ball();
    // One tile of one board unit per connection mask of a cell (bits: 1 right, 2 up, 4 left, 8 down): a
    // rounded square slightly inset, so that a board reads as laid tiles. The grooves are drawn along the
    // curves, not by the tiles, so every mask shows the same tile.
    static const std::vector<std::shared_ptr<engine::Mesh>>& Blocks();
    // The tile's outline, for its drop shadow.
    static const std::shared_ptr<engine::Mesh>& TileShadow();
    // A square of one unit around the origin; the tray under the tiles, scaled to the board.
    static const std::shared_ptr<engine::Mesh>& Square();
    // A disc of diameter 1 around the origin, lighter at its lower edge than at its upper one when shaded.
    static std::shared_ptr<engine::Mesh> Disc(bool shaded);
    // A band of the given width along the spline's curve in the spline object's own space.
    static std::shared_ptr<engine::Mesh> Groove(const engine::Spline& spline, float width);

    static const std::shared_ptr<engine::Material>& WellMaterial();
    static const std::shared_ptr<engine::Material>& BlockMaterial();
    static const std::shared_ptr<engine::Material>& TileShadowMaterial();
    static const std::shared_ptr<engine::Material>& GrooveEdgeMaterial();
    static const std::shared_ptr<engine::Material>& GrooveMaterial();
    static const std::shared_ptr<engine::Material>& HoleMaterial();
    static const std::shared_ptr<engine::Material>& HoleRimMaterial();
    // White: each goal tints its filled lip by its renderer's colour, the colour of the marble it holds.
    static const std::shared_ptr<engine::Material>& FilledRimMaterial();
    static void ApplyPalette(const BoardPalette& palette);

    // The ring that marks the player's marble: one unit across, its width the given share of that, white,
    // tinted by its renderer.
    static std::shared_ptr<const engine::Sprite> Ring(float widthShare);

    // The marble's shadow: a soft round sprite of one unit, tinted by its renderer.
    static const std::shared_ptr<const engine::Sprite>& SoftShadow();
};
