#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class GameObject;
}  // namespace engine

// The debug panel: every debug action as a button under its category heading, over the game and
// under the test ads (so that what an action shows is seen). F12 opens and closes it; while it is open
// its dimmed backdrop takes every press that misses a button.
class DebugPanelView : public engine::Behaviour {
public:
    // Builds the panel, closed, under canvasObject, which must carry a canvas with a raycaster.
    static DebugPanelView& Create(engine::GameObject& canvasObject);

    bool shown() const;
    void Show(bool value);
    // The button that runs the named action; nullptr for an unknown name.
    engine::GameObject* ButtonOf(std::string_view action) const;
    // The category headings, top to bottom.
    const std::vector<engine::GameObject*>& headings() const { return _headings; }

protected:
    void Update() override;

private:
    engine::GameObject* _content = nullptr;
    std::vector<std::pair<std::string_view, engine::GameObject*>> _buttons;
    std::vector<engine::GameObject*> _headings;
};
