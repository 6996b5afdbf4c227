#pragma once

namespace engine {

enum class LoadSceneMode {
    Single,    // the new scene replaces every loaded scene and becomes the active one
    Additive,  // the new scene joins the loaded ones; the active scene stays
};

}  // namespace engine
