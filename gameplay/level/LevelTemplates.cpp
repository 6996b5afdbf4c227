/*
 * Registers templates for levels and marble skins with the world and builds a level's scene
 * objects when its template is used. A level that fails to load or validate is logged and gets no
 * template; an accepted one is kept as a shared constant copy that the template's callback reads
 * on each build. Build follows a fixed order: points come first because connections store pointers
 * to them, joints come after the connections they look at, and goals, blocks and marbles follow.
 * Index i of the file's points is also index i of LevelView::LevelPoints, and the connection code
 * relies on that.
 */
#include "gameplay/level/LevelTemplates.hpp"

#include <optional>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/log/Logger.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SphereSpriteRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/spline/Spline.hpp"
#include "engine/spline/SplinePoint.hpp"
#include "gameplay/board/LevelPoint.hpp"
#include "gameplay/board/LevelPointConnection.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/camera/RingEffect.hpp"
#include "gameplay/level/BlockView.hpp"
#include "gameplay/level/BoardBuildUp.hpp"
#include "gameplay/level/BoardMeshes.hpp"
#include "gameplay/level/BoardThemeView.hpp"
#include "gameplay/level/LevelView.hpp"
#include "gameplay/level/MarbleColorsView.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "gameplay/levelfile/ValidateLevel.hpp"
#include "gameplay/marbles/GoalView.hpp"
#include "gameplay/marbles/LevelPointWalkerView.hpp"
#include "gameplay/marbles/MarbleShadow.hpp"
#include "gameplay/marbles/PlayerView.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/game/MarbleSkinData.hpp"

