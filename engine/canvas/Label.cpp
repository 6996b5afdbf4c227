/*
 * Lays out and draws text in an element's rectangle. The text is parsed into runs, layout() turns
 * the runs into placed glyphs, and drawing and link lookup work from those. Parsed text, layout
 * and preferred size are cached and built on demand inside const methods. The cache keys compare
 * only the rectangle's size and the canvas scale, so a setter that changes the outcome in another
 * way has to call Invalidate.
 */
#include "engine/canvas/Label.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

namespace {
// Slack for rounding: text 100.005 wide still fits an area 100 wide.
constexpr float kFitTolerance = 0.01f;

glm::vec2 ToScreen(const glm::mat4& matrix, glm::vec2 point) {
    const glm::vec4 mapped = matrix * glm::vec4(point, 0.0f, 1.0f);
    return {mapped.x, mapped.y};
}
}  // namespace

void Label::text(std::string value) {
    if (value == _text) {
        return;
    }
    _text = std::move(value);
    _parsed.reset();
    Invalidate();
}

void Label::font(std::string value) {
    _font = value.empty() ? std::string(FontLibrary::kDefaultFont) : std::move(value);
    Invalidate();
}

void Label::fontSize(float value) {
    _fontSize = std::max(0.0f, value);
    Invalidate();
}

void Label::enableAutoSizing(bool value) {
    _autoSize = value;
    Invalidate();
}

void Label::fontSizeMin(float value) {
    _fontSizeMin = std::max(0.0f, value);
    Invalidate();
}

void Label::fontSizeMax(float value) {
    _fontSizeMax = std::max(0.0f, value);
    Invalidate();
}

void Label::enableWordWrapping(bool value) {
    _wrap = value;
    Invalidate();
}

void Label::lineSpacing(float value) {
    _lineSpacing = value;
    Invalidate();
}

void Label::richText(bool value) {
    _richText = value;
    _parsed.reset();
    Invalidate();
}

const RichText& Label::parsedText() const {
    if (!_parsed) {
        _parsed = RichText::Parse(_text, _richText);
    }
    return *_parsed;
}

float Label::PixelScale() const {
    const Canvas* owner = canvas();
    return owner != nullptr ? owner->scaleFactor() : 1.0f;
}

TextLayout Label::LayoutAt(float size, float wrapWidth, float pixelScale) const {
    TextLayout::Settings settings;
    settings.font = _font;
    settings.fontSize = size;
    settings.pixelScale = pixelScale;
    settings.wrapWidth = wrapWidth;
    settings.lineSpacing = _lineSpacing;
    return TextLayout::Build(parsedText(), settings, FontLibrary::Default());
}

const TextLayout& Label::layout() const {
    const Rect area = rectTransform().rect();
    const LayoutKey key{area.size(), PixelScale()};
    if (_layout && key == _layoutKey) {
        return *_layout;
    }
    _layoutKey = key;
    // A wrap width of 0 means no wrapping, so a rectangle without width gets a tiny one instead
    // and still wraps.
    const float wrapWidth = _wrap ? std::max(area.width, 0.001f) : 0.0f;
    if (!_autoSize) {
        _sizeUsed = _fontSize;
        _layout = LayoutAt(_fontSize, wrapWidth, key.pixelScale);
        return *_layout;
    }
    const auto fits = [&](const TextLayout& candidate) {
        const glm::vec2 size = candidate.size();
        return size.x <= area.width + kFitTolerance && size.y <= area.height + kFitTolerance;
    };
    // The largest whole size that fits, by bisection: fitting only gets harder as the size grows.
    int low = static_cast<int>(std::ceil(std::min(_fontSizeMin, _fontSizeMax)));
    // The bounds are rounded inwards: 10.5 to 20 tries 11 to 20. A range of 12.2 to 12.8 holds no
    // whole size, so the loop does not run.
    int high = static_cast<int>(std::floor(std::max(_fontSizeMin, _fontSizeMax)));
    int best = -1;
    // For 10 to 20 where 14 is the largest that fits: 15 fails, then 12, 13 and 14 fit, and the
    // loop ends with best at 14. Every trial builds a whole layout.
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (fits(LayoutAt(static_cast<float>(middle), wrapWidth, key.pixelScale))) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // When no whole size fits, the smaller bound is used as it stands, even if the text overflows.
    _sizeUsed = best >= 0 ? static_cast<float>(best) : std::min(_fontSizeMin, _fontSizeMax);
    _layout = LayoutAt(_sizeUsed, wrapWidth, key.pixelScale);
    return *_layout;
}

// layout() is called for its side effect of bringing _sizeUsed up to date.
float Label::fontSizeUsed() const {
    layout();
    return _sizeUsed;
}

glm::vec2 Label::textSize() const {
    return layout().size();
}

const TextLink& Label::linkInfo(int index) const {
    static const TextLink none;
    const auto& links = parsedText().links();
    if (index < 0 || index >= static_cast<int>(links.size())) {
        return none;
    }
    return links[static_cast<std::size_t>(index)];
}

