#pragma once

#include "engine/scene/LoadSceneMode.hpp"

class AppContext;
class AppEntity;

// Starts a scene load and tracks it on a new App entity (build index, progress, operation).
struct ScenesContextExtension {
    static AppEntity* LoadSceneAsync(AppContext& app, int sceneBuildIndex, engine::LoadSceneMode mode);
};
