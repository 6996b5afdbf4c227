#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/levelfile/LevelFile.hpp"

namespace engine {
class AudioClip;
class GameObject;
class World;
}  // namespace engine
class Contexts;
class IGameConfig;
class MarbleSkinData;
class LevelView;

// The level loader: turns level files into object templates of the world, one per level name, so that
// a level is built like any other view from its asset name. A built level is a root with LevelView and,
// below it, the points (switched off), the connections with their splines, the goals, the blocks and
// the marbles, the player's first. Its views take the given contexts, which must outlive the templates.
class LevelTemplates {
public:
    using SoundLoader = std::function<std::shared_ptr<const engine::AudioClip>(const std::string& name)>;

    // The physics layer of marbles and goals; coins and other colliders use other layers.
    static constexpr int MarbleLayer = 8;

    // Reads <levelsFolder>/<name>.json for every name of the configuration's Levels and registers each
    // valid one. A file that is missing, broken or fails the level checks is logged and not registered:
    // it is a missing asset. Returns how many were registered.
    static int RegisterAll(engine::World& world, Contexts& contexts, const IGameConfig& config,
                           const std::filesystem::path& levelsFolder, SoundLoader sounds);
    // Checks the level for the marble speed and the world's physics step and registers it under its name;
    // false, with every problem logged, when it is rejected.
    static bool Register(engine::World& world, Contexts& contexts, LevelFile level, float speed,
                         SoundLoader sounds);
    // One model template per marble skin, under the skin's model name: the ball in the skin's colour.
    static void RegisterMarbleModels(engine::World& world, const std::vector<MarbleSkinData>& skins);
    // Builds the scene objects of the level below root, which gets the LevelView.
    static LevelView& Build(engine::GameObject& root, Contexts& contexts, const LevelFile& level,
                            const SoundLoader& sounds);
};
