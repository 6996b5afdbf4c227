/*
 * Checks that labels grouped in a row share one font size, the largest at which each of their
 * texts fits its own box. The fixture builds three boxed labels and adds them to a row; the tests
 * change texts or limits, tick, and compare the sizes in use. Reference sizes come from a label of
 * the same kind built outside the row, not from fixed numbers, so they hold for whatever font is
 * loaded. The limits are the label's own largest size above and 18 below.
 */
#include "ui/elements/UiLabelRow.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

// Narrow enough that the longest name has to shrink; the first test asserts this before relying on
// it.
constexpr glm::vec2 kBox{200.0f, 56.0f};

// Three names of a bottom bar, each in a box of its own, in the default theme's copy style (largest size
// 44), shrinking no further than 18.
class UiLabelRowTest : public ::testing::Test {
protected:
    UiLabelRowTest() {
        ui.Start();
        engine::World::BuildScope scope(ui.world);
        engine::GameObject& bar = ui.world.CreateObject("Bar", ui.canvas);
        engine::RectTransform::Ensure(bar).sizeDelta({800.0f, 100.0f});
        row = &bar.AddComponent<UiLabelRow>();
        for (const char* text : {"Tipp", "Rückgängig", "Überspringen"}) {
            labels.push_back(&Name(bar, text, true));
            row->Add(*labels.back());
        }
    }

    // Callers hold a BuildScope while calling this, so Label, Style and the limits are set before
    // the label wakes. With autoSized false the label keeps a size of its own, which the row
    // treats as its upper limit.
    UiLabel& Name(engine::GameObject& parent, const std::string& text, bool autoSized) {
        engine::GameObject& object = ui.world.CreateObject(text, &parent);
        engine::RectTransform::Ensure(object).sizeDelta(kBox);
        auto& label = object.AddComponent<engine::Label>();
        label.text(text);
        label.enableAutoSizing(autoSized);
        // A wrapped name could fit its width by breaking into lines, so wrapping is off and only
        // the font size can make it fit.
        label.enableWordWrapping(false);
        label.fontSizeMin(18.0f);
        object.AddComponent<UiElement>(ui.contexts());
        auto& uiLabel = object.AddComponent<UiLabel>(ui.contexts());
        uiLabel.Label = &label;
        uiLabel.Style = UiLabelStyle::Copy;
        uiLabel.IsLocalizable = false;
        return uiLabel;
    }

    // The size a label of the row's kind takes on its own with this text: what it would show outside a row.
    float Alone(const std::string& text) {
        engine::World::BuildScope scope(ui.world);
        // The object is named differently from the text it shows, and it hangs on the canvas, so
        // no row has a say in its size.
        UiLabel& label = Name(*ui.canvas, "Alone " + text, true);
        label.Label->text(text);
        ui.Tick();
        return label.Label->fontSizeUsed();
    }

    std::vector<float> Sizes() const {
        std::vector<float> sizes;
        for (const UiLabel* label : labels) {
            sizes.push_back(label->Label->fontSizeUsed());
        }
        return sizes;
    }

    uitest::UiTestWorld ui;
    UiLabelRow* row = nullptr;
    std::vector<UiLabel*> labels;
};

TEST_F(UiLabelRowTest, EveryNameTakesTheSizeTheLongestOneFitsIn) {
    ui.Tick();
    const float longest = Alone("Überspringen");
    ASSERT_LT(longest, Alone("Tipp")) << "the case needs names of different lengths";
    // Short names give up their larger size: one long name sets it for all three.
    EXPECT_EQ(Sizes(), std::vector<float>(3, longest));
    EXPECT_EQ(row->fontSize(), longest);
    for (const UiLabel* label : labels) {
        EXPECT_LE(label->Label->textSize().x, kBox.x);
    }
}

TEST_F(UiLabelRowTest, FitsAgainWhenATextOrTheThemesLargestSizeChanges) {
    ui.Tick();
    labels[1]->Text("Undo");
    // Both long names have to go, since either one left over would still hold the row down.
    labels[2]->Text("Skip");
    ui.Tick();
    EXPECT_EQ(Sizes(), std::vector<float>(3, 44.0f)) << "short names: the theme's largest size";

    // As a theme change does: the label's own largest size is the new cap.
    labels[0]->Label->fontSizeMax(30.0f);
    ui.Tick();
    EXPECT_EQ(Sizes(), std::vector<float>(3, 30.0f));
}

TEST_F(UiLabelRowTest, TextsShownAtOtherTimesHoldTheSizeDown) {
    labels[1]->Text("Undo");
    labels[2]->Text("Skip");
    // The label still shows Tipp. The row measures the listed texts too, so its size does not jump
    // when the longer one is shown later.
    row->Variants(*labels[0], {"Überspringen", "Tipp"});
    ui.Tick();
    EXPECT_EQ(Sizes(), std::vector<float>(3, Alone("Überspringen")));
}

TEST_F(UiLabelRowTest, ALabelGivenASizeGrowsNoLargerAndNothingShrinksBelowTheFloor) {
    UiLabelRow* single = nullptr;
    UiLabel* given = nullptr;
    {
        engine::World::BuildScope scope(ui.world);
        // Not auto-sized, so the 26 set next is the cap in place of the theme's 44.
        given = &Name(*ui.canvas, "Given", false);
        given->Label->fontSize(26.0f);
        single = &given->gameObject().AddComponent<UiLabelRow>();
        single->Add(*given);
    }
    given->Text("Ok");
    ui.Tick();
    // Two letters would fit at a larger size, so it is the cap and not the box that decides here.
    EXPECT_EQ(given->Label->fontSizeUsed(), 26.0f) << "the size it was given is its largest";

    given->Text("A name far too long for any size of its box");
    ui.Tick();
    EXPECT_EQ(given->Label->fontSizeUsed(), 18.0f);
    EXPECT_GT(given->Label->textSize().x, kBox.x) << "it overflows rather than shrink below the floor";
}

}  // namespace
