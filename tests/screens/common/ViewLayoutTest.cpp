/*
 * Checks how the screens' layout files are read and whether the shipped ones fit the reference
 * screen. ViewLayoutTest attaches one capturing appender to the loggers of the loaders in Files(),
 * then feeds loaders shipped, broken, missing and spoilt files; a refused file must yield the
 * built-in layout and an error in the log. ShippedScreenLayoutTest loads shipped boxes, turns them
 * into rectangles with On and compares these with Overlap and Inside. Because a load falls back
 * without throwing, the log is the evidence that a file was refused.
 */
#include "screens/common/ViewLayout.hpp"

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"
#include "screens/common/WidgetLayout.hpp"
#include "screens/hud/HudLayout.hpp"
#include "screens/menu/MenuLayout.hpp"
#include "screens/menu/SkinScreenLayout.hpp"
#include "screens/popups/PopupLayout.hpp"
#include "shell/json/ConfigJson.hpp"
#include "tests/engine/prefs/TempFolder.hpp"

namespace {

const std::filesystem::path kViews = std::filesystem::path(ROLLWAY_ASSETS_DIR) / "views";
constexpr glm::vec2 kReference{1080.0f, 1920.0f};

// One loader of the screens' look: its file, its logger, and whether a load gave its built-in values.
struct LayoutFile {
    std::string file;
    std::string logger;
    // Compares one or two sample fields with a default-constructed layout, so true means the
    // sampled values agree, not that the file was refused: a good file with the same values gives
    // true as well. Tests that need a refusal look at the log too.
    std::function<bool(const std::filesystem::path&)> loadsBuiltIn;
};

// The table is built on the first call and kept for the whole run, so the reference stays valid. A
// new layout loader needs an entry here to be covered by the tests that walk the table and to have
// its logger captured.
const std::vector<LayoutFile>& Files() {
    static const std::vector<LayoutFile> files{
        {"Widgets.json", "ScreenWidgets",
         [](const std::filesystem::path& path) {
             const WidgetLayout read = WidgetLayout::Load(path);
             const WidgetLayout builtIn;
             return read.SwitchSize == builtIn.SwitchSize &&
                    read.CoinCounter.Size == builtIn.CoinCounter.Size;
         }},
        {"Hud.json", "HudTemplates",
         [](const std::filesystem::path& path) {
             return HudLayout::Load(path).PauseButton.Position == HudLayout().PauseButton.Position;
         }},
        {"Menu.json", "MenuTemplates",
         [](const std::filesystem::path& path) {
             return MenuLayout::Load(path).PlayLabel.Position == MenuLayout().PlayLabel.Position;
         }},
        {"Popups.json", "Popups",
         [](const std::filesystem::path& path) {
             const PopupLayout read = PopupLayout::Load(path);
             const PopupLayout builtIn;
             return read.LevelComplete.Title.Position == builtIn.LevelComplete.Title.Position &&
                    read.NoAdsTitleFontSize == builtIn.NoAdsTitleFontSize;
         }},
        {"SkinScreen.json", "SkinScreen",
         [](const std::filesystem::path& path) {
             return SkinScreenLayout::Load(path).LevelText.Size == SkinScreenLayout().LevelText.Size;
         }},
    };
    return files;
}

class ViewLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const LayoutFile& file : Files()) {
            engine::Logger::Get(file.logger).AddAppender(log);
        }
    }
    // Without this removal the appender would stay on the named loggers and go on collecting
    // during later tests.
    void TearDown() override {
        for (const LayoutFile& file : Files()) {
            engine::Logger::Get(file.logger).RemoveAppender(log);
        }
    }

    std::shared_ptr<engine::CapturingAppender> log = std::make_shared<engine::CapturingAppender>();
};

TEST_F(ViewLayoutTest, ShippedFilesLoadWithoutAnError) {
    for (const LayoutFile& file : Files()) {
        SCOPED_TRACE(file.file);
        log->Clear();
        // The result plays no part: a shipped file is free to differ from the built-in values, and
        // what counts is that no error is logged.
        file.loadsBuiltIn(kViews / file.file);
        EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "")) << "a shipped layout fell back";
    }
}

TEST_F(ViewLayoutTest, BrokenFilesGiveTheBuiltInLayoutWithAnError) {
    engine::TempFolder folder;
    const std::vector<std::string> broken{
        "",
        "{",
        "{}",
        "[1, 2]",
    };
    for (const LayoutFile& file : Files()) {
        for (const std::string& text : broken) {
            SCOPED_TRACE(file.file + ": " + text);
            log->Clear();
            std::ofstream(folder.path() / file.file, std::ios::binary) << text;
            EXPECT_TRUE(file.loadsBuiltIn(folder.path() / file.file));
            EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the built-in layout is used"));
        }
        SCOPED_TRACE(file.file + " missing");
        log->Clear();
        EXPECT_TRUE(file.loadsBuiltIn(folder.path() / "missing" / file.file));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot be read"));
    }
}

