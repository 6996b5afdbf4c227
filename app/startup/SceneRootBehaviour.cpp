/*
 * Reads StartsHidden once, in Awake; setting it later hides nothing.
 */
#include "app/startup/SceneRootBehaviour.hpp"

#include "engine/scene/GameObject.hpp"

void SceneRootBehaviour::Awake() {
    if (StartsHidden) {
        gameObject().SetActive(false);
    }
}