namespace {

engine::Logger& Log() {
    return engine::Logger::Get("LevelTemplates");
}

// How far behind the ball, towards the board, the player's ring lies, in world units.
constexpr float PlayerRingBehind = 0.02f;

// Authored positions are 2D. Things that lie on the board keep z at 0, while marbles pass
// LevelPointWalkerView::TrackZ.
glm::vec3 OnBoard(const glm::vec2& p, float z = 0.0f) {
    return {p.x, p.y, z};
}

// With three points, indices 0 to 2 pass while -1 and 3 fail; in a level without points every
// index fails. The sign is tested before the cast to an unsigned type.
bool HasPoint(const LevelFile& level, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < level.points.size();
}

// Build trusts only what it can check cheaply: pieces on points that do not exist are left out.
glm::vec2 PointOrOrigin(const LevelFile& level, int index, const std::string& what) {
    // A bad index does not stop the build: the caller still creates its goal or marble, only at
    // (0, 0), and the log names the level and the piece.
    if (HasPoint(level, index)) {
        return level.points[static_cast<std::size_t>(index)];
    }
    Log().Error(level.name + ": " + what + " is on point " + std::to_string(index) +
                ", which does not exist; placed at the origin");
    return glm::vec2(0.0f);
}

// A piece of the board that lies still while the level is played: drawn into the camera's cached picture.
engine::MeshRenderer& AddStill(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<engine::Material> material, int order) {
    object.layer(BoardLook::StaticLayer);
    object.AddComponent<engine::MeshFilter>().sharedMesh(std::move(mesh));
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterial(std::move(material));
    // Many board pieces share z 0, so they need distinct sorting orders to settle which one covers
    // which. The renderer is returned so that the caller can still adjust it, as BuildGoal does
    // with the filled rim.
    renderer.sortingOrder(order);
    return renderer;
}

// The offset is relative to the parent, and size becomes the x and y scale, so a single disc mesh
// can serve holes, rims and joints of different widths.
engine::GameObject& StillChild(engine::GameObject& parent, const std::string& name, glm::vec2 at,
                               float size) {
    engine::GameObject& object = parent.CreateChild(name);
    object.transform().localPosition(glm::vec3(at, 0.0f));
    object.transform().localScale(glm::vec3(size, size, 1.0f));
    return object;
}

engine::Color ColorOf(const LevelFile::Marble& marble) {
    return {marble.color.r, marble.color.g, marble.color.b, marble.color.a};
}

// A shaded ball in place of the ball mesh's triangles, in the material's colour.
void AddBall(engine::GameObject& model, std::shared_ptr<engine::Material> material,
             const engine::SphereLook& look) {
    // Both level marbles and skin models are made here, so a skin model built with the
    // PlayerMarble look is shaded like the ball it replaces.
    model.AddComponent<engine::MeshFilter>().sharedMesh(BoardMeshes::Ball());
    auto& renderer = model.AddComponent<engine::SphereSpriteRenderer>();
    renderer.sharedMaterial(std::move(material));
    renderer.look(look);
}

// Position and handles of a connection's curve: the authored cubic chain, or the straight line.
std::vector<engine::SplinePoint> CurveOf(const LevelFile::Connection& connection, const glm::vec2& a,
                                         const glm::vec2& b) {
    const auto& c = connection.curve;
    if (c.empty()) {
        // Handles a third of the way along keep the speed along the line even; handles on the points would
        // stall the curve at its ends, where the heading is read.
        const glm::vec3 from = OnBoard(a);
        const glm::vec3 to = OnBoard(b);
        const glm::vec3 third = (to - from) / 3.0f;
        // Each entry is position, incoming handle, outgoing handle. From (0, 0) to (3, 0), third
        // is (1, 0, 0): the first point gets handles at x = -1 and x = 1, the second at x = 2 and
        // x = 4.
        return {{from, from - third, from + third}, {to, to - third, to + third}};
    }
    std::vector<engine::SplinePoint> points;
    // The list runs joint, handle, handle, joint, so joints sit at every third index. Seven
    // entries give joints at 0, 3 and 6; the middle one takes entry 2 as its incoming and entry 4
    // as its outgoing handle.
    for (std::size_t joint = 0; joint < c.size(); joint += 3) {
        engine::SplinePoint point;
        point.position = OnBoard(c[joint]);
        // The first joint has no entry before it and the last none after it, so the outer handles
        // fall back to the joint's own position instead of reading outside the list.
        point.handleIn = joint > 0 ? OnBoard(c[joint - 1]) : point.position;
        point.handleOut = joint + 1 < c.size() ? OnBoard(c[joint + 1]) : point.position;
        points.push_back(point);
    }
    return points;
}

// The ball is drawn in the material's colour, which the player's skin model or the level's marble colours
// replace.
LevelPointWalkerView& BuildMarble(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                                  const LevelFile::Marble& marble, const glm::vec2& at, LevelView& level,
                                  const LevelTemplates::SoundLoader& sounds, bool isPlayer,
                                  std::shared_ptr<engine::Material> material) {
    engine::GameObject& object = parent.CreateChild(name);
    object.layer(LevelTemplates::MarbleLayer);
    object.transform().localPosition(OnBoard(at, LevelPointWalkerView::TrackZ));
    // This scale also applies to every child and to the collider, which is why sizes given in
    // world units are divided by it below.
    object.transform().localScale(glm::vec3(marble.scale));

    // The model: the ball that spins. The player's skin model replaces it.
    engine::GameObject& model = object.CreateChild("Model");
    AddBall(model, std::move(material),
            isPlayer ? BoardLook::Current().PlayerMarble : BoardLook::Current().Marble);

    engine::GameObject& shadowObject = object.CreateChild("Shadow");
    shadowObject.transform().localPosition(MarbleShadow::Position);
    shadowObject.transform().localScale(glm::vec3(MarbleShadow::Size));
    auto& shadow = shadowObject.AddComponent<engine::SpriteRenderer>();
    shadow.sprite(BoardMeshes::SoftShadow());
    shadow.color(engine::Color(0.0f, 0.0f, 0.0f, MarbleShadow::Alpha));

    // The collider and body go first so that the view finds them when it wakes.
    auto& collider = object.AddComponent<engine::SphereCollider>();
    collider.isTrigger(true);
    // The collider's radius is in local units. A radius of 0.25 at scale 0.5 is stored as 0.5,
    // which the object's scale brings back to 0.25. A scale of zero or less skips the division.
    collider.radius(marble.scale > 0.0f ? marble.radius / marble.scale : marble.radius);
    object.AddComponent<engine::Rigidbody>().isKinematic(true);

    // Stays null for marbles other than the player's, so their walker gets no Mark.
    engine::SpriteRenderer* mark = nullptr;
    if (isPlayer) {
        // Just behind the ball, so that it rings the ball on the tilted view and lies over the shadow.
        const BoardLook& look = BoardLook::Current();
        const float scale = marble.scale > 0.0f ? marble.scale : 1.0f;
        engine::GameObject& ringObject = object.CreateChild("PlayerRing");
        // At scale 0.5 the local offset is 0.04, which the parent's scale turns back into 0.02.
        // The diameter on the next line is compensated in the same way.
        ringObject.transform().localPosition(glm::vec3(0.0f, 0.0f, PlayerRingBehind / scale));
        ringObject.transform().localScale(glm::vec3(look.PlayerRingDiameter / scale));
        mark = &ringObject.AddComponent<engine::SpriteRenderer>();
        // The sprite takes its thickness as a share of the diameter: a width of 0.06 on a diameter
        // of 0.6 gives 0.1. The marble's scale would cancel out of this ratio, so it does not
        // appear.
        mark->sprite(BoardMeshes::Ring(look.PlayerRingWidth / look.PlayerRingDiameter));
        // Starts in the first theme's colour, so the look must hold at least one theme. Build
        // later hands this ring to BoardThemeView.
        mark->color(look.Themes.front().PlayerRing);
    }

    auto& walker = object.AddComponent<LevelPointWalkerView>();
    walker.StopDuration = marble.stopDuration;
    walker.RotationSpeed = marble.rotationSpeed;
    walker.Level = &level;
    // Only the model child is given for spinning. The shadow and ring are its siblings, so they do
    // not turn with the ball.
    walker.RotateTransform = &model.transform();
    walker.Shadow = &shadow;
    walker.Mark = mark;
    // An empty loader is accepted and leaves both sounds at their defaults, so a level can be
    // built without audio.
    if (sounds) {
        walker.CollisionSound = sounds(marble.collisionSound);
        walker.GoalSound = sounds(marble.goalSound);
    }
    if (isPlayer) {
        object.AddComponent<PlayerView>(contexts).LevelPointWalkerView = &walker;
    }
    return walker;
}

void BuildGoal(engine::GameObject& parent, int index, const LevelFile::Goal& goal, const glm::vec2& at) {
    engine::GameObject& object = parent.CreateChild("Goal" + std::to_string(index));
    object.layer(LevelTemplates::MarbleLayer);
    object.transform().localPosition(OnBoard(at));
    // A dark hole with a lit lower lip, cut into the board.
    const BoardLook& look = BoardLook::Current();
    // The rim disc is wider than the hole by the rim width on each side and sits 0.012 lower. With
    // a rim width of 0.02, about 0.032 shows below the hole and 0.008 above it, which makes the
    // lower lip.
    AddStill(StillChild(object, "HoleRim", {0.0f, -0.012f}, look.HoleDiameter + 2.0f * look.HoleRimWidth),
             BoardMeshes::Disc(false), BoardMeshes::HoleRimMaterial(), BoardMeshes::HoleRimOrder);
    engine::MeshRenderer& filled = AddStill(
        StillChild(object, "FilledRim", {0.0f, 0.0f}, look.HoleDiameter + 2.0f * look.FilledRimWidth),
        BoardMeshes::Disc(false), BoardMeshes::FilledRimMaterial(), BoardMeshes::FilledRimOrder);
    // The goal starts with its filled rim hidden; GoalView receives the renderer below as
    // FilledRim.
    filled.enabled(false);
    AddStill(StillChild(object, "Hole", {0.0f, 0.0f}, look.HoleDiameter), BoardMeshes::Disc(true),
             BoardMeshes::HoleMaterial(), BoardMeshes::HoleOrder);
    auto& collider = object.AddComponent<engine::SphereCollider>();
    collider.isTrigger(true);
    // The goal object is not scaled, so the authored radius goes in as it is, unlike a marble's,
    // which is divided by its scale.
    collider.radius(goal.radius);
    // Level with the marbles, so that a contact happens at the distance the level checks assume.
    collider.center(glm::vec3(0.0f, 0.0f, LevelPointWalkerView::TrackZ));
    // Scales and timings are copied for each goal, so two goals of one level can have different
    // ring effects.
    RingEffect& effect = RingEffect::Create(object);
    effect.Ring1StartScale = goal.effect.ring1StartScale;
    effect.Ring1EndScale = goal.effect.ring1EndScale;
    effect.Ring1ScaleDuration = goal.effect.ring1ScaleDuration;
    effect.Ring2StartScale = goal.effect.ring2StartScale;
    effect.Ring2EndScale = goal.effect.ring2EndScale;
    effect.Ring2ScaleDuration = goal.effect.ring2ScaleDuration;
    effect.Ring2Delay = goal.effect.ring2Delay;
    auto& view = object.AddComponent<GoalView>();
    view.Effect = &effect;
    view.FilledRim = &filled;
}

}  // namespace

