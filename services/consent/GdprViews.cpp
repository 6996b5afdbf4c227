/*
 * Builds the object trees of the consent views in code and registers a builder for each under its
 * template name. A builder lays out the page or panel with GdprViewParts, then adds the view
 * component to the root and hands it pointers to the widgets it works with. The two consent popups
 * share their page frame and their advertising and analytics rows, and the smaller popups share a
 * centred panel. Nothing is built at registration: each builder runs when it is called with a root
 * object.
 */
#include "services/consent/GdprViews.hpp"

#include <initializer_list>
#include <string>

#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Templates.hpp"
#include "services/consent/GdprAdvertisingPartnersPopup.hpp"
#include "services/consent/GdprAnalyticsPartnersPopup.hpp"
#include "services/consent/GdprDetailsPoppup.hpp"
#include "services/consent/GdprOptOutConfirmationScreenView.hpp"
#include "services/consent/GdprOptOutPopup.hpp"
#include "services/consent/GdprPopup.hpp"
#include "services/consent/GdprPrivacyPolicyPopup.hpp"
#include "services/consent/GdprViewParts.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/buttons/UiImageButton.hpp"
#include "ui/buttons/UiSwitch.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/elements/UiLabelRow.hpp"
#include "ui/transitions/UiPopup.hpp"
#include "ui/transitions/UiScreen.hpp"

