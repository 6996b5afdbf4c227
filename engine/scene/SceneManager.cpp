/*
 * Builds scenes from registered builders, tracks which are loaded and which one is active, and
 * retires them in two stages. Immediate and asynchronous loads both end in Build; the asynchronous
 * ones wait in a queue that AdvanceLoads moves on by one frame per call. UnloadScene shifts a
 * scene to a second list and asks the world to destroy its roots, and ReleaseUnloaded frees it
 * once no roots are left. Whenever the active scene is unloaded, another takes its place, so the
 * active pointer stays usable.
 */
#include "engine/scene/SceneManager.hpp"

#include <algorithm>

#include <spdlog/fmt/fmt.h>

#include "engine/log/Logger.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace engine {

namespace {
// Register refuses negative indices, so this value cannot clash with a registered scene.
constexpr int kDefaultSceneBuildIndex = -1;
}

SceneManager::SceneManager(World& world) : _world(world) {
    _active = &MakeScene(kDefaultSceneBuildIndex, "Untitled");
}

SceneManager::~SceneManager() {
    _pending.clear();
    _active = nullptr;
    _scenes.clear();
    _unloaded.clear();
}

void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    if (buildIndex < 0) {
        Logger::Get("SceneManager")
            .Warn(fmt::format("build index {} of scene '{}' is negative; not registered", buildIndex, name));
        return;
    }
    // Registering an index again replaces its name and builder; scenes already loaded from it are
    // unaffected.
    _registrations.insert_or_assign(buildIndex, Registration{std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(int buildIndex) const {
    return _registrations.find(buildIndex) != _registrations.end();
}

int SceneManager::sceneCountInBuildSettings() const {
    // The map is ordered, so its last key is the highest: indices 0 and 4 alone give 5, gaps
    // included.
    return _registrations.empty() ? 0 : _registrations.rbegin()->first + 1;
}

Scene* SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return Build(buildIndex, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>(buildIndex, mode, _loadFrames);
    if (!IsRegistered(buildIndex)) {
        Logger::Get("SceneManager").Error(fmt::format("no scene with build index {} to load", buildIndex));
        operation->Finish(nullptr);
        return operation;
    }
    // Only the index and mode are queued; Build looks the registration up when the load completes,
    // so a replacement made in the meantime is the one used.
    _pending.push_back(operation);
    return operation;
}

void SceneManager::UnloadScene(Scene& scene) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(),
                           [&scene](const auto& loaded) { return loaded.get() == &scene; });
    if (it == _scenes.end()) {
        Logger::Get("SceneManager")
            .Warn(fmt::format("scene '{}' is not loaded; nothing to unload", scene.name()));
        return;
    }
    scene._loaded = false;
    // Ownership moves to the second list before the empty slot is erased, which keeps the scene
    // reference valid for the rest of this method and until its roots are gone.
    _unloaded.push_back(std::move(*it));
    _scenes.erase(it);
    for (const auto& root : scene._roots) {
        _world.Destroy(*root);
    }
    // Runs after the scene has left the loaded list, so the replacement cannot be the scene just
    // unloaded.
    if (_active == &scene) {
        _active = nullptr;
        EnsureActiveScene();
    }
}

