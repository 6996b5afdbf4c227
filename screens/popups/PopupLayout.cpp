/*
 * Fills a PopupLayout from the "Popups" configuration through a reader that ViewLayout::Load calls
 * with the JSON and the layout to write to. Sizes shared by the popups come first, then one nested
 * object per popup. Popups of the plain title, text and button shape go through ReadCard, while
 * LevelComplete and RateUs are read part by part. NotBelow compares values already stored, so its
 * calls have to stay after the two reads they check.
 */
#include "screens/popups/PopupLayout.hpp"

namespace {

// Keys are looked up in the object passed in, so callers hand over the popup's nested object and
// not the root. A bare Card has zero height, and all four members are assigned here.
PopupLayout::Card ReadCard(const ConfigJson& json) {
    PopupLayout::Card card;
    card.PanelHeight = json.NonNegativeFloat("PanelHeight");
    card.Title = ViewLayout::Box(json, "Title");
    card.Text = ViewLayout::Box(json, "Text");
    card.Button = ViewLayout::Box(json, "Button");
    return card;
}

// Reports the failure under the floor's key when a text could not shrink to it. Equal values pass,
// which fixes the text at one size: 64 under 110 is accepted, 120 under 110 is not.
void NotBelow(const ConfigJson& json, std::string_view floor, float floorValue, float size) {
    if (floorValue > size) {
        json.Fail(floor, "must not be larger than the size it shrinks from");
    }
}

}  // namespace

PopupLayout PopupLayout::Load(const std::filesystem::path& file) {
    return ViewLayout::Load<PopupLayout>(file, "Popups", [](const ConfigJson& json, PopupLayout& read) {
        read.DimColor = json.Color("DimColor");
        read.PanelWidth = json.NonNegativeFloat("PanelWidth");
        read.PanelOffsetY = json.Float("PanelOffsetY");
        read.EmojiSize = json.NonNegativeFloat("EmojiSize");
        read.TitleFontSize = json.NonNegativeFloat("TitleFontSize");
        read.TitleMinFontSize = json.NonNegativeFloat("TitleMinFontSize");
        NotBelow(json, "TitleMinFontSize", read.TitleMinFontSize, read.TitleFontSize);
        read.CopyFontSize = json.NonNegativeFloat("CopyFontSize");
        read.CopyMinFontSize = json.NonNegativeFloat("CopyMinFontSize");
        NotBelow(json, "CopyMinFontSize", read.CopyMinFontSize, read.CopyFontSize);
        read.ButtonFontSize = json.NonNegativeFloat("ButtonFontSize");
        read.ButtonMinFontSize = json.NonNegativeFloat("ButtonMinFontSize");
        NotBelow(json, "ButtonMinFontSize", read.ButtonMinFontSize, read.ButtonFontSize);
        read.RewardFontSize = json.NonNegativeFloat("RewardFontSize");
        read.FlyingCoinSize = json.NonNegativeFloat("FlyingCoinSize");

        const ConfigJson complete = json.Object("LevelComplete");
        LevelCompleteParts& parts = read.LevelComplete;
        parts.PanelHeight = complete.NonNegativeFloat("PanelHeight");
        parts.Title = ViewLayout::Box(complete, "Title");
        parts.Text = ViewLayout::Box(complete, "Text");
        parts.RewardCoin = ViewLayout::Box(complete, "RewardCoin");
        parts.RewardAmount = ViewLayout::Box(complete, "RewardAmount");
        parts.BonusButton = ViewLayout::Box(complete, "BonusButton");
        parts.BonusLabelRight = complete.Float("BonusLabelRight");
        parts.BonusOffer = ViewLayout::Box(complete, "BonusOffer");
        parts.BonusOfferCoin = ViewLayout::Box(complete, "BonusOfferCoin");
        parts.BonusOfferAmount = ViewLayout::Box(complete, "BonusOfferAmount");
        parts.ContinueButton = ViewLayout::Box(complete, "ContinueButton");

        read.LevelFail = ReadCard(json.Object("LevelFail"));
        read.AllLevelsComplete = ReadCard(json.Object("AllLevelsComplete"));

        const ConfigJson rate = json.Object("RateUs");
        read.RateUs.PanelHeight = rate.NonNegativeFloat("PanelHeight");
        read.RateUs.Text = ViewLayout::Box(rate, "Text");
        read.RateUs.AcceptButton = ViewLayout::Box(rate, "AcceptButton");
        read.RateUs.LaterButton = ViewLayout::Box(rate, "LaterButton");
        read.RateUs.DeclineButton = ViewLayout::Box(rate, "DeclineButton");

        const ConfigJson noAds = json.Object("NoAds");
        read.NoAds = ReadCard(noAds);
        // The same key names exist at the root for the shared title size. These are read from the
        // NoAds object and kept in fields of their own, and the check below reports against that
        // object too.
        read.NoAdsTitleFontSize = noAds.NonNegativeFloat("TitleFontSize");
        read.NoAdsTitleMinFontSize = noAds.NonNegativeFloat("TitleMinFontSize");
        NotBelow(noAds, "TitleMinFontSize", read.NoAdsTitleMinFontSize, read.NoAdsTitleFontSize);
    });
}
