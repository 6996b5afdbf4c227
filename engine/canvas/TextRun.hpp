#pragma once

#include <optional>
#include <string>

#include "engine/scene/Color.hpp"

namespace engine {

// A stretch of text with one style, as rich-text markup leaves it.
struct TextRun {
    enum class SizeKind { Inherit, Absolute, Percent, Delta };

    std::u32string text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // The label's colour when unset.
    std::optional<Color> color;
    SizeKind sizeKind = SizeKind::Inherit;
    float sizeValue = 0.0f;
    // Index of the link the run belongs to, or -1.
    int link = -1;

    // The run's font size for a label of the given size.
    float SizeFor(float labelSize) const {
        switch (sizeKind) {
            case SizeKind::Absolute:
                return sizeValue;
            case SizeKind::Percent:
                return labelSize * sizeValue / 100.0f;
            case SizeKind::Delta:
                return labelSize + sizeValue;
            case SizeKind::Inherit:
                break;
        }
        return labelSize;
    }
};

}  // namespace engine
