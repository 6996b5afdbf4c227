/*
 * Drives a cross-promotion card through scripted input and a manual clock, and checks which games
 * it shows, how it moves and which store page it opens. The fixture swaps in a fake platform, a
 * predictable random service and a clip loader; each test then calls Build with its own list of
 * games before it ticks the world. Results are read from the title, the video player, the rendered
 * pixels and the URLs the fake platform recorded.
 */
#include "services/xpromo/XpromoView.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/canvas/CanvasGroup.hpp"
#include "engine/platform/FakePlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/video/VideoClip.hpp"
#include "engine/video/VideoPlayer.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/random/RandomService.hpp"
#include "shell/config/ScriptableServiceConfig.hpp"
#include "tests/ui/WidgetFixtures.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

using uitest::Near;

// Always the last of the range, so the first entry shown is known.
class LastRandom : public RandomService {
public:
    LastRandom() : RandomService(0) {}
    // Treats maxValue as exclusive: with two entries, a range ending at 2 gives index 1. The
    // using-declaration below keeps the base overloads visible, which this override would
    // otherwise hide.
    int Int(int, int maxValue) override { return maxValue - 1; }
    using RandomService::Int;
};

struct Game {
    std::string name;
    std::string id;
};

// The tests expect an entry with this id to be left out of the card's list.
constexpr const char* kSelf = "com.dovrin.rollway";
// The middle of the default 240 by 240 screen, used both to place the card and to click it.
constexpr glm::vec2 kCardCentre{120.0f, 120.0f};
const engine::Color32 kClipColour(200, 40, 40);

// A card on a fixture canvas, with the shipped service configuration whose games the test replaces and
// one-second clips of two red frames.
class XpromoViewTest : public ::testing::Test {
protected:
    // The ui member is constructed before this body, and its constructor resets Assets and
    // installs default services. The loader and LastRandom therefore have to be registered here,
    // after it, and before Start initializes the systems.
    XpromoViewTest() {
        engine::Platform::Use(&platform);
        InstalledServices::Install(ui.ui.contexts(), {.viewRandom = std::make_unique<LastRandom>()});
        Assets::RegisterLoader<const engine::VideoClip>([](const std::string& name) {
            auto bitmap = std::make_shared<engine::Bitmap>(4, 4, kClipColour);
            std::vector<std::shared_ptr<const engine::Sprite>> frames;
            for (int i = 0; i < 2; ++i) {
                frames.push_back(engine::Sprite::FromBitmap(name + std::to_string(i), bitmap, "test", {}));
            }
            // Two frames at 2 per second last one second, which is why the tests step from game to
            // game with Run(1.0).
            return std::make_shared<const engine::VideoClip>(name, std::move(frames), 2.0f, "test");
        });
        ui.ui.Start();
    }
    // The platform member is destroyed after this body, so it is withdrawn here while it still
    // exists.
    ~XpromoViewTest() override {
        InstalledServices::Clear();
        engine::Platform::Use(nullptr);
    }

    // Takes the shipped configuration, replaces only its XpromoEntries, and passes it through a
    // temporary file because the configuration is loaded from a path. Then it builds the card with
    // its title as a child.
    void Build(const std::vector<Game>& games) {
        nlohmann::json json = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "config" / "ServiceConfig.json"));
        json["XpromoEntries"] = nlohmann::json::array();
        for (const Game& game : games) {
            json["XpromoEntries"].push_back({{"Name", game.name},
                                             {"AppStoreAppId", ""},
                                             {"GooglePlayAppId", game.id},
                                             {"VideoClip", game.name + "Clip"}});
        }
        // The running test's name is part of the file name, so tests running side by side don't
        // share a file.
        const std::filesystem::path file =
            std::filesystem::path(::testing::TempDir()) /
            (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "ServiceConfig.json");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(file) << json.dump();
        config = ScriptableServiceConfig::Load(file);
        std::filesystem::remove(file);
        // The context is handed a raw pointer; the config member owns the object and keeps it
        // alive during the test.
        ui.ui.Config().ReplaceServiceConfig(config.get());

        engine::World::BuildScope scope(ui.ui.world);
        engine::GameObject& object = ui.Widget("Card", kCardCentre, {160, 120});
        player = &object.AddComponent<engine::VideoPlayer>();
        player->targetImage(object.GetComponent<engine::Image>());
        engine::GameObject& title = ui.Widget("Title", {80, 20}, {160, 40}, &object);
        auto& label = title.AddComponent<UiLabel>(ui.ui.contexts());
        label.Label = &title.AddComponent<engine::Label>();
        label.IsLocalizable = false;
        card = &object.AddComponent<XpromoView>(ui.ui.contexts());
        card->VideoPlayer = player;
        card->Title = &label;
    }
    std::string Shown() const { return card->Title->Text(); }
    // Press and release fall in separate input frames, and 2/60 of a second is two ticks, one for
    // each.
    void Click() {
        ui.ui.input->Press(kCardCentre).NextFrame().Release(kCardCentre).NextFrame();
        ui.ui.Run(2.0 / 60.0);
    }

    uitest::RenderedUiWorld ui;
    engine::FakePlatform platform;
    std::unique_ptr<ScriptableServiceConfig> config;
    engine::VideoPlayer* player = nullptr;
    XpromoView* card = nullptr;
};