// May run more than once for the same level: it only reads the file data, and the objects it
// creates go below the given root. Bad point indices are logged and worked around, so a view is
// returned even then.
LevelView& LevelTemplates::Build(engine::GameObject& root, Contexts& contexts, const LevelFile& level,
                                 const SoundLoader& sounds) {
    auto& view = root.AddComponent<LevelView>();
    view.LevelBounds = level.levelBounds;
    view.HintDirections = level.hintDirections;
    auto& theme = root.AddComponent<BoardThemeView>(contexts);
    const BoardLook& look = BoardLook::Current();

    // The tray fills the frame's open cell, so nothing of the camera's colour shows between the tiles.
    const RectInt& bounds = level.levelBounds;
    engine::GameObject& well = root.CreateChild("Well");
    well.transform().localPosition(
        glm::vec3(static_cast<float>(bounds.x) + static_cast<float>(bounds.width) / 2.0f,
                  static_cast<float>(bounds.y) + static_cast<float>(bounds.height) / 2.0f, 0.0f));
    // Bounds hold the distance from the first cell to the last, not a count of cells. Columns 0 to
    // 4 have width 4, so the centre is at 2 and the scale is 5, which adds half a cell beyond each
    // outer column.
    well.transform().localScale(
        glm::vec3(static_cast<float>(bounds.width) + 1.0f, static_cast<float>(bounds.height) + 1.0f, 1.0f));
    AddStill(well, BoardMeshes::Square(), BoardMeshes::WellMaterial(), BoardMeshes::WellOrder);

    engine::GameObject& pointsParent = root.CreateChild("LevelPoints");
    // Every point gets an object, whether connected or not. Skipping one would shift the later
    // entries of LevelPoints away from the file's indices.
    for (std::size_t i = 0; i < level.points.size(); ++i) {
        engine::GameObject& object = pointsParent.CreateChild("LevelPoint" + std::to_string(i));
        object.transform().localPosition(OnBoard(level.points[i]));
        view.LevelPoints.push_back(&object.AddComponent<LevelPoint>());
    }

    engine::GameObject& connectionsParent = root.CreateChild("Connections");
    for (std::size_t i = 0; i < level.connections.size(); ++i) {
        const LevelFile::Connection& authored = level.connections[i];
        // Tested before any object is created and before the casts below, since both indices are
        // used to look up points without a further check. Names keep the file's numbering: if
        // connection 1 is skipped, Connection0 and Connection2 remain.
        if (!HasPoint(level, authored.pointA) || !HasPoint(level, authored.pointB)) {
            Log().Error(level.name + ": connection " + std::to_string(i) +
                        " joins points that do not exist; left out");
            continue;
        }
        engine::GameObject& object = connectionsParent.CreateChild("Connection" + std::to_string(i));
        auto& spline = object.AddComponent<engine::Spline>();
        const auto a = static_cast<std::size_t>(authored.pointA);
        const auto b = static_cast<std::size_t>(authored.pointB);
        spline.SetPoints(CurveOf(authored, level.points[a], level.points[b]));
        // The curve must be complete before the two groove meshes are made from this spline
        // further down.
        spline.Rebuild();
        auto& connection = object.AddComponent<LevelPointConnection>();
        connection.Spline = &spline;
        connection.LevelPointA = view.LevelPoints[a];
        connection.LevelPointB = view.LevelPoints[b];
        // Both ends list the connection, so it can be reached from either point. The joints step
        // also reads these lists to find points that no groove touches.
        view.LevelPoints[a]->Connections.push_back(&connection);
        view.LevelPoints[b]->Connections.push_back(&connection);
        // The groove follows the curve the marble follows.
        AddStill(object.CreateChild("GrooveEdge"), BoardMeshes::Groove(spline, look.GrooveEdgeWidth),
                 BoardMeshes::GrooveEdgeMaterial(), BoardMeshes::GrooveEdgeOrder);
        engine::GameObject& groove = object.CreateChild("Groove");
        // The groove is shifted against its edge by GrooveDrop. The joints add the same offset to
        // their inner disc; changing one without the other would put the discs out of line with
        // the grooves.
        groove.transform().localPosition(glm::vec3(BoardMeshes::GrooveDrop, 0.0f));
        AddStill(groove, BoardMeshes::Groove(spline, look.GrooveWidth), BoardMeshes::GrooveMaterial(),
                 BoardMeshes::GrooveOrder);
    }

    // Round joints where grooves meet or end; the points themselves are never drawn.
    engine::GameObject& joints = root.CreateChild("Joints");
    const auto edgeDisc = BoardMeshes::Disc(false);
    for (std::size_t i = 0; i < level.points.size(); ++i) {
        // Runs after all connections are in place. A point without any, including one whose
        // connections were all left out, gets no disc.
        if (view.LevelPoints[i]->Connections.empty()) {
            continue;
        }
        const glm::vec2 at = level.points[i];
        AddStill(StillChild(joints, "JointEdge" + std::to_string(i), at, look.GrooveEdgeWidth), edgeDisc,
                 BoardMeshes::GrooveEdgeMaterial(), BoardMeshes::GrooveEdgeOrder);
        // Both discs take the width, material and sorting order of the groove part they continue,
        // so that they blend into it.
        AddStill(
            StillChild(joints, "Joint" + std::to_string(i), at + BoardMeshes::GrooveDrop, look.GrooveWidth),
            edgeDisc, BoardMeshes::GrooveMaterial(), BoardMeshes::GrooveOrder);
    }

    engine::GameObject& goalsParent = root.CreateChild("Goals");
    for (std::size_t i = 0; i < level.goals.size(); ++i) {
        const LevelFile::Goal& goal = level.goals[i];
        BuildGoal(goalsParent, static_cast<int>(i), goal,
                  PointOrOrigin(level, goal.point, "goal " + std::to_string(i)));
    }

    engine::GameObject& blocksParent = root.CreateChild("Blocks");
    for (std::size_t i = 0; i < level.blocks.size(); ++i) {
        const LevelFile::Block& block = level.blocks[i];
        engine::GameObject& object = blocksParent.CreateChild("Block" + std::to_string(i));
        object.layer(BoardLook::StaticLayer);
        // Cell coordinates serve directly as positions, in the same units as the points, so cell
        // (3, 2) lies at x = 3, y = 2.
        object.transform().localPosition(
            glm::vec3(static_cast<float>(block.cell.x), static_cast<float>(block.cell.y), 0.0f));
        // The filter gets no mesh here. It is handed to BlockView below, together with the set of
        // block meshes and the authored index into it.
        auto& filter = object.AddComponent<engine::MeshFilter>();
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.sharedMaterial(BoardMeshes::BlockMaterial());
        renderer.sortingOrder(BoardMeshes::TileOrder);
        engine::GameObject& shadow = object.CreateChild("Shadow");
        // As a child of the block, the shadow keeps this offset when the block is moved.
        shadow.transform().localPosition(glm::vec3(0.02f, -look.TileShadowDrop, 0.0f));
        AddStill(shadow, BoardMeshes::TileShadow(), BoardMeshes::TileShadowMaterial(),
                 BoardMeshes::TileShadowOrder);
        auto& blockView = object.AddComponent<BlockView>();
        blockView.Meshes = BoardMeshes::Blocks();
        blockView.MeshFilter = &filter;
        blockView.MeshRenderer = &renderer;
        blockView.MeshIndex = block.meshIndex;
    }

    // The player's marble first, so that it is linked, stepped and told of contacts before the others.
    engine::GameObject& marblesParent = root.CreateChild("Marbles");
    // The view itself is passed along so that the walker can point back to its level.
    view.Player = &BuildMarble(contexts, marblesParent, "Player", level.player,
                               PointOrOrigin(level, level.player.point, "the player"), view, sounds, true,
                               std::make_shared<engine::Material>("Player", ColorOf(level.player)));
    theme.PlayerRing = view.Player->Mark;
    // This view gets the player's authored colour but not the player's material, so it recolours
    // the other marbles and leaves the player's ball alone.
    auto& colors = root.AddComponent<MarbleColorsView>(contexts);
    colors.PlayerColor = ColorOf(level.player);
    for (std::size_t i = 0; i < level.marbles.size(); ++i) {
        const LevelFile::Marble& marble = level.marbles[i];
        const std::string name = "Marble" + std::to_string(i);
        auto material = std::make_shared<engine::Material>(name, ColorOf(marble));
        // The material is shared between this list and the ball's renderer, so a colour set
        // through the list reaches the ball. The pointer is copied here, before the move below
        // gives it away.
        colors.Marbles.push_back({ColorOf(marble), material});
        view.Marbles.push_back(&BuildMarble(contexts, marblesParent, name, marble,
                                            PointOrOrigin(level, marble.point, name), view, sounds, false,
                                            std::move(material)));
    }
    // Added last, when all pieces of the board are already below root.
    root.AddComponent<BoardBuildUp>();
    return view;
}

