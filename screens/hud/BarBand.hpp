#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Behaviour.hpp"

namespace engine {
class RectTransform;
}  // namespace engine
class Contexts;

// Reports the band of the screen that one bar over the board covers into App BarBands: from the
// screen's edge the bar sits at to the farthest edge of its elements, in screen pixels, as the elements
// are laid out. It measures when the bar is enabled and after every frame, so that a changed layout, a
// resized window or new safe-area insets move the board with it. A hidden bar keeps its last band
// counted, so that the board does not jump when the bar shows.
class BarBand : public engine::Behaviour {
public:
    explicit BarBand(Contexts& contexts) : _contexts(contexts) {}

    enum class Edge { Top, Bottom };

    Edge BandEdge = Edge::Top;
    // Elements of the bar, descendants of its object: they die with it.
    std::vector<engine::RectTransform*> Elements;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    // The pixels the elements reach from the edge, 0 when the bar lies on no canvas or has no elements.
    int Measure();
    void Report();

    Contexts& _contexts;
    // The screen the bar was last laid out for; elements that were inactive then missed the canvas'
    // layout and are placed here.
    glm::ivec2 _laidOutFor{0};
    bool _stale = true;
};
