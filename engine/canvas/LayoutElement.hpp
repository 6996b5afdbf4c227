#pragma once

#include "engine/scene/Behaviour.hpp"

namespace engine {

// Sizes a layout group gives its element, overriding what the element's content asks for. A negative value
// is unset. Flexible sizes share the room left after the preferred sizes, in proportion.
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout() const { return _ignoreLayout; }
    void ignoreLayout(bool value) { _ignoreLayout = value; }
    float minWidth() const { return _minWidth; }
    void minWidth(float value) { _minWidth = value; }
    float minHeight() const { return _minHeight; }
    void minHeight(float value) { _minHeight = value; }
    float preferredWidth() const { return _preferredWidth; }
    void preferredWidth(float value) { _preferredWidth = value; }
    float preferredHeight() const { return _preferredHeight; }
    void preferredHeight(float value) { _preferredHeight = value; }
    float flexibleWidth() const { return _flexibleWidth; }
    void flexibleWidth(float value) { _flexibleWidth = value; }
    float flexibleHeight() const { return _flexibleHeight; }
    void flexibleHeight(float value) { _flexibleHeight = value; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
};

}  // namespace engine
