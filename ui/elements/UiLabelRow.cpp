/*
 * Gives all member labels one whole-number font size. Add and Variants only mark the row stale;
 * LateUpdate then runs Fit, and does so again whenever Changed finds a live label that differs
 * from what the last fit recorded in its member. Fit narrows the size down by asking FitsAt, which
 * lays out each member's current text and its variants against the label's box.
 */
#include "ui/elements/UiLabelRow.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/canvas/RichText.hpp"
#include "engine/canvas/TextLayout.hpp"
#include "engine/render/FontLibrary.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

// The label's own test of a fit, so that the row and the label never disagree.
constexpr float kFitTolerance = 0.01f;

// A label without a canvas is measured at scale 1.
float PixelScale(const engine::Label& label) {
    const engine::Canvas* canvas = label.canvas();
    return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

bool Fits(const engine::Label& label, const engine::RichText& text, float size, float pixelScale) {
    const engine::Rect box = label.rectTransform().rect();
    engine::TextLayout::Settings settings;
    settings.font = label.font();
    settings.fontSize = size;
    settings.pixelScale = pixelScale;
    // A wrap width of 0 stands for no wrapping, so a wrapping label whose box has no width is
    // given 0.001 instead of falling into that case.
    settings.wrapWidth = label.enableWordWrapping() ? std::max(box.width, 0.001f) : 0.0f;
    settings.lineSpacing = label.lineSpacing();
    const glm::vec2 laid = engine::TextLayout::Build(text, settings, engine::FontLibrary::Default()).size();
    return laid.x <= box.width + kFitTolerance && laid.y <= box.height + kFitTolerance;
}

}  // namespace

void UiLabelRow::Add(UiLabel& label) {
    if (label.Label == nullptr) {
        return;
    }
    Member member;
    member.label = &label;
    // Both values are read before auto sizing is switched off below. Cap needs them later, when
    // the label itself can no longer tell: Fit overwrites its font size.
    member.autoSized = label.Label->enableAutoSizing();
    member.givenSize = label.Label->fontSize();
    label.Label->enableAutoSizing(false);
    _members.push_back(std::move(member));
    _stale = true;
}

// The label must have been added before; for one that is not a member the texts are dropped.
void UiLabelRow::Variants(const UiLabel& label, std::vector<std::string> texts) {
    for (Member& member : _members) {
        if (member.label.get() == &label) {
            member.variants = std::move(texts);
            _stale = true;
            return;
        }
    }
}

float UiLabelRow::Cap(const Member& member) {
    const engine::Label& label = *member.label->Label;
    return member.autoSized ? label.fontSizeMax() : member.givenSize;
}

// A label that is gone counts as a change, so that Fit removes it and the others may grow. That
// test also has to come first, because the comparisons after it dereference the label. The floats
// are compared exactly.
bool UiLabelRow::Changed() const {
    for (const Member& member : _members) {
        const UiLabel* label = member.label.get();
        if (label == nullptr) {
            return true;
        }
        if (label->Text() != member.text || label->Label->rectTransform().rect().size() != member.box ||
            Cap(member) != member.cap || PixelScale(*label->Label) != member.pixelScale) {
            return true;
        }
    }
    return false;
}

// Relies on Fit having removed dead members and stored each pixel scale; the labels are
// dereferenced here without a check. One text that does not fit settles the answer for the whole
// row.
bool UiLabelRow::FitsAt(float size) const {
    for (const Member& member : _members) {
        const engine::Label& label = *member.label->Label;
        if (!Fits(label, label.parsedText(), size, member.pixelScale)) {
            return false;
        }
        for (const std::string& variant : member.variants) {
            if (!Fits(label, engine::RichText::Parse(variant, label.richText()), size, member.pixelScale)) {
                return false;
            }
        }
    }
    return true;
}

void UiLabelRow::Fit() {
    // Has to precede everything else, since the loops below and FitsAt use each label unchecked.
    // If no member remains, the last font size is kept.
    std::erase_if(_members, [](const Member& member) { return !member.label; });
    _stale = false;
    if (_members.empty()) {
        return;
    }
    float cap = std::numeric_limits<float>::max();
    float floor = 0.0f;
    for (Member& member : _members) {
        const engine::Label& label = *member.label->Label;
        member.text = label.text();
        member.box = label.rectTransform().rect().size();
        member.cap = Cap(member);
        member.pixelScale = PixelScale(label);
        cap = std::min(cap, member.cap);
        floor = std::max(floor, label.fontSizeMin());
    }
    // Rounding goes inwards, so the whole sizes tried stay within the limits: caps of 40 and 32.5
    // with minimums of 12 and 14.2 give 15 to 32. If the largest minimum exceeds the smallest cap,
    // the cap wins and is the only size tried.
    const int high = static_cast<int>(std::floor(cap));
    int low = std::min(static_cast<int>(std::ceil(floor)), high);
    // The largest whole size that fits, by bisection: fitting only gets harder as the size grows.
    int best = low;
    // With 15 to 32 and texts that fit up to 25, the sizes tried are 23, 28, 25 and 26, and best
    // ends at 25. If nothing fits, best stays at the lowest size.
    for (int top = high; low <= top;) {
        const int middle = low + (top - low) / 2;
        if (FitsAt(static_cast<float>(middle))) {
            best = middle;
            low = middle + 1;
        } else {
            top = middle - 1;
        }
    }
    _fontSize = static_cast<float>(best);
    for (Member& member : _members) {
        member.label->Label->fontSize(_fontSize);
    }
}

void UiLabelRow::LateUpdate() {
    if (_stale || Changed()) {
        Fit();
    }
}