void SceneManager::loadFrames(int frames) {
    _loadFrames = std::max(1, frames);
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.isLoaded()) {
        Logger::Get("SceneManager")
            .Warn(fmt::format("scene '{}' is not loaded and cannot become active", scene.name()));
        return false;
    }
    _active = &scene;
    return true;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    // The same index can be loaded more than once additively; the earliest scene still in the list
    // wins.
    for (const auto& scene : _scenes) {
        if (scene->buildIndex() == buildIndex) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

void SceneManager::MoveGameObjectToScene(GameObject& root, Scene& scene) {
    if (root.parent() != nullptr) {
        Logger::Get("SceneManager")
            .Warn(fmt::format("'{}' is not a root object and cannot move to scene '{}'", root.name(),
                              scene.name()));
        return;
    }
    // Returning here also guarantees that the two root lists below are different vectors, so the
    // push cannot invalidate the iterator into the source.
    if (&root.scene() == &scene) {
        return;
    }
    auto& from = root.scene()._roots;
    auto it = std::find_if(from.begin(), from.end(),
                           [&root](const auto& candidate) { return candidate.get() == &root; });
    if (it == from.end()) {
        return;
    }
    scene._roots.push_back(std::move(*it));
    from.erase(it);
    // The object becomes the last root of the target, and only then is told of its new scene.
    root.AssignScene(scene);
}

Scene& SceneManager::MakeScene(int buildIndex, std::string name) {
    _scenes.push_back(std::make_unique<Scene>(_world, buildIndex, std::move(name), Scene::Key{}));
    return *_scenes.back();
}

Scene* SceneManager::Build(int buildIndex, LoadSceneMode mode) {
    auto it = _registrations.find(buildIndex);
    if (it == _registrations.end()) {
        Logger::Get("SceneManager").Error(fmt::format("no scene with build index {} to load", buildIndex));
        return nullptr;
    }
    // Copied, because a builder may register scenes.
    const Registration registration = it->second;
    Scene& scene = MakeScene(buildIndex, registration.name);
    // A weak handle, so that a scene freed while its builder runs yields nullptr instead of a
    // dangling pointer.
    ObjectRef<Scene> built(&scene);
    {
        // The inner block closes the build scope before the active scene changes or other scenes
        // are unloaded.
        World::BuildScope scope(_world);
        if (registration.builder) {
            registration.builder(scene);
        }
    }
    if (!built) {
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        // Made active before the old scenes go, so unloading the previous active one does not
        // trigger the search for a replacement.
        _active = &scene;
        // Collected first, because UnloadScene erases from the list being walked.
        std::vector<Scene*> others;
        for (const auto& loaded : _scenes) {
            if (loaded.get() != &scene) {
                others.push_back(loaded.get());
            }
        }
        for (Scene* other : others) {
            UnloadScene(*other);
        }
    }
    return built.get();
}

void SceneManager::AdvanceLoads() {
    if (_pending.empty()) {
        return;
    }
    // The queue is taken out whole, so a builder that calls LoadSceneAsync appends to a fresh list
    // and not to the one being iterated. With A and B queued, if A completes and asks for C while
    // B still waits, the new queue is B, C.
    auto pending = std::move(_pending);
    _pending.clear();
    std::vector<std::shared_ptr<AsyncOperation>> waiting;
    for (const auto& operation : pending) {
        if (operation->Advance()) {
            operation->Finish(Build(operation->buildIndex(), operation->mode()));
        } else {
            waiting.push_back(operation);
        }
    }
    // Loads asked for while finishing others queue behind the ones still waiting.
    waiting.insert(waiting.end(), _pending.begin(), _pending.end());
    _pending = std::move(waiting);
}

void SceneManager::ReleaseUnloaded() {
    for (auto it = _unloaded.begin(); it != _unloaded.end();) {
        Scene& scene = **it;
        // A scene whose roots still exist is kept for another pass, since those objects may refer
        // to it.
        if (scene._roots.empty()) {
            it = _unloaded.erase(it);
            continue;
        }
        // Objects made in the scene after it was unloaded go the same way.
        for (const auto& root : scene._roots) {
            _world.Destroy(*root);
        }
        ++it;
    }
}

void SceneManager::EnsureActiveScene() {
    if (_active != nullptr) {
        return;
    }
    if (!_scenes.empty()) {
        // Falls back to the scene that has been in the list longest; an empty one is made only
        // when none is loaded.
        _active = _scenes.front().get();
        return;
    }
    _active = &MakeScene(kDefaultSceneBuildIndex, "Untitled");
}

}  // namespace engine
