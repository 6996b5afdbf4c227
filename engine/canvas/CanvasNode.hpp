#pragma once

#include <vector>

#include "engine/scene/GameObject.hpp"

namespace engine {

class Canvas;
class CanvasGroup;
class CanvasScaler;
class ContentSizeFitter;
class Graphic;
class GraphicRaycaster;
class LayoutElement;
class RectMask;
class RectTransform;
class Renderer;
class ScrollRect;
class VerticalLayoutGroup;

// The canvas' view of one scene object: which of its components play which part in layout, drawing and
// raycasts. It is worked out once and kept on the object until the object's components change, so that
// the passes over a canvas every frame cast no component. Each single member is the first such component
// in component order, as GetComponent would find it; the lists keep component order.
class CanvasNode final : public GameObject::Cache {
public:
    static const CanvasNode& Of(const GameObject& object);

    struct Drawable {
        Graphic* graphic;
        Renderer* renderer;  // only when the component is no graphic
    };

    std::vector<CanvasGroup*> groups;
    std::vector<Drawable> drawables;
    std::vector<Graphic*> graphics;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    ScrollRect* scroll = nullptr;
    RectMask* mask = nullptr;
    RectTransform* rect = nullptr;
    ContentSizeFitter* fitter = nullptr;
    VerticalLayoutGroup* layoutGroup = nullptr;
    LayoutElement* layoutElement = nullptr;

private:
    void Refresh(const GameObject& object);
};

}  // namespace engine