int Label::FindIntersectingLink(const glm::vec2& screenPoint) const {
    if (parsedText().links().empty()) {
        return -1;
    }
    const TextLayout& text = layout();
    const Rect area = rectTransform().rect();
    const glm::vec2 local = rectTransform().WorldToLocal(screenPoint);
    const auto& runs = parsedText().runs();
    for (const TextLayout::Glyph& glyph : text.glyphs()) {
        const int link = runs[glyph.run].link;
        if (link < 0) {
            continue;
        }
        const TextLayout::Line& line = text.lines()[glyph.line];
        // The box spans the glyph's full advance, from descent below the baseline to ascent above
        // it: origin (10, 50), x 20, advance 8, ascent 12 and descent 3 cover 30 to 38 across and
        // 47 to 62 up.
        const glm::vec2 origin = text.LineOrigin(glyph.line, area, _alignment);
        const float left = origin.x + glyph.x;
        if (local.x >= left && local.x <= left + glyph.advance && local.y >= origin.y - line.descent &&
            local.y <= origin.y + line.ascent) {
            return link;
        }
    }
    return -1;
}

glm::vec2 Label::preferredSize() const {
    const float scale = PixelScale();
    const Rect area = rectTransform().rect();
    // The width matters only for wrapped text and the height never does, so other changes of the
    // rectangle keep the cached value.
    const LayoutKey key{{_wrap ? area.width : 0.0f, 0.0f}, scale};
    if (_preferred && key == _preferredKey) {
        return *_preferred;
    }
    // Auto-sized text asks for room for its largest size, not for the one layout() picked, so the
    // answer does not depend on the current height.
    const float size = _autoSize ? std::max(_fontSizeMin, _fontSizeMax) : _fontSize;
    const float width = LayoutAt(size, 0.0f, scale).size().x;
    const float height = LayoutAt(size, _wrap ? std::max(area.width, 0.001f) : 0.0f, scale).size().y;
    _preferredKey = key;
    _preferred = glm::vec2(width, height);
    return *_preferred;
}

void Label::Populate(const CanvasDrawContext& context) {
    const TextLayout& text = layout();
    if (text.glyphs().empty()) {
        return;
    }
    const float scale = text.pixelScale();
    const Rect area = rectTransform().rect();
    const glm::mat4& toScreen = transform().localToWorldMatrix();
    // Upright text lands its glyphs on whole pixels, so each texel shows as one pixel.
    const bool upright =
        toScreen[0].y == 0.0f && toScreen[1].x == 0.0f && toScreen[0].x > 0.0f && toScreen[1].y > 0.0f;
    const auto& runs = parsedText().runs();
    const Color base = color();
    for (const TextLayout::Glyph& glyph : text.glyphs()) {
        const TextRun& run = runs[glyph.run];
        Color tint = run.color.value_or(base);
        if (run.color) {
            // The label's alpha applies to coloured runs too, so fading the label fades them: 0.5
            // times 0.5 gives 0.25.
            tint.a *= base.a;
        }
        const Color32 color = Color32::From(tint, context.alpha);
        if (color.a == 0) {
            continue;
        }
        const glm::vec2 origin = text.LineOrigin(glyph.line, area, _alignment);
        // Drawn before the image test, so a glyph without an image is underlined too. The
        // thickness is at least one pixel: at scale 0.5 that is 2 units, although an ascent of 20
        // asks for only 1.4.
        if (run.underline) {
            const TextLayout::Line& line = text.lines()[glyph.line];
            const float thickness = std::max(1.0f / scale, line.ascent * 0.07f);
            const float y = origin.y - line.descent * 0.35f;
            const float left = origin.x + glyph.x;
            const float right = left + glyph.advance;
            context.batcher.AddQuad(nullptr, {ToScreen(toScreen, {left, y - thickness}), color, {}},
                                    {ToScreen(toScreen, {right, y - thickness}), color, {}},
                                    {ToScreen(toScreen, {right, y}), color, {}},
                                    {ToScreen(toScreen, {left, y}), color, {}});
        }
        const Glyph& image = glyph.face->Image(glyph.character);
        if (image.empty || image.page == nullptr) {
            continue;
        }
        // Image offsets and sizes are in pixels, while the layout is in canvas units: at scale 2,
        // an image 24 pixels wide covers 12 units.
        const float left = origin.x + glyph.x + image.offset.x / scale;
        const float top = origin.y + image.offset.y / scale;
        const float width = image.size.x / scale;
        const float height = image.size.y / scale;
        glm::vec2 topLeft = ToScreen(toScreen, {left, top});
        glm::vec2 bottomRight = ToScreen(toScreen, {left + width, top - height});
        glm::vec2 topRight = ToScreen(toScreen, {left + width, top});
        glm::vec2 bottomLeft = ToScreen(toScreen, {left, top - height});
        // One shift moves all four corners, so the size is kept: a top left at (10.4, 20.7) goes
        // to (10, 21), a shift of (-0.4, 0.3). Rotated or mirrored text is left where it is.
        if (upright) {
            const glm::vec2 snapped(std::round(topLeft.x), std::round(topLeft.y));
            const glm::vec2 shift = snapped - topLeft;
            topLeft += shift;
            topRight += shift;
            bottomLeft += shift;
            bottomRight += shift;
        }
        const auto pageWidth = static_cast<float>(image.page->width());
        const auto pageHeight = static_cast<float>(image.page->height());
        const float u0 = image.pageRect.xMin() / pageWidth;
        const float u1 = image.pageRect.xMax() / pageWidth;
        // The page rectangle's yMin is the image's top edge, so v0 goes with the top corners and
        // v1 with the bottom ones.
        const float v0 = image.pageRect.yMin() / pageHeight;
        const float v1 = image.pageRect.yMax() / pageHeight;
        context.batcher.AddQuad(image.page, {bottomLeft, color, {u0, v1}}, {bottomRight, color, {u1, v1}},
                                {topRight, color, {u1, v0}}, {topLeft, color, {u0, v0}});
    }
}

}  // namespace engine