// A shipped file with one field spoiled: the whole file is refused, never half of it.
TEST_F(ViewLayoutTest, ASpoiltFieldRefusesTheWholeFile) {
    engine::TempFolder folder;
    std::ifstream in(kViews / "Widgets.json");
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        std::string name;
        std::string from;
        std::string to;
    };
    for (const Case& c : std::vector<Case>{
             {"negative box size", "\"Size\": [300, 100]", "\"Size\": [-300, 100]"},
             {"box without anchor", "\"Anchor\": [1, 1], ", ""},
             {"knob larger than the switch", "\"SwitchKnobSize\": 68", "\"SwitchKnobSize\": 90"},
             {"colour not a colour", "\"#FFFFFF\"", "\"white\""},
         }) {
        SCOPED_TRACE(c.name);
        std::string text = shipped;
        const auto at = text.find(c.from);
        // If the shipped file no longer has this text, nothing would be spoilt and the case would
        // prove nothing; the fatal check ends the test instead. Only the first occurrence is
        // replaced.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        std::ofstream(folder.path() / "Widgets.json", std::ios::binary) << text;
        log->Clear();
        const WidgetLayout read = WidgetLayout::Load(folder.path() / "Widgets.json");
        EXPECT_EQ(read.CoinCounter.Position, WidgetLayout().CoinCounter.Position);
        EXPECT_EQ(read.SwitchKnobSize, WidgetLayout().SwitchKnobSize);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Widgets.json"));
    }
}

// A reader that fails in some other way than a refused field, after it has read part of the file:
// the screen still gets the whole built-in layout, and the log names the file.
TEST_F(ViewLayoutTest, AnyFailureOfAReaderGivesTheBuiltInLayoutWithAnError) {
    struct Layout {
        float Value = 1.0f;
    };
    struct Case {
        std::string name;
        std::function<void(const ConfigJson&)> fail;
    };
    // The three throws are a nlohmann::json type error, std::out_of_range and a plain int; the
    // last does not derive from std::exception, so a handler for that type alone would let it
    // through.
    for (const Case& c : std::vector<Case>{
             {"library type error", [](const ConfigJson&) { (void)nlohmann::json(1).get<std::string>(); }},
             {"index out of range", [](const ConfigJson&) { (void)std::vector<float>().at(2); }},
             {"not a standard exception", [](const ConfigJson&) { throw 7; }},
         }) {
        SCOPED_TRACE(c.name);
        log->Clear();
        const Layout read = ViewLayout::Load<Layout>(kViews / "Widgets.json", "ScreenWidgets",
                                                     [&c](const ConfigJson& json, Layout& layout) {
                                                         // Fills the layout before the failure, so that a
                                                         // loader returning the half-read object can be
                                                         // noticed by Value no longer being 1.
                                                         layout.Value = json.Float("LabelMinFontSize");
                                                         c.fail(json);
                                                     });
        EXPECT_EQ(read.Value, Layout().Value);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Widgets.json"));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the built-in layout is used"));
    }
}

// A box's rectangle on the reference screen.
struct Area {
    glm::vec2 min;
    glm::vec2 max;
};
// Anchor is a fraction of the reference screen and Position the offset of the box's centre from
// it; scale grows the box about that centre. A 300 x 100 box with anchor (1, 1) and position
// (-200, -100) has its centre at (880, 1820) and covers (730, 1770) to (1030, 1870).
Area On(const LayoutBox& box, glm::vec2 scale = glm::vec2(1.0f)) {
    const glm::vec2 centre = box.Anchor * kReference + box.Position;
    return {centre - box.Size * scale * 0.5f, centre + box.Size * scale * 0.5f};
}
// The comparisons are strict: boxes that merely share an edge, such as x from 0 to 10 and from 10
// to 20, do not overlap.
bool Overlap(const Area& a, const Area& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
bool Inside(const Area& a) {
    return a.min.x >= 0.0f && a.min.y >= 0.0f && a.max.x <= kReference.x && a.max.y <= kReference.y;
}

// A refused file would leave the built-in boxes to be checked here; ShippedFilesLoadWithoutAnError
// is the test that reports such a refusal.
TEST(ShippedScreenLayoutTest, TheCoinCounterCoversNoButtonAndStaysOnScreen) {
    const HudLayout hud = HudLayout::Load(kViews / "Hud.json");
    const Area counter = On(WidgetLayout::Load(kViews / "Widgets.json").CoinCounter);
    EXPECT_TRUE(Inside(counter));
    for (const LayoutBox* other : {&hud.RestartButton, &hud.PauseButton, &hud.LevelLabel, &hud.HintButton,
                                   &hud.UndoButton, &hud.SkipButton}) {
        EXPECT_FALSE(Overlap(counter, On(*other)));
    }
}

TEST(ShippedScreenLayoutTest, ThePlayWordClearsTheDiscAtTheTopOfItsPulse) {
    const MenuLayout menu = MenuLayout::Load(kViews / "Menu.json");
    // The disc pulses between 0.95 and its full size; a little more for the pressed look.
    EXPECT_FALSE(Overlap(On(menu.PlayLabel), On(menu.PlayButton, glm::vec2(1.05f))));
    for (const LayoutBox* box : {&menu.Title, &menu.PlayButton, &menu.PlayLabel, &menu.SettingsButton,
                                 &menu.RateButton, &menu.GdprReminderButton}) {
        EXPECT_TRUE(Inside(On(*box)));
    }
}

}  // namespace
