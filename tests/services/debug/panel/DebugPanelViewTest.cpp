/*
 * Drives a running desktop session through a single long scenario: wait for the game to
 * initialize, open the panel with F12, check its layout and pixels, click two of its buttons and
 * close it again. The fixture owns the session and looks the panel up in its world. Key presses
 * and clicks go through the session, while results are read back from the panel, the last rendered
 * frame and the app context. The steps build on one another, so their order matters.
 */
#include "services/debug/panel/DebugPanelView.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Color32.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/window/DesktopLoop.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/debug/DebugOptions.hpp"
#include "tests/integration/DesktopSession.hpp"

namespace {

// World y grows upwards here, so an object lower on the screen has the smaller centre y; the
// layout checks below rely on that.
glm::vec2 Centre(const engine::GameObject& object) {
    return Bounds(object).center();
}

// The real program in its window, driven by SDL key and mouse events as a person gives them.
class DebugPanelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.ready());
        panel = session.app().world().FindObjectOfType<DebugPanelView>();
        ASSERT_NE(panel, nullptr) << "a debug build has the panel";
    }

    // A fatal assertion leaves only this helper: if the loop stops, the remaining frames are
    // skipped but the calling test carries on.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ASSERT_TRUE(session.Step()) << "the loop stopped";
        }
    }

    DesktopSession session{"panel"};
    DebugPanelView* panel = nullptr;
};

TEST_F(DebugPanelViewTest, F12OpensThePanelWithEveryActionUnderItsCategoryAndClosesIt) {
    // Initialization takes an unknown number of frames, so the wait is capped at 600. The
    // assertion after the loop tells a finished start from an exhausted cap.
    for (int i = 0; i < 600 && !session.contexts().app().isGameInitialized(); ++i) {
        Step();
    }
    ASSERT_TRUE(session.contexts().app().isGameInitialized());
    Step(30);
    EXPECT_FALSE(panel->shown()) << "closed until asked for";

    session.PressKey(SDLK_F12);
    ASSERT_TRUE(panel->shown());

    // Headings top to bottom in category order; each action's button below its own heading and above
    // the next, labelled with the action's name.
    const std::vector<std::string_view> categories = DebugOptions::Categories();
    ASSERT_EQ(panel->headings().size(), categories.size());
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const engine::GameObject& heading = *panel->headings()[i];
        EXPECT_EQ(heading.GetComponent<engine::Label>()->text(), categories[i]);
        if (i > 0) {
            EXPECT_LT(Centre(heading).y, Centre(*panel->headings()[i - 1]).y) << categories[i];
        }
    }
    // Starts above any real coordinate so that the first button passes the comparison; from then
    // on each button must lie below the one before it.
    float previous = 1e9f;
    for (const DebugOptions::Action& action : DebugOptions::Actions()) {
        SCOPED_TRACE(std::string(action.Name));
        engine::GameObject* button = panel->ButtonOf(action.Name);
        ASSERT_NE(button, nullptr);
        const float y = Centre(*button).y;
        EXPECT_LT(y, previous) << "declaration order";
        previous = y;
        EXPECT_GT(y, 0.0f) << "on screen";
        std::size_t own = 0;
        // Finds the index of the action's category. The loop has no end check, so it relies on
        // each action's category being listed in Categories().
        while (categories[own] != action.Category) {
            ++own;
        }
        EXPECT_LT(y, Centre(*panel->headings()[own]).y);
        // The last category has no heading after it, so its buttons get only the upper bound.
        if (own + 1 < categories.size()) {
            EXPECT_GT(y, Centre(*panel->headings()[own + 1]).y);
        }
        EXPECT_EQ(button->FindChild("Label")->GetComponent<engine::Label>()->text(), action.Name);
    }

    Step();
    const auto& frame = session.loop().renderDevice().lastFrame();
    ASSERT_NE(frame, nullptr);
    const std::filesystem::path folder(ROLLWAY_TEST_OUTPUT_DIR);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "DebugPanel.png";
    EXPECT_TRUE(frame->SavePng(file)) << file;
    RecordProperty("screenshot", file.string());
    // World y counts from the bottom and bitmap rows from the top, hence the flip: in a frame 720
    // high, y = 0 reads row 719. The result is the sum of the three colour channels, 0 to 765.
    const auto pixel = [&](glm::vec2 at) {
        const engine::Color32 c =
            frame->Pixel(static_cast<int>(at.x), frame->height() - 1 - static_cast<int>(at.y));
        return c.r + c.g + c.b;
    };
    // A button's left part, clear of its label, stands out of the dimmed backdrop beside it.
    const engine::Rect bounds =
        panel->ButtonOf("NextLevel")->GetComponent<engine::RectTransform>()->WorldBounds();
    const glm::vec2 inButton{bounds.x + 6.0f, bounds.y + bounds.height * 0.5f};
    // Half of the button's left edge lies midway between the window's left side and the button, at
    // the same height as the other sample.
    const glm::vec2 beside{bounds.x * 0.5f, bounds.y + bounds.height * 0.5f};
    EXPECT_GT(pixel(inButton), pixel(beside) + 30);

    // Pressing a button runs its action; the panel stays for the next one.
    AppContext& appContext = session.contexts().app();
    ASSERT_FALSE(appContext.areAdsDisabled());
    // The position is kept because the same spot is clicked again after the panel has closed.
    const glm::vec2 disable = Centre(*panel->ButtonOf("DisableAds"));
    session.Click(disable);
    EXPECT_TRUE(appContext.areAdsDisabled());
    EXPECT_TRUE(panel->shown());
    session.Click(Centre(*panel->ButtonOf("EnableAds")));
    EXPECT_FALSE(appContext.areAdsDisabled());

    session.PressKey(SDLK_F12);
    EXPECT_FALSE(panel->shown());
    session.Click(disable);
    EXPECT_FALSE(appContext.areAdsDisabled()) << "a closed panel runs nothing";
}

}  // namespace
