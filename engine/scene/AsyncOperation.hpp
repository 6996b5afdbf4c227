#pragma once

#include <functional>
#include <vector>

#include "engine/scene/LoadSceneMode.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

// A scene load in progress: progress grows from 0 to 1 over the manager's load frames and the scene is
// built in the frame the operation becomes done. Shared by the manager and whoever asked for the load.
class AsyncOperation {
public:
    using Callback = std::function<void(AsyncOperation&)>;

    AsyncOperation(int buildIndex, LoadSceneMode mode, int frames);

    int buildIndex() const { return _buildIndex; }
    LoadSceneMode mode() const { return _mode; }
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    // The loaded scene once done; nullptr before, and for a build index that has no scene.
    Scene* scene() const { return _scene.get(); }
    // Runs when the operation completes, at once when it already has.
    void completed(Callback callback);

private:
    friend class SceneManager;

    // One frame of loading; returns true in the frame the load should be finished.
    bool Advance();
    void Finish(Scene* scene);

    int _buildIndex;
    LoadSceneMode _mode;
    int _framesTotal;
    int _framesDone = 0;
    float _progress = 0.0f;
    bool _done = false;
    ObjectRef<Scene> _scene;
    std::vector<Callback> _callbacks;
};

}  // namespace engine
