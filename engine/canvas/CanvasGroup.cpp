/*
 * Works out what the canvas groups on an object and its ancestors add up to. Both queries climb
 * from the object to the top, skip disabled groups and stop early at one that ignores its parents.
 */
#include "engine/canvas/CanvasGroup.hpp"

#include <algorithm>

#include "engine/canvas/CanvasNode.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

void CanvasGroup::alpha(float value) {
    _alpha = std::clamp(value, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* current = &object; current != nullptr; current = current->parent()) {
        for (const CanvasGroup* group : CanvasNode::Of(*current).groups) {
            if (!group->enabled()) {
                continue;
            }
            if (!group->interactable()) {
                return false;
            }
            // Tested after interactable, so a group that ignores its parents can still refuse for
            // itself.
            if (group->ignoreParentGroups()) {
                return true;
            }
        }
    }
    return true;
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* current = &object; current != nullptr; current = current->parent()) {
        for (const CanvasGroup* group : CanvasNode::Of(*current).groups) {
            if (!group->enabled()) {
                continue;
            }
            // Alpha 0.5 below a group of 0.8 gives 0.4, or stays 0.5 if the lower group ignores
            // its parents.
            alpha *= group->alpha();
            if (group->ignoreParentGroups()) {
                return alpha;
            }
        }
    }
    return alpha;
}

}  // namespace engine
