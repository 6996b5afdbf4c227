#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Behaviour.hpp"
#include "engine/scene/ObjectRef.hpp"

class UiLabel;

// Labels that are read together (a bar's names, a screen's rows, a popup's buttons) set in one font
// size: the largest whole size, no larger than any of them would take alone, at which every one fits
// its box, so that a short name does not shout beside a long one. A label may bring texts it shows at
// other times (a title drawn from a list): they fit at that size too, so that the size does not change
// from one showing to the next. Nothing shrinks below the labels' smallest size: a text too long even
// there overflows, for the layout's tests to catch. A row of one label is a label that fits itself up
// to the size it was given. The row fits again before each frame in which a text, a box, the canvas
// scale or a label's own largest size changed.
class UiLabelRow : public engine::Behaviour {
public:
    // The label's own largest size is its theme's while it sizes itself, else the size it was given.
    // From now on the row sets its size.
    void Add(UiLabel& label);
    // Texts a member shows at other times; they replace the ones given before.
    void Variants(const UiLabel& label, std::vector<std::string> texts);
    void Fit();

    // The size the members are set in; 0 before the first fit.
    float fontSize() const { return _fontSize; }
    int size() const { return static_cast<int>(_members.size()); }

protected:
    void LateUpdate() override;

private:
    struct Member {
        engine::ObjectRef<UiLabel> label;
        bool autoSized = false;
        float givenSize = 0.0f;
        std::vector<std::string> variants;
        // What the last fit saw.
        std::string text;
        glm::vec2 box{-1.0f};
        float cap = -1.0f;
        float pixelScale = 0.0f;
    };

    static float Cap(const Member& member);
    bool Changed() const;
    bool FitsAt(float size) const;

    std::vector<Member> _members;
    float _fontSize = 0.0f;
    bool _stale = true;
};
