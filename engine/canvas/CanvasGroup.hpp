#pragma once

#include "engine/scene/Behaviour.hpp"

namespace engine {

// Settings for a whole subtree of canvas elements: its alpha multiplies the alpha of everything below,
// blocksRaycasts false lets the pointer pass through the subtree to whatever lies behind, interactable
// false tells widgets below not to respond. Nested groups combine (alphas multiply, flags must all hold)
// up to a group that ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return _alpha; }
    // Clamped to [0, 1].
    void alpha(float value);
    bool interactable() const { return _interactable; }
    void interactable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void blocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void ignoreParentGroups(bool value) { _ignoreParentGroups = value; }

    // Whether the enabled groups on the object and above it let it be interacted with.
    static bool AllowsInteraction(const GameObject& object);
    // The combined alpha of the enabled groups on the object and above it.
    static float CombinedAlpha(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