bool LevelTemplates::Register(engine::World& world, Contexts& contexts, LevelFile level, float speed,
                              SoundLoader sounds) {
    // The checks use the speed and fixed step as they are now. If either changes later, levels
    // already registered are not checked again.
    const std::vector<std::string> problems = ValidateLevel(level, speed, world.time().fixedDeltaTime());
    if (!problems.empty()) {
        for (const std::string& problem : problems) {
            Log().Error(problem);
        }
        Log().Error("Level " + level.name + " is not registered");
        return false;
    }
    // From here on level has been moved from, so the name is read through shared.
    auto shared = std::make_shared<const LevelFile>(std::move(level));
    world.templates().Register(shared->name,
                               [&contexts, shared, sounds = std::move(sounds)](engine::GameObject& root) {
                                   Build(root, contexts, *shared, sounds);
                               });
    return true;
}

int LevelTemplates::RegisterAll(engine::World& world, Contexts& contexts, const IGameConfig& config,
                                const std::filesystem::path& levelsFolder, SoundLoader sounds) {
    int registered = 0;
    for (const std::string& name : config.Levels()) {
        // Names come from the configuration; one that would leave the level folder is not a level.
        const std::filesystem::path file = std::filesystem::path(name + ".json");
        // "a/b" is refused for its parent path, and any name containing ".." is refused, even
        // "a..b". The test precedes the join because operator/ discards levelsFolder when the
        // right-hand path is absolute.
        if (name.empty() || file.has_parent_path() || name.find("..") != std::string::npos) {
            Log().Error("Level name \"" + name + "\" is not a file name in the level folder; not registered");
            continue;
        }
        std::optional<LevelFile> level =
            LevelFileReader::Load(levelsFolder / file, config.Speed(), world.time().fixedDeltaTime());
        // A level that cannot be loaded is skipped without affecting the others. It does not add
        // to the returned count.
        if (!level) {
            Log().Error("Level " + name + " is not registered");
            continue;
        }
        // The configured name replaces whatever name the file holds, so the template name and the
        // messages logged during a build agree.
        level->name = name;
        const auto shared = std::make_shared<const LevelFile>(std::move(*level));
        // The sound loader is copied rather than moved, because the following levels need it too.
        world.templates().Register(name, [&contexts, shared, sounds](engine::GameObject& root) {
            Build(root, contexts, *shared, sounds);
        });
        ++registered;
    }
    return registered;
}

void LevelTemplates::RegisterMarbleModels(engine::World& world, const std::vector<MarbleSkinData>& skins) {
    for (const MarbleSkinData& skin : skins) {
        // A skin without a model name has nothing to register under.
        if (skin.PlayerMarble.empty()) {
            continue;
        }
        engine::Color color = skin.PlayerColor;
        // Colour and name are copied into the callback, so the list of skins need not outlive this
        // call. Each build makes a new material, so recolouring one model leaves others of the
        // same skin unchanged.
        world.templates().Register(skin.PlayerMarble, [color,
                                                       name = skin.PlayerMarble](engine::GameObject& root) {
            AddBall(root, std::make_shared<engine::Material>(name, color), BoardLook::Current().PlayerMarble);
        });
    }
}