TEST_F(XpromoViewTest, WithThreeGamesOneOfThemItselfItAlternatesBetweenTheOtherTwo) {
    Build({{"Stackway", "com.dovrin.stackway"}, {"Rollway", kSelf}, {"Tileway", "com.dovrin.tileway"}});
    ui.ui.Tick();
    ASSERT_EQ(card->Entries().size(), 2u);
    // The entries left are Stackway and Tileway, and LastRandom picks index 1.
    EXPECT_EQ(Shown(), "Tileway") << "the random start";
    EXPECT_EQ(player->clip()->name(), "TilewayClip");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        ui.ui.Run(1.0);
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Stackway", "Tileway", "Stackway"}));
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(XpromoViewTest, WithOneGameItFliesInShrinksWhilePressedAndOpensTheStorePage) {
    Build({{"Stackway", "com.dovrin.stackway"}});
    auto* rect = card->GetComponent<engine::RectTransform>();
    auto* group = card->GetComponent<engine::CanvasGroup>();
    ui.ui.Tick();
    EXPECT_EQ(rect->anchoredPosition(), kCardCentre + glm::vec2(600.0f, -400.0f)) << "starts at the offset";
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // 72 ticks, enough for the card to land, turn opaque and lose its rotation.
    ui.ui.Run(1.2);
    EXPECT_EQ(rect->anchoredPosition(), kCardCentre);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_NEAR(card->transform().localEulerAngles().z, 0.0f, 1e-3f);
    // PixelAt counts y from the bottom, so this is 10 above the card's centre, clear of the title,
    // which covers 60 to 100.
    EXPECT_TRUE(Near(ui.PixelAt(120, 130), kClipColour)) << "the clip is drawn";

    ui.ui.input->Press(kCardCentre).NextFrame();
    ui.ui.Tick();
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 0.95f);
    ui.ui.input->Release(kCardCentre).NextFrame();
    ui.ui.Tick();
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.0f);
    EXPECT_EQ(platform.openedUrls(), std::vector<std::string>{"market://details?id=com.dovrin.stackway"});

    ui.ui.Run(1.0);
    EXPECT_EQ(Shown(), "Stackway") << "one game loops on itself";
    card->gameObject().SetActive(false);
    card->gameObject().SetActive(true);
    ui.ui.Tick();
    EXPECT_EQ(rect->anchoredPosition(), kCardCentre + glm::vec2(600.0f, -400.0f))
        << "each enabling flies in again";
}

TEST_F(XpromoViewTest, WithNoOtherGameItStaysHiddenDrawsNothingAndOpensNothing) {
    Build({{"Rollway", kSelf}});
    // Longer than the 1.2 seconds in which a visible card has landed, so an empty spot here isn't
    // just a card still on its way.
    ui.ui.Run(1.5);
    EXPECT_TRUE(card->Entries().empty());
    // The card would cover x 40 to 200 and y 60 to 180, so (230, 230) is plain background to
    // compare with.
    EXPECT_EQ(ui.PixelAt(120, 130), ui.PixelAt(230, 230)) << "nothing drawn where the card is";
    Click();
    EXPECT_TRUE(platform.openedUrls().empty());
    EXPECT_FALSE(player->isPlaying());
}

}  // namespace