namespace {

using GdprViewParts::Place;

// Canvas units of the 1080 x 1920 reference; rows are measured from the top, buttons from the bottom.
constexpr float kMargin = 90.0f;
// Also the step from one row to the next, so neighbouring rows touch without overlapping.
constexpr float kRowHeight = 160.0f;
constexpr glm::vec2 kSwitchSize{150.0f, 84.0f};
constexpr glm::vec2 kInfoSize{96.0f, 96.0f};

// y is the distance from the parent's top edge down to the element's centre, not to its top.
// Top(250, 190) therefore covers 155 to 345. The width comes from the margin alone, which is why
// size.x is 0.
Place Top(float y, float height, float margin = kMargin) {
    return {
        .anchor = {0.5f, 1.0f}, .position = {0.0f, -y}, .size = {0.0f, height}, .horizontalMargin = margin};
}
// y runs from the parent's bottom edge up to the centre: a button 170 high at 330 covers 245 to
// 415. The width is fixed, as Button needs for its label.
Place Bottom(float y, glm::vec2 size) {
    return {.anchor = {0.5f, 0.0f}, .position = {0.0f, y}, .size = size};
}

struct Row {
    UiButton* Button;
    UiSwitch* Switch;
    UiImageButton* Details;
};

// A consent row: its text (which flips the switch), the switch and the information button. The rows'
// texts are read as one list, in the size the longest allows.
Row ConsentRow(Contexts& contexts, engine::GameObject& parent, const std::string& name,
               const std::string& key, float y, UiLabelRow& texts) {
    // What the other parts of the row leave over: 1080 - 180 - 150 - 96 - 60 = 594, the 60 being
    // two gaps of 30. The text then runs from 90 to 684, the switch from 714 to 864 and the
    // information button from 894 to 990. A change to one width or gap has to be carried through
    // the positions below.
    const float textWidth = 1080.0f - 2.0f * kMargin - kSwitchSize.x - kInfoSize.x - 60.0f;
    Row row{};
    UiLabel* text = nullptr;
    row.Button = &GdprViewParts::RowButton(contexts, parent, name + "Button", key,
                                           {.anchor = {0.0f, 1.0f},
                                            .position = {kMargin + textWidth / 2.0f, -y},
                                            .size = {textWidth, kRowHeight}},
                                           text);
    // RowButton has set text by now; adding it to the shared list is what ties its size to the
    // other rows.
    texts.Add(*text);
    // Placed from the right edge: margin, information button, gap and half the switch give -90 -
    // 96 - 30 - 75 = -291 for its centre.
    row.Switch =
        &GdprViewParts::Switch(contexts, parent, name + "Switch",
                               {.anchor = {1.0f, 1.0f},
                                .position = {-kMargin - kInfoSize.x - 30.0f - kSwitchSize.x / 2.0f, -y},
                                .size = kSwitchSize});
    row.Details = &GdprViewParts::InfoButton(
        contexts, parent, name + "DetailsButton",
        {.anchor = {1.0f, 1.0f}, .position = {-kMargin - kInfoSize.x / 2.0f, -y}, .size = kInfoSize});
    // Lies on the row's lower edge, which is the next row's upper edge: a row at 880 ends at 960,
    // and the next one, centred at 1040, begins there.
    GdprViewParts::Separator(contexts, parent, Top(y + kRowHeight / 2.0f, 3.0f));
    return row;
}

// The answers a view offers, their names in one size.
void SameSize(engine::GameObject& root, std::initializer_list<UiButton*> buttons) {
    // A list of its own, apart from the one AnswerRowsAt adds to the same root, so button names
    // and row texts do not shrink each other. A root can therefore carry two UiLabelRow
    // components.
    auto& names = root.AddComponent<UiLabelRow>();
    for (UiButton* button : buttons) {
        // Label is followed without a check, so only buttons made by GdprViewParts::Button belong
        // in this list; a row button has none.
        names.Add(*button->Label);
    }
}

// The full page both consent popups are, down to its title and subtitle.
UiLabel& ConsentPage(Contexts& contexts, engine::GameObject& root, const std::string& titleKey,
                     const std::string& subtitleKey) {
    engine::RectTransform::Stretch(root);
    GdprViewParts::Background(contexts, root, UiBackgroundStyle::GdprBackground);
    // No panel is passed, because the page itself fills the whole root.
    GdprViewParts::Popup(contexts, root, nullptr);
    // Returned so that a view which sets its title in code can keep it; the opt-out popup uses a
    // key and ignores the result.
    UiLabel& title = GdprViewParts::Label(contexts, root, "Title", titleKey, UiLabelStyle::PopupTitle,
                                          Top(250.0f, 190.0f));
    GdprViewParts::Label(contexts, root, "Subtitle", subtitleKey, UiLabelStyle::GdprTitle,
                         Top(400.0f, 80.0f));
    return title;
}

// The advertising and analytics rows both consent popups ask, from y down. A further row joins their
// texts' list.
struct AnswerRows {
    Row advertising;
    Row analytics;
    // Points to a component on the root, so it is valid as long as the root keeps it.
    UiLabelRow* texts;
};

// y is the centre of the first row, and the second follows one row height below. With y at 880 the
// rows are centred at 880 and 1040 and end at 1120.
AnswerRows AnswerRowsAt(Contexts& contexts, engine::GameObject& root, float y) {
    auto& texts = root.AddComponent<UiLabelRow>();
    const Row advertising = ConsentRow(contexts, root, "Advertising", "Gdpr.Advertising", y, texts);
    const Row analytics = ConsentRow(contexts, root, "Analytics", "Gdpr.Analytics", y + kRowHeight, texts);
    return {advertising, analytics, &texts};
}

// Both consent popups hold the two rows' widgets under the same names.
template <class TView>
void HoldAnswerRows(TView& view, const AnswerRows& rows) {
    // Matches by member name at compile time, so a view used here must declare all six members
    // under these names. The age row is not included; BuildGdprPopup assigns it separately.
    view.AdvertisingButton = rows.advertising.Button;
    view.AdvertisingSwitch = rows.advertising.Switch;
    view.AdvertisingDetailsButton = rows.advertising.Details;
    view.AnalyticsButton = rows.analytics.Button;
    view.AnalyticsSwitch = rows.analytics.Switch;
    view.AnalyticsDetailsButton = rows.analytics.Details;
}

void BuildGdprPopup(Contexts& contexts, engine::GameObject& root) {
    // Set in code, with the product name.
    UiLabel& title = ConsentPage(contexts, root, "", "Gdpr.Subtitle");
    GdprViewParts::Label(contexts, root, "Text", "Gdpr.Text", UiLabelStyle::GdprCopy, Top(610.0f, 300.0f));
    // Sits on the upper edge of the first row, 880 - 80 = 800, and closes the list at the top as
    // the rows' own separators do below.
    GdprViewParts::Separator(contexts, root, Top(800.0f, 3.0f));
    const AnswerRows rows = AnswerRowsAt(contexts, root, 880.0f);
    // Third in the list at 880 + 320 = 1200, so it covers 1120 to 1280. Passing the same texts
    // list makes its text share the size of the two above.
    const Row age = ConsentRow(contexts, root, "Age", "Gdpr.Age", 880.0f + 2.0f * kRowHeight, *rows.texts);
    UiButton& start = GdprViewParts::Button(contexts, root, "StartButton", "Gdpr.StartButton",
                                            UiButtonStyle::Accent, Bottom(330.0f, {800.0f, 170.0f}));
    // Covers 105 to 215 from the bottom, 30 units under the start button, which begins at 245.
    UiButton& details = GdprViewParts::Button(contexts, root, "DetailsButton", "Gdpr.DetailsButton",
                                              UiButtonStyle::Subtle, Bottom(160.0f, {560.0f, 110.0f}));
    SameSize(root, {&start, &details});

    // The component's widget pointers start as null and are filled in just below. AddListeners
    // uses them without checks, so it must not run before this function has finished.
    auto& view = root.AddComponent<GdprPopup>();
    HoldAnswerRows(view, rows);
    view.AgeButton = age.Button;
    view.AgeSwitch = age.Switch;
    view.AgeDetailsButton = age.Details;
    view.Title = &title;
    view.StartButton = &start;
    view.DetailsButton = &details;
}

void BuildGdprOptOutPopup(Contexts& contexts, engine::GameObject& root) {
    ConsentPage(contexts, root, "Gdpr.OptOut.Title", "Gdpr.OptOut.Subtitle");
    GdprViewParts::Separator(contexts, root, Top(520.0f, 3.0f));
    // This page has no long text above the rows, so they start higher, at 595 and 755, and end at
    // 835. That leaves the space from there to the save button for the identifier and the policy.
    const AnswerRows rows = AnswerRowsAt(contexts, root, 595.0f);
    // Built with an empty key and handed to the view, like the policy label below, since neither
    // text comes from localization.
    UiLabel& advertisingId = GdprViewParts::Label(contexts, root, "AdvertisingId", "", UiLabelStyle::GdprCopy,
                                                  Top(1010.0f, 110.0f));
    GdprViewParts::Label(contexts, root, "PrivacyPolicyTitle", "Gdpr.AppPrivacyPolicy.Title",
                         UiLabelStyle::GdprTitle, Top(1150.0f, 80.0f));
    UiLabel& policy = GdprViewParts::Label(contexts, root, "AppPrivacyPolicy", "", UiLabelStyle::GdprCopy,
                                           Top(1280.0f, 180.0f));
    UiButton& save = GdprViewParts::Button(contexts, root, "SaveButton", "Gdpr.OptOut.SaveButton",
                                           UiButtonStyle::Accent, Bottom(250.0f, {800.0f, 170.0f}));

    auto& view = root.AddComponent<GdprOptOutPopup>();
    HoldAnswerRows(view, rows);
    view.AdvertisingIdLabel = &advertisingId;
    view.AppPrivacyPolicy = &policy;
    view.SaveButton = &save;
}

void BuildConfirmationScreen(Contexts& contexts, engine::GameObject& root) {
    engine::RectTransform::Stretch(root);
    // The popups get the root's UiElement from GdprViewParts::Popup. A screen does not call that,
    // so it is added here.
    GdprViewParts::Element(contexts, root);
    GdprViewParts::Background(contexts, root, UiBackgroundStyle::GdprBackground);
    // No back button: the player answers with one of the two buttons.
    root.AddComponent<UiScreen>(contexts);
    GdprViewParts::Label(contexts, root, "Title", "Gdpr.OptOut.Confirmation.Title", UiLabelStyle::PopupTitle,
                         Top(560.0f, 190.0f));
    GdprViewParts::Label(contexts, root, "Text", "Gdpr.OptOut.Confirmation.Text", UiLabelStyle::PopupCopy,
                         Top(820.0f, 320.0f));
    UiButton& goBack =
        GdprViewParts::Button(contexts, root, "GoBackButton", "Gdpr.OptOut.Confirmation.GoBackButton",
                              UiButtonStyle::Accent, Bottom(420.0f, {800.0f, 170.0f}));
    UiButton& confirm =
        GdprViewParts::Button(contexts, root, "ConfirmButton", "Gdpr.OptOut.Confirmation.ConfirmButton",
                              UiButtonStyle::Subtle, Bottom(230.0f, {560.0f, 120.0f}));
    // Both names take one size although the plates differ, 800 by 170 and 560 by 120.
    SameSize(root, {&goBack, &confirm});
    auto& view = root.AddComponent<GdprOptOutConfirmationScreenView>();
    view.GoBackButton = &goBack;
    view.ConfirmButton = &confirm;
}

// A centred panel over the dimmed page; with a close button the back key closes it.
engine::GameObject& PanelPopup(Contexts& contexts, engine::GameObject& root, float height, bool closeButton) {
    engine::RectTransform::Stretch(root);
    GdprViewParts::Background(contexts, root, UiBackgroundStyle::PopupBackground);
    // The panel is 1080 - 120 = 960 wide. Content goes into the panel and is measured from its
    // edges, not from the page's.
    engine::GameObject& panel = GdprViewParts::Panel(
        contexts, root, {.anchor = {0.5f, 0.5f}, .size = {1080.0f - 2.0f * 60.0f, height}});
    // The panel has to exist first, because Popup takes the UiImage from it.
    UiPopup& popup = GdprViewParts::Popup(contexts, root, &panel);
    if (closeButton) {
        // Centred 80 units in from the panel's upper right corner, so it covers 32 to 128 from
        // both the top and the right edge.
        UiImageButton& close = GdprViewParts::InfoButton(
            contexts, panel, "CloseButton",
            {.anchor = {1.0f, 1.0f}, .position = {-80.0f, -80.0f}, .size = kInfoSize}, "\u2715");
        popup.BackButton = &close;
    }
    return panel;
}

void BuildDetailsPopup(Contexts& contexts, engine::GameObject& root) {
    // Built without the corner button; the view gets the labelled back button made below instead.
    engine::GameObject& panel = PanelPopup(contexts, root, 1500.0f, false);
    UiLabel& title = GdprViewParts::Label(contexts, panel, "Title", "", UiLabelStyle::PopupTitle,
                                          Top(150.0f, 170.0f, 70.0f));
    // Each key serves as the object's name and as its text key, and the order here is the order on
    // the panel.
    const char* paragraphs[] = {"Gdpr.Details.Text", "Gdpr.Details.Text.Statistics",
                                "Gdpr.Details.Text.Advertising", "Gdpr.Details.Text.Bugs",
                                "Gdpr.Details.Text2"};
    // The five paragraphs are centred at 330, 520, 710, 900 and 1090, each 170 high with 20
    // between them. The last ends at 1175 and the back button begins at 1300 on the 1500 high
    // panel, so a sixth at 1280 would run into it and needs a taller panel.
    float y = 330.0f;
    for (const char* key : paragraphs) {
        GdprViewParts::Label(contexts, panel, key, key, UiLabelStyle::GdprCopy, Top(y, 170.0f, 70.0f),
                             engine::TextAnchor::MiddleLeft);
        y += 190.0f;
    }
    UiButton& back = GdprViewParts::Button(contexts, panel, "BackButton", "Gdpr.Details.Text.BackButton",
                                           UiButtonStyle::Button, Bottom(130.0f, {520.0f, 140.0f}));
    auto& view = root.AddComponent<GdprDetailsPoppup>();
    view.Title = &title;
    view.BackButton = &back;
}

void BuildPrivacyPolicyPopup(Contexts& contexts, engine::GameObject& root) {
    engine::GameObject& panel = PanelPopup(contexts, root, 760.0f, true);
    // The wide margin of 160 keeps the title clear of the close button. On the 960 wide panel the
    // title ends at 800 and the button begins at 832, while their heights overlap between 115 and
    // 128.
    GdprViewParts::Label(contexts, panel, "Title", "Gdpr.AppPrivacyPolicy.Title", UiLabelStyle::PopupTitle,
                         Top(190.0f, 150.0f, 160.0f));
    UiLabel& policy =
        GdprViewParts::Label(contexts, panel, "AppPrivacyPolicy", "Gdpr.AppPrivacyPolicy.Loading",
                             UiLabelStyle::PopupCopy, Top(450.0f, 360.0f, 80.0f));
    // The text is set in code once the popup is in; a language change must not bring the loading text back.
    policy.IsLocalizable = false;
    // The view goes on the root and not on the panel, next to the UiPopup that PanelPopup has
    // added there.
    root.AddComponent<GdprPrivacyPolicyPopup>().AppPrivacyPolicy = &policy;
}

// The two partner popups differ only in their texts and in the view class added at the end. That
// class gets no widget pointers here, so TPopup must manage without any from this builder.
template <class TPopup>
void BuildPartnersPopup(Contexts& contexts, engine::GameObject& root, const std::string& titleKey,
                        const std::string& partnersKey) {
    engine::GameObject& panel = PanelPopup(contexts, root, 700.0f, true);
    GdprViewParts::Label(contexts, panel, "Title", titleKey, UiLabelStyle::PopupTitle,
                         Top(190.0f, 150.0f, 160.0f));
    GdprViewParts::Label(contexts, panel, "Partners", partnersKey, UiLabelStyle::PopupCopy,
                         Top(430.0f, 300.0f, 80.0f));
    root.AddComponent<TPopup>();
}

}  // namespace

