/*
 * Builds a LayoutBox from one JSON object; a negative width or height is reported against "Size",
 * while zero passes.
 */
#include "screens/common/ViewLayout.hpp"

LayoutBox ViewLayout::Box(const ConfigJson& json, std::string_view field) {
    const ConfigJson box = json.Object(field);
    LayoutBox read;
    read.Anchor = box.Vec2("Anchor");
    read.Position = box.Vec2("Position");
    read.Size = box.Vec2("Size");
    if (read.Size.x < 0.0f || read.Size.y < 0.0f) {
        box.Fail("Size", "must not be negative");
    }
    return read;
}
