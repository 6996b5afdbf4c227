#pragma once

#include <filesystem>

#include <glm/vec2.hpp>

#include "engine/scene/Color.hpp"
#include "screens/common/ViewLayout.hpp"

// The authored layout of the level-end, rate and no-ads popups (assets/views/Popups.json), in canvas
// units of the 1080 x 1920 reference. The boxes of a popup's parts are placed on its panel, most from
// the panel's top edge, where the emoji rides. A missing or broken file is logged and the built-in
// values below hold.
struct PopupLayout {
    // A popup whose panel holds a title, a line or two of copy and one button.
    struct Card {
        float PanelHeight = 0.0f;
        LayoutBox Title;
        LayoutBox Text;
        LayoutBox Button;
    };

    struct LevelCompleteParts {
        float PanelHeight = 1080.0f;
        LayoutBox Title{{0.5f, 1.0f}, {0.0f, -250.0f}, {828.0f, 150.0f}};
        LayoutBox Text{{0.5f, 1.0f}, {0.0f, -395.0f}, {788.0f, 126.0f}};
        LayoutBox RewardCoin{{0.5f, 1.0f}, {-110.0f, -550.0f}, {100.0f, 100.0f}};
        LayoutBox RewardAmount{{0.5f, 1.0f}, {130.0f, -550.0f}, {340.0f, 120.0f}};
        LayoutBox BonusButton{{0.5f, 1.0f}, {0.0f, -708.0f}, {660.0f, 168.0f}};
        float BonusLabelRight = 20.0f;
        LayoutBox BonusOffer{{0.5f, 0.5f}, {150.0f, 0.0f}, {300.0f, 120.0f}};
        LayoutBox BonusOfferCoin{{0.5f, 0.5f}, {-70.0f, 0.0f}, {67.0f, 67.0f}};
        LayoutBox BonusOfferAmount{{0.5f, 0.5f}, {50.0f, 0.0f}, {180.0f, 120.0f}};
        LayoutBox ContinueButton{{0.5f, 1.0f}, {0.0f, -920.0f}, {660.0f, 168.0f}};
    };

    struct RateUsParts {
        float PanelHeight = 1000.0f;
        LayoutBox Text{{0.5f, 1.0f}, {0.0f, -265.0f}, {788.0f, 150.0f}};
        LayoutBox AcceptButton{{0.5f, 1.0f}, {0.0f, -455.0f}, {660.0f, 168.0f}};
        LayoutBox LaterButton{{0.5f, 1.0f}, {0.0f, -645.0f}, {660.0f, 168.0f}};
        LayoutBox DeclineButton{{0.5f, 1.0f}, {0.0f, -835.0f}, {660.0f, 168.0f}};
    };

    engine::Color DimColor{0.106f, 0.122f, 0.169f, 0.6f};
    float PanelWidth = 908.0f;
    float PanelOffsetY = -60.0f;
    float EmojiSize = 340.0f;
    float TitleFontSize = 110.0f;
    float TitleMinFontSize = 64.0f;
    float CopyFontSize = 52.0f;
    float CopyMinFontSize = 40.0f;
    float ButtonFontSize = 62.0f;
    float ButtonMinFontSize = 44.0f;
    float RewardFontSize = 96.0f;
    float FlyingCoinSize = 67.0f;

    LevelCompleteParts LevelComplete;
    Card LevelFail{780.0f,
                   {{0.5f, 1.0f}, {0.0f, -250.0f}, {828.0f, 150.0f}},
                   {{0.5f, 1.0f}, {0.0f, -395.0f}, {788.0f, 126.0f}},
                   {{0.5f, 1.0f}, {0.0f, -630.0f}, {660.0f, 168.0f}}};
    Card AllLevelsComplete{880.0f,
                           {{0.5f, 1.0f}, {0.0f, -250.0f}, {828.0f, 150.0f}},
                           {{0.5f, 1.0f}, {0.0f, -460.0f}, {788.0f, 250.0f}},
                           {{0.5f, 1.0f}, {0.0f, -720.0f}, {660.0f, 168.0f}}};
    RateUsParts RateUs;
    Card NoAds{670.0f,
               {{0.5f, 1.0f}, {0.0f, -110.0f}, {828.0f, 120.0f}},
               {{0.5f, 1.0f}, {0.0f, -280.0f}, {788.0f, 200.0f}},
               {{0.5f, 1.0f}, {0.0f, -540.0f}, {660.0f, 168.0f}}};
    float NoAdsTitleFontSize = 77.0f;
    float NoAdsTitleMinFontSize = 56.0f;

    static PopupLayout Load(const std::filesystem::path& file);
};
