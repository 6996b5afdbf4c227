#pragma once

#include <vector>

namespace engine {
class GameObject;
}
class UiElement;

class UiElementExtension {
public:
    UiElementExtension() = delete;

    // The elements on the direct children of `parent`, in child order; grandchildren are not visited.
    // Uses one shared buffer: not reentrant.
    static std::vector<UiElement*> GetTopLevelChildren(const engine::GameObject& parent);

private:
    static std::vector<UiElement*>& ChildBuffer();
};
