#pragma once

#include <optional>
#include <string>

#include "engine/canvas/Graphic.hpp"
#include "engine/canvas/RichText.hpp"
#include "engine/canvas/TextAnchor.hpp"
#include "engine/canvas/TextLayout.hpp"

namespace engine {

// Rich text in the element's rectangle (see RichText for the markup), aligned and wrapped at spaces. With
// auto-sizing the label takes the largest whole font size between the minimum and the maximum at which the
// text fits its rectangle (the minimum when none does). Links of the markup can be found under a screen
// point; a run's own colour is multiplied by the label's alpha, so fades reach coloured text too.
class Label : public Graphic {
public:
    const std::string& text() const { return _text; }
    void text(std::string value);
    // A font file name of the font library; the default font when empty or unknown.
    const std::string& font() const { return _font; }
    void font(std::string value);
    float fontSize() const { return _fontSize; }
    void fontSize(float value);
    bool enableAutoSizing() const { return _autoSize; }
    void enableAutoSizing(bool value);
    float fontSizeMin() const { return _fontSizeMin; }
    void fontSizeMin(float value);
    float fontSizeMax() const { return _fontSizeMax; }
    void fontSizeMax(float value);
    TextAnchor alignment() const { return _alignment; }
    void alignment(TextAnchor value) { _alignment = value; }
    bool enableWordWrapping() const { return _wrap; }
    void enableWordWrapping(bool value);
    float lineSpacing() const { return _lineSpacing; }
    void lineSpacing(float value);
    // Without it, markup shows as written.
    bool richText() const { return _richText; }
    void richText(bool value);

    // The size the text is set in, after auto-sizing.
    float fontSizeUsed() const;
    // The laid-out text's width and height in canvas units.
    glm::vec2 textSize() const;
    const RichText& parsedText() const;
    const TextLayout& layout() const;

    int linkCount() const { return static_cast<int>(parsedText().links().size()); }
    // An empty link for an index out of range.
    const TextLink& linkInfo(int index) const;
    // The index of the link under a screen point, or -1.
    int FindIntersectingLink(const glm::vec2& screenPoint) const;

    // Width unwrapped; height wrapped to the current width.
    glm::vec2 preferredSize() const override;
    void Populate(const CanvasDrawContext& context) override;

private:
    struct LayoutKey {
        glm::vec2 size{-1.0f};
        float pixelScale = 0.0f;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };

    float PixelScale() const;
    TextLayout LayoutAt(float size, float wrapWidth, float pixelScale) const;
    void Invalidate() {
        _layout.reset();
        _preferred.reset();
    }

    std::string _text;
    std::string _font = FontLibrary::kDefaultFont;
    float _fontSize = 36.0f;
    bool _autoSize = false;
    float _fontSizeMin = 18.0f;
    float _fontSizeMax = 72.0f;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    float _lineSpacing = 0.0f;
    bool _richText = true;

    mutable std::optional<RichText> _parsed;
    mutable std::optional<TextLayout> _layout;
    mutable LayoutKey _layoutKey;
    // Layout groups ask for the preferred size several times a pass.
    mutable std::optional<glm::vec2> _preferred;
    mutable LayoutKey _preferredKey;
    mutable float _sizeUsed = 36.0f;
};

}  // namespace engine
