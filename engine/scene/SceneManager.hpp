#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.hpp"
#include "engine/scene/LoadSceneMode.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

class GameObject;
class World;

// Fills a freshly made scene with its objects. Awake and OnEnable of what it builds run once it returns.
using SceneBuilder = std::function<void(Scene& scene)>;

// The loaded scenes, the active one (where new root objects go) and the builders of the scenes by build
// index. There is always at least one loaded scene: the world starts with an empty one (build index -1).
class SceneManager {
public:
    static constexpr int kDefaultLoadFrames = 3;

    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(int buildIndex, std::string name, SceneBuilder builder);
    bool IsRegistered(int buildIndex) const;
    // One more than the highest registered build index.
    int sceneCountInBuildSettings() const;

    // Builds the scene now. An unknown build index logs an error and loads nothing (nullptr).
    Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Starts a load that completes over loadFrames() frames (advanced at the end of each frame). An unknown
    // build index logs an error and gives an operation that is already done, without a scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                   LoadSceneMode mode = LoadSceneMode::Single);
    // Takes the scene out of the loaded list at once; its objects are destroyed at the end of the frame.
    void UnloadScene(Scene& scene);

    int loadFrames() const { return _loadFrames; }
    // Values below 1 are raised to 1.
    void loadFrames(int frames);

    Scene& GetActiveScene() const { return *_active; }
    // Refused (false) for a scene that is not loaded.
    bool SetActiveScene(Scene& scene);
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetSceneByName(std::string_view name) const;
    std::size_t sceneCount() const { return _scenes.size(); }
    Scene& GetSceneAt(std::size_t index) const { return *_scenes.at(index); }
    // Moves a root object (with its children) to another loaded scene.
    void MoveGameObjectToScene(GameObject& root, Scene& scene);

private:
    friend class Frame;
    friend class World;

    struct Registration {
        std::string name;
        SceneBuilder builder;
    };

    Scene& MakeScene(int buildIndex, std::string name);
    Scene* Build(int buildIndex, LoadSceneMode mode);
    // One frame of progress for every pending load, in the order they were asked for.
    void AdvanceLoads();
    // Frees unloaded scenes whose objects are gone.
    void ReleaseUnloaded();
    void EnsureActiveScene();

    World& _world;
    std::map<int, Registration> _registrations;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::unique_ptr<Scene>> _unloaded;
    std::vector<std::shared_ptr<AsyncOperation>> _pending;
    Scene* _active = nullptr;
    int _loadFrames = kDefaultLoadFrames;
};

}  // namespace engine