// The names must match the strings given when a popup is opened, such as "GdprDetailsPopup" in
// GdprPopup; renaming one means changing both places. The builders keep a reference to contexts,
// which must therefore outlive their use by templates.
void GdprViews::Register(engine::Templates& templates, Contexts& contexts) {
    // Binds contexts to a plain build function, so that the result takes only the root. The
    // function pointer is copied into the inner lambda, and the reference leads to the caller's
    // contexts, so nothing depends on this helper after Register returns.
    const auto in = [&contexts](void (*build)(Contexts&, engine::GameObject&)) {
        return [&contexts, build](engine::GameObject& root) { build(contexts, root); };
    };
    templates.Register("GdprPopup", in(BuildGdprPopup));
    templates.Register("GdprOptOutPopup", in(BuildGdprOptOutPopup));
    templates.Register("GdprOptOutConfirmationScreen", in(BuildConfirmationScreen));
    templates.Register("GdprDetailsPopup", in(BuildDetailsPopup));
    templates.Register("GdprPrivacyPolicyPopup", in(BuildPrivacyPolicyPopup));
    // Written out because the partner builder needs two text keys as well, which does not fit the
    // function type the helper accepts.
    templates.Register("GdprAdvertisingPartnersPopup", [&contexts](engine::GameObject& root) {
        BuildPartnersPopup<GdprAdvertisingPartnersPopup>(contexts, root, "Gdpr.Advertising.Title",
                                                         "Gdpr.Advertising.Partners");
    });
    templates.Register("GdprAnalyticsPartnersPopup", [&contexts](engine::GameObject& root) {
        BuildPartnersPopup<GdprAnalyticsPartnersPopup>(contexts, root, "Gdpr.Analytics.Title",
                                                       "Gdpr.Analytics.Partners");
    });
}
