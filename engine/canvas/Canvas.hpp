#pragma once

#include <glm/vec2.hpp>

#include "engine/render/IScreenSpaceRoot.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {

class World;

// A screen-space canvas: the root of a tree of canvas elements drawn over the cameras' view, covering the
// whole screen. Canvas units become screen pixels by the scale factor, which the canvas scaler on the same
// object sets (1 without one). Root canvases draw in ascending sorting order, later ones over earlier
// ones, and receive the pointer in the opposite order. A canvas below another canvas is laid out and drawn
// as part of it.
class Canvas : public Behaviour, public IScreenSpaceRoot {
public:
    int sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int value) { _sortingOrder = value; }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Used when there is no enabled canvas scaler; values that are not positive are refused.
    void scaleFactor(float value);
    // Sprite pixels per canvas unit at which an image shows a sprite at its pixel size.
    float referencePixelsPerUnit() const;

    bool isRootCanvas() const;
    // The root canvas this one belongs to (itself for a root).
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    // The screen in canvas units.
    glm::vec2 size() const;

    // Places the canvas over the screen and lays out its elements: size fitters, layout groups, then
    // every element's transform. The pointer and the renderer call it before each use.
    void UpdateLayout();
    static void ForceUpdateCanvases(World& world);

protected:
    void Awake() override;

private:
    void PlaceOverScreen();

    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
};

}  // namespace engine
