#pragma once

#include <vector>

#include "engine/canvas/RectOffset.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/canvas/TextAnchor.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {

// Stacks the active children of its element from the top, inside the padding, with spacing between them.
// Controlling a child's height gives it its preferred height, shrunk towards its minimum when room is
// short and grown by its flexible share when there is room to spare (force-expand makes every child at
// least flexible 1); controlling its width fits it to the inner width as far as its flexible and preferred
// widths allow. Children keep their own size along an axis that is not controlled; childAlignment places
// the stack when it does not fill the element. Children are anchored to the element's top-left corner.
class VerticalLayoutGroup : public Behaviour {
public:
    const RectOffset& padding() const { return _padding; }
    void padding(const RectOffset& value) { _padding = value; }
    float spacing() const { return _spacing; }
    void spacing(float value) { _spacing = value; }
    TextAnchor childAlignment() const { return _alignment; }
    void childAlignment(TextAnchor value) { _alignment = value; }
    bool childControlWidth() const { return _controlWidth; }
    void childControlWidth(bool value) { _controlWidth = value; }
    bool childControlHeight() const { return _controlHeight; }
    void childControlHeight(bool value) { _controlHeight = value; }
    bool childForceExpandWidth() const { return _expandWidth; }
    void childForceExpandWidth(bool value) { _expandWidth = value; }
    bool childForceExpandHeight() const { return _expandHeight; }
    void childForceExpandHeight(bool value) { _expandHeight = value; }

    // What the group needs for its children, padding included.
    float MinSize(RectTransform::Axis axis) const;
    float PreferredSize(RectTransform::Axis axis) const;

    // Places the children; the canvas layout calls it.
    void Arrange();

private:
    const std::vector<RectTransform*>& Children() const;

    // Scratch of the layout passes, kept so that a frame's layout allocates nothing.
    mutable std::vector<RectTransform*> _children;
    std::vector<float> _heights;
    std::vector<float> _minimum;
    std::vector<float> _preferred;
    std::vector<float> _flexible;

    RectOffset _padding;
    float _spacing = 0.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _expandWidth = true;
    bool _expandHeight = false;
};

}  // namespace engine
