/*
 * Boots a headless game for one window size, walks a table of views in order and, in each shipped
 * language, opens or finds the view, fills its labels and measures them. Measure puts in the
 * sample texts round by round, lets a frame pass, lays out the canvases and has Problems compare
 * the boxes. What is found gathers as lines of one report, checked at the end. The order of the
 * table matters, as the game goes from the menu into a round and stays there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/Canvas.hpp"
#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/scene/World.hpp"
#include "model/app/AppLocalizationExtension.hpp"
#include "model/app/Localization.hpp"
#include "model/game/GameMatcher.hpp"
#include "model/game/IView.hpp"
#include "screens/popups/PopupRules.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/integration/AppHarness.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

// Every text of every screen, bar and popup in every shipped language, laid out by the real views of
// the headless game and measured by the real fonts: a text stays inside its box, on one line unless
// its box is meant for more, and clear of the texts and pictures around it.

enum class Opened { AtStart, InRound, GameScreen, GamePopup, AppScreen, AppPopup };

using Texts = std::function<std::vector<std::string>(const Localization&)>;

// A label the game fills in code, by the end of its object path; it is tried with each text in turn.
struct SetText {
    // Compared by EndsWith in whole path steps, relative to the view's root. One tail can fit
    // several labels, and all of them then get the text.
    std::string path;
    // Called once per language and view, with that language's texts. An empty result leaves the
    // label with the text it already has.
    Texts texts;
    // The entries of a title list: shown one at a time, all in one size.
    bool oneSize = false;
};

// The fields match in three ways: manyLines and reveal compare the whole object name, setTexts and
// rows the end of the path, and obstacles look for a part of the name.
struct ViewCase {
    std::string asset;
    Opened opened;
    // Labels (by object name) whose box holds several lines; every other label has one.
    std::vector<std::string> manyLines = {};
    // Measure keeps its variants and sizes by index in this list. Where two entries fit the same
    // label, the later one wins.
    std::vector<SetText> setTexts = {};
    // Labels read together, by the ends of their paths: each group is set in one size.
    std::vector<std::vector<std::string>> rows = {};
    // Pictures a text must not cover: the active images whose object name holds one of these. A label
    // inside such a picture (a glyph on a button, a button's name) is part of it.
    std::vector<std::string> obstacles = {};
    // Objects the game hides for some players only, shown for the test.
    std::vector<std::string> reveal = {};
};

// The strings are copied into the closure, because the array behind an initializer list is gone
// once the call's full expression ends, long before Measure asks for the texts.
Texts Always(std::initializer_list<const char*> texts) {
    std::vector<std::string> values(texts.begin(), texts.end());
    return [values](const Localization&) { return values; };
}

// The closure keeps the bare pointer, so the key has to outlive it, as a string literal does. The
// entries are looked up at the call, in the language passed in.
Texts TitleList(const char* key) {
    return [key](const Localization& texts) { return PopupRules::TitleEntries(texts.Item(key)); };
}

// Wraps a single text as a list of one, so it adds no rounds of its own and is repeated while
// longer lists of the same view are tried.
Texts One(std::function<std::string(const Localization&)> text) {
    return [text](const Localization& texts) { return std::vector<std::string>{text(texts)}; };
}

constexpr const char* kProduct = "Rollway";
// The longest balance the counters are made for.
constexpr const char* kBalance = "99999";
// Shared by the two consent views with these rows. Views() copies it at its first call, which
// comes from a test body, after this vector has been initialised.
const std::vector<std::string> kConsentRows = {"AdvertisingButton/Text", "AnalyticsButton/Text",
                                               "AgeButton/Text"};

// Built once and walked from top to bottom. The main menu has to stay ahead of the first InRound
// entry, as the test never goes back to the menu; the popups listed after that entry open over the
// running round.
const std::vector<ViewCase>& Views() {
    static const std::vector<ViewCase> views = {
        {.asset = "MainMenu",
         .opened = Opened::AtStart,
         .obstacles = {"Button"},
         .reveal = {"GdprReminderButton"}},
        {.asset = "SettingsScreen",
         .opened = Opened::GameScreen,
         .rows = {{"SoundButton/Label", "VibrationButton/Label", "DarkThemeButton/Label", "RateButton/Label",
                   "GdprButton/Label"}},
         .obstacles = {"Switch", "BackButton"},
         .reveal = {"GdprButton"}},
        {.asset = "MarbleSkinSelectorScreen",
         .opened = Opened::GameScreen,
         .setTexts = {{"LevelText", One([](const Localization& texts) {
                           return texts.SkinSelectorSkinButtonLevelLock("49", "50");
                       })},
                      {"Price/Amount", Always({"9999"})},
                      {"MoneyView/Amount", Always({kBalance})}},
         .rows = {{"LevelText"}, {"UnlockRandomButton/Label", "GetMoneyThroughAdsButton/Label"}},
         .obstacles = {"View", "Outline", "Selected", "Coin", "Icon", "BackButton"}},
        {.asset = "GameUi",
         .opened = Opened::InRound,
         .setTexts = {{"LevelText", One([](const Localization& texts) { return texts.GameMenuLevel(119); })},
                      {"CoinCounter/Amount", Always({kBalance})}},
         .obstacles = {"Button", "Icon"}},
        {.asset = "BottomUi",
         .opened = Opened::InRound,
         .rows = {{"HintButton/Label", "UndoButton/Label", "SkipButton/Label"}},
         .obstacles = {"Frame"}},
        {.asset = "LevelCompletePopup",
         .opened = Opened::GamePopup,
         .manyLines = {"Text"},
         .setTexts = {{"Title", TitleList("LevelComplete.Title"), true},
                      {"BonusButton/Label", Always({"Get x2", "Get x3", "Get x10"})},
                      {"Reward/Amount", Always({"+25", "+50", "+500"})},
                      {"Offer/Amount", Always({"50", "150", "500"})},
                      {"MoneyView/Amount", Always({kBalance})}},
         .rows = {{"BonusButton/Label", "ContinueButton/Label"}},
         .obstacles = {"Emoji", "Coin", "Icon", "Button"}},
        {.asset = "LevelFailPopup",
         .opened = Opened::GamePopup,
         .manyLines = {"Text"},
         .setTexts = {{"Title", TitleList("LevelFail.Title"), true}},
         .obstacles = {"Emoji", "Button"}},
        {.asset = "AllLevelCompletePopup",
         .opened = Opened::GamePopup,
         .manyLines = {"Text"},
         .obstacles = {"Emoji", "Button"}},
        {.asset = "RateUsPopup",
         .opened = Opened::GamePopup,
         .manyLines = {"Text"},
         .rows = {{"AcceptButton/Label", "LaterButton/Label", "DeclineButton/Label"}},
         .obstacles = {"Emoji", "Button"}},
        {.asset = "NoAdsPopup", .opened = Opened::GamePopup, .manyLines = {"Text"}, .obstacles = {"Button"}},
        // The consent views' titles and rows are boxes for two lines.
        {.asset = "GdprPopup",
         .opened = Opened::AppPopup,
         .manyLines = {"Title", "Text"},
         .setTexts = {{"Title", One([](const Localization& texts) { return texts.GdprTitle(kProduct); })}},
         .rows = {kConsentRows, {"StartButton/Label", "DetailsButton/Label"}},
         .obstacles = {"Switch", "Button"}},
        {.asset = "GdprOptOutPopup",
         .opened = Opened::AppPopup,
         .manyLines = {"Title", "Text", "AdvertisingId", "AppPrivacyPolicy"},
         .setTexts = {{"AdvertisingId", One([](const Localization& texts) {
                           // A 36-character identifier without a space, so the label is measured
                           // with a long word as well as with the translated text.
                           return texts.GdprOptOutAdvertisingId("38400000-8cf0-11bd-b23e-10b96e40000d");
                       })},
                      {"AppPrivacyPolicy",
                       One([](const Localization& texts) { return texts.GdprAppPrivacyPolicyText(); })}},
         .rows = {kConsentRows},
         .obstacles = {"Switch", "Button"}},
        {.asset = "GdprOptOutConfirmationScreen",
         .opened = Opened::AppScreen,
         .manyLines = {"Title", "Text"},
         .rows = {{"GoBackButton/Label", "ConfirmButton/Label"}},
         .obstacles = {"Button"}},
        {.asset = "GdprDetailsPopup",
         .opened = Opened::AppPopup,
         .manyLines = {"Title", "Gdpr.Details.Text", "Gdpr.Details.Text.Statistics",
                       "Gdpr.Details.Text.Advertising", "Gdpr.Details.Text.Bugs", "Gdpr.Details.Text2"},
         .setTexts = {{"Title",
                       One([](const Localization& texts) { return texts.GdprDetailsTitle(kProduct); })}},
         .obstacles = {"Button"}},
        {.asset = "GdprPrivacyPolicyPopup",
         .opened = Opened::AppPopup,
         .manyLines = {"Title", "AppPrivacyPolicy"},
         .setTexts = {{"AppPrivacyPolicy",
                       One([](const Localization& texts) { return texts.GdprAppPrivacyPolicyText(); })}},
         .obstacles = {"Button"}},
        {.asset = "GdprAdvertisingPartnersPopup",
         .opened = Opened::AppPopup,
         .manyLines = {"Title", "Partners"},
         .obstacles = {"Button"}},
        {.asset = "GdprAnalyticsPartnersPopup",
         .opened = Opened::AppPopup,
         .manyLines = {"Title", "Partners"},
         .obstacles = {"Button"}},
    };
    return views;
}

// Every shipped text resource under the language name that loads it; the base resource is English.
std::vector<std::string> ShippedLanguages() {
    // Read from the folder, so a new text file is measured without a change here. A missing folder
    // throws, which fails the test instead of passing with no language tried.
    std::vector<std::string> languages;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "text")) {
        if (entry.path().extension() == ".txt") {
            const std::string stem = entry.path().stem().string();
            languages.push_back(stem == "base" ? "English" : stem);
        }
    }
    // A directory iterator promises no order; sorting keeps the order of languages, and so the
    // report, the same from run to run.
    std::sort(languages.begin(), languages.end());
    return languages;
}

// An upright rectangle with min no greater than max on either axis, which Overlap relies on.
// WorldBox and InkBox give theirs in the same space, so pictures and texts can be compared
// directly.
struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
};

// Overlapping by more than a pixel's rounding.
bool Overlap(const Box& a, const Box& b) {
    // Both axes must overlap by more than this. If a ends at x = 100, a box starting at 99.5 is
    // clear of it (100.5 < 100 is false), while one starting at 98 overlaps (99 < 100).
    constexpr float kSlack = 1.0f;
    return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
           b.min.y + kSlack < a.max.y;
}

Box WorldBox(const engine::RectTransform& rect) {
    const engine::Rect bounds = rect.WorldBounds();
    return {{bounds.xMin(), bounds.yMin()}, {bounds.xMax(), bounds.yMax()}};
}

// Where the label's lines are drawn, in screen pixels.
Box InkBox(const engine::Label& label) {
    const engine::TextLayout& layout = label.layout();
    const engine::Rect area = label.rectTransform().rect();
    // Starts inside out, so the first line replaces both corners. At least one line is needed:
    // with none, the min and max at the end would turn this into a box over everything. Problems
    // passes only labels that have text.
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    for (std::size_t i = 0; i < layout.lines().size(); ++i) {
        const engine::TextLayout::Line& line = layout.lines()[i];
        const glm::vec2 origin = layout.LineOrigin(i, area, label.alignment());
        // The origin is on the baseline with y upwards. An origin of (10, 40) with width 50,
        // ascent 12 and descent 4 gives corners (10, 36) and (60, 52).
        low = glm::min(low, glm::vec2(origin.x, origin.y - line.descent));
        high = glm::max(high, glm::vec2(origin.x + line.width, origin.y + line.ascent));
    }
    // Two opposite corners are enough while the label is moved and scaled but not tilted. Taking
    // min and max again keeps the box in order even if a scale is negative.
    const glm::mat4& toWorld = label.transform().localToWorldMatrix();
    const glm::vec4 a = toWorld * glm::vec4(low, 0.0f, 1.0f);
    const glm::vec4 b = toWorld * glm::vec4(high, 0.0f, 1.0f);
    return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
}

// Names under the view's root; an object among namesakes carries its place among them.
std::string PathOf(const engine::GameObject& object, const engine::GameObject& root) {
    // Built from the object upwards, each parent's name put in front. The root's own name is left
    // out, so the root itself gives an empty path.
    std::string path;
    for (const engine::GameObject* at = &object; at != nullptr && at != &root; at = at->parent()) {
        std::string name = at->name();
        if (const engine::GameObject* parent = at->parent()) {
            // same counts the namesakes met so far, so its value on reaching the object is the
            // object's place. Among children Icon, Label, Label, the last one finds same at 1 and
            // becomes "Label[1]".
            int same = 0;
            int index = 0;
            for (std::size_t i = 0; i < parent->childCount(); ++i) {
                if (&parent->child(i) == at) {
                    index = same;
                }
                same += parent->child(i).name() == at->name() ? 1 : 0;
            }
            // A name without namesakes stays bare. One with them carries its number even at place
            // 0, so the tail "Label" does not fit a path ending in "Label[0]".
            if (same > 1) {
                name += "[" + std::to_string(index) + "]";
            }
        }
        path = path.empty() ? name : name + "/" + path;
    }
    return path;
}

// The tail must begin at a path step: "Price/Amount" ends with "Amount", as the character before
// it is a slash, but "Row/LevelText" does not end with "Text". The size check comes first and
// keeps both positions from going below zero.
bool EndsWith(const std::string& path, const std::string& tail) {
    return path == tail ||
           (path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
            path[path.size() - tail.size() - 1] == '/');
}

// Goes parent first, then the children by index, so a visitor must not add, remove or reorder
// objects on the way.
void ForEachObject(engine::GameObject& root, const std::function<void(engine::GameObject&)>& visit) {
    visit(root);
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        ForEachObject(root.child(i), visit);
    }
}

// An object does not count as its own ancestor, as the walk starts at its parent.
bool IsAncestor(const engine::GameObject& maybe, const engine::GameObject& of) {
    for (const engine::GameObject* at = of.parent(); at != nullptr; at = at->parent()) {
        if (at == &maybe) {
            return true;
        }
    }
    return false;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A part of the name is enough and case counts: "Button" takes in "PlayButton" and "BackButton". A
// view without obstacles matches nothing.
bool IsObstacle(const ViewCase& view, const engine::GameObject& object) {
    const std::string& name = object.name();
    return std::any_of(view.obstacles.begin(), view.obstacles.end(),
                       [&name](const std::string& token) { return name.find(token) != std::string::npos; });
}

// Starts at the object itself, so a label on the same object as the picture counts as inside it.
// The name alone is not enough; the object must also carry an Image.
bool InsideObstacle(const ViewCase& view, const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at->GetComponent<engine::Image>() != nullptr && IsObstacle(view, *at)) {
            return true;
        }
    }
    return false;
}

// A row whose labels are not all in one size.
std::vector<std::string> RowProblems(const ViewCase& view, const engine::GameObject& root,
                                     const std::vector<const engine::Label*>& labels) {
    std::vector<std::string> problems;
    // A row can gather more labels than it has tails: {"LevelText"} holds every label with that
    // path end, so all the skin buttons must agree. A row with no label showing text raises no
    // problem.
    for (const std::vector<std::string>& row : view.rows) {
        std::ostringstream sizes;
        float first = -1.0f;
        bool differ = false;
        for (const engine::Label* label : labels) {
            const std::string path = PathOf(label->gameObject(), root);
            if (std::any_of(row.begin(), row.end(),
                            [&path](const std::string& tail) { return EndsWith(path, tail); })) {
                sizes << " " << path << " at " << label->fontSizeUsed() << ";";
                // Each label is compared with the one before it, the negative start value standing
                // for none yet. Sizes 24, 24, 20 differ at the third, and differ then stays true.
                // The comparison is exact, so labels of a row must be given the very same size.
                differ = differ || (first >= 0.0f && label->fontSizeUsed() != first);
                first = label->fontSizeUsed();
            }
        }
        if (differ) {
            problems.push_back("row in several sizes:" + sizes.str());
        }
    }
    return problems;
}

// The view's problems as it stands now, one line each.
std::vector<std::string> Problems(const ViewCase& view, const engine::GameObject& root) {
    std::vector<std::string> problems;
    std::vector<const engine::Label*> labels;
    for (const engine::Label* label : root.GetComponentsInChildren<engine::Label>()) {
        // An empty label draws nothing to measure, and InkBox needs at least one line.
        if (!label->text().empty()) {
            labels.push_back(label);
        }
    }
    std::vector<const engine::Image*> obstacles;
    for (const engine::Image* image : root.GetComponentsInChildren<engine::Image>()) {
        if (IsObstacle(view, image->gameObject())) {
            obstacles.push_back(image);
        }
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const engine::Label& label = *labels[i];
        const engine::GameObject& object = label.gameObject();
        std::ostringstream where;
        where << PathOf(object, root) << " \"" << label.text() << "\" at " << label.fontSizeUsed() << ": ";
        // Text and box are both in the label's own units, before any scale of the canvas, while
        // the overlap checks below use boxes in world space.
        const glm::vec2 size = label.textSize();
        const glm::vec2 box = label.rectTransform().rect().size();
        const std::size_t lines = label.layout().lines().size();
        // Goes by the bare object name, so "Text" in manyLines allows several lines to every
        // object of that name in the view, wherever it sits. The size check still applies to them.
        if (!Contains(view.manyLines, object.name()) && lines > 1) {
            problems.push_back(where.str() + std::to_string(lines) + " lines");
        }
        // Absorbs float rounding: a width of 100.005 passes in a box of 100, 100.02 does not.
        constexpr float kTolerance = 0.01f;
        if (size.x > box.x + kTolerance || size.y > box.y + kTolerance) {
            std::ostringstream text;
            text << size.x << " x " << size.y << " in a box of " << box.x << " x " << box.y;
            problems.push_back(where.str() + text.str());
        }
        const Box ink = InkBox(label);
        // Starting after i meets each pair once, so an overlap is reported under the earlier label
        // only.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            if (Overlap(ink, InkBox(*labels[j]))) {
                problems.push_back(where.str() + "covers " + PathOf(labels[j]->gameObject(), root) + " \"" +
                                   labels[j]->text() + "\"");
            }
        }
        // Skips just the picture check. A label on a button has by now been checked for its lines,
        // its box and the other labels.
        if (InsideObstacle(view, object)) {
            continue;
        }
        for (const engine::Image* image : obstacles) {
            if (!IsAncestor(image->gameObject(), object) && Overlap(ink, WorldBox(image->rectTransform()))) {
                problems.push_back(where.str() + "covers " + PathOf(image->gameObject(), root));
            }
        }
    }
    for (std::string& problem : RowProblems(view, root, labels)) {
        problems.push_back(std::move(problem));
    }
    return problems;
}

// The name ends up in the test's name, so it may hold only letters, digits and underscores. The
// size is the screen's width and height in pixels.
struct Window {
    const char* name;
    glm::ivec2 size;
};

class TextFitsTest : public ::testing::TestWithParam<Window> {
protected:
    TextFitsTest() {
        // Set before Boot, so the game starts up with this window's size instead of being resized
        // after its first views are there.
        harness.app().world().screen().SetResolution(GetParam().size.x, GetParam().size.y);
        harness.Boot();
        // EXPECT, because the ASSERT macros return from the function and do not compile in a
        // constructor. The test body therefore still runs when the game never gets ready.
        EXPECT_NE(harness.StepUntil([&] { return harness.contexts().app().isGameReady(); }), -1);
        // Let the first menu settle.
        harness.Step(60);
    }

    GameContext& game() { return harness.contexts().game(); }

    // Returns the entity that Close later destroys, or null for views the game shows by itself.
    // Each kind of view has its own creating call, so a wrong kind in the table asks for the view
    // in another way.
    GameEntity* Request(const ViewCase& view) {
        switch (view.opened) {
            case Opened::GameScreen:
                return ViewGameContextExtension::CreateGameScreen(game(), view.asset, false);
            case Opened::GamePopup:
                return ViewGameContextExtension::CreateGamePopup(game(), view.asset, false);
            case Opened::AppScreen:
                return ViewGameContextExtension::CreateAppScreen(game(), view.asset, false);
            case Opened::AppPopup:
                return ViewGameContextExtension::CreateAppPopup(game(), view.asset, false);
            case Opened::AtStart:
            case Opened::InRound:
                return nullptr;
        }
        return nullptr;
    }

    // The active view of the asset.
    engine::GameObject* Shown(const std::string& asset) {
        // Finding the asset is not enough: the entity may be marked destroyed but still be in the
        // group, or have no view yet. hasView is asked before the view is read. Null means nothing
        // active shows the asset.
        for (GameEntity* entity : game().GetGroup(GameMatcher::Asset()).GetEntities()) {
            if (entity->asset().Value == asset && !entity->isDestroyed() && entity->hasView() &&
                entity->view().Value != nullptr && entity->view().Value->sceneObject().activeInHierarchy()) {
                return &entity->view().Value->sceneObject();
            }
        }
        return nullptr;
    }

    // Called once per window size, at the first InRound view. The waits give the round, and then
    // the replaced level, time to come up before the bars are looked for.
    void StartRound() {
        harness.contexts().gameState().isStartRound(true);
        harness.Step(30);
        // A level that shows the bottom bar and a three-digit level name.
        game().ReplaceStartLevel(harness.contexts().config().game().MinLevelForSkip() + 2);
        harness.Step(120);
    }

    // Has to come before Request. The two frames are for views that are already open, such as the
    // main menu and the round's bars, which are not opened again per language.
    void UseLanguage(const std::string& language) {
        harness.contexts().app().ReplaceLanguage(language);
        harness.Step(2);
    }

    // Tries each text of the labels filled in code in the current language; the problems met go to the
    // report.
    void Measure(const ViewCase& view, engine::GameObject& root, const std::string& language,
                 std::vector<std::string>& report) {
        // Comes before labels are collected, so that those on the revealed objects are measured
        // too. The objects stay shown afterwards.
        ForEachObject(root, [&view](engine::GameObject& object) {
            if (Contains(view.reveal, object.name())) {
                object.SetActive(true);
            }
        });
        // The texts are fetched after the language change. A failed ASSERT here leaves only
        // Measure; the caller goes on to close the view.
        const Localization* texts = AppLocalizationExtension::Current(harness.contexts().app());
        ASSERT_NE(texts, nullptr);
        std::vector<std::vector<std::string>> variants;
        // The longest list sets the number of rounds. It starts at 1 so that a view without texts
        // to fill in is still measured once.
        std::size_t rounds = 1;
        for (const SetText& set : view.setTexts) {
            variants.push_back(set.texts(*texts));
            rounds = std::max(rounds, variants.back().size());
        }
        // The sizes each title list's entries were shown in.
        std::vector<std::vector<float>> sizes(view.setTexts.size());
        for (std::size_t round = 0; round < rounds; ++round) {
            for (UiLabel* label : root.GetComponentsInChildren<UiLabel>()) {
                const std::string path = PathOf(label->gameObject(), root);
                for (std::size_t i = 0; i < view.setTexts.size(); ++i) {
                    if (EndsWith(path, view.setTexts[i].path) && !variants[i].empty()) {
                        // A shorter list stays at its last entry. With five titles and three bonus
                        // texts, rounds 0 to 4 show bonus entries 0, 1, 2, 2, 2.
                        label->Text(variants[i][std::min(round, variants[i].size() - 1)]);
                    }
                }
            }
            // The labels' rows fit again before the frame is drawn; the headless game draws nothing, so the
            // canvases are laid out here, as a drawn frame lays them out.
            harness.Step();
            engine::Canvas::ForceUpdateCanvases(harness.app().world());
            for (const std::string& problem : Problems(view, root)) {
                report.push_back(language + " " + view.asset + " " + problem);
            }
            // Read after the layout, which settles the size a text is drawn in. Labels sharing a
            // path end add to the same list, so they have to agree as well.
            for (UiLabel* label : root.GetComponentsInChildren<UiLabel>()) {
                for (std::size_t i = 0; i < view.setTexts.size(); ++i) {
                    if (view.setTexts[i].oneSize &&
                        EndsWith(PathOf(label->gameObject(), root), view.setTexts[i].path)) {
                        sizes[i].push_back(label->Label->fontSizeUsed());
                    }
                }
            }
        }
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            // Looks for two neighbours that differ; finding none means all sizes are equal. For
            // 30, 30, 28 it stops at the second 30 and the list is reported.
            if (!sizes[i].empty() && std::adjacent_find(sizes[i].begin(), sizes[i].end(),
                                                        std::not_equal_to<>()) != sizes[i].end()) {
                report.push_back(language + " " + view.asset + " " + view.setTexts[i].path +
                                 ": the entries of its list in several sizes");
            }
        }
    }

    // Marks the entity and lets frames pass so the view is gone before the next language opens it
    // again. With null the view stays up, as the menu and the bars must.
    void Close(GameEntity* entity) {
        if (entity != nullptr) {
            entity->isDestroyed(true);
            harness.Step(60);
        }
    }

    // Each window size gets its own fixture and so its own game, shared by all views and languages
    // of that test. A started round therefore carries over to the views after it.
    AppHarness harness;
};

TEST_P(TextFitsTest, EveryTextFitsItsBoxInEveryShippedLanguage) {
    std::vector<std::string> report;
    // Lives outside the loops, so the round is started once and the later views share it.
    bool inRound = false;
    for (const ViewCase& view : Views()) {
        SCOPED_TRACE(view.asset);
        if (view.opened == Opened::InRound && !inRound) {
            StartRound();
            inRound = true;
        }
        const bool requested = view.opened != Opened::AtStart && view.opened != Opened::InRound;
        for (const std::string& language : ShippedLanguages()) {
            SCOPED_TRACE(language);
            UseLanguage(language);
            // A view that is asked for opens in the player's language, as it fills in its texts when it
            // opens.
            GameEntity* entity = requested ? Request(view) : nullptr;
            // A view just asked for gets time to be created and finish its entry, so it is not
            // measured in mid-movement. One already open needs a single frame.
            harness.Step(requested ? 60 : 1);
            // Looked up again for each language, since a requested view is a new object every time
            // and the old pointer would dangle.
            engine::GameObject* root = Shown(view.asset);
            ASSERT_NE(root, nullptr) << view.asset << " is not shown";
            Measure(view, *root, language, report);
            Close(entity);
        }
    }
    std::ostringstream all;
    for (const std::string& line : report) {
        all << "\n  " << line;
    }
    // One check at the end lists all problems together, so a single run shows every language and
    // view that needs work.
    EXPECT_TRUE(report.empty()) << report.size() << " texts do not fit at " << GetParam().name << ":"
                                << all.str();
}

// Both windows have the same 9:16 shape (540/960 and 387/688 are 0.5625), so the second tries the
// same layout at about 0.72 of the size, where rounding of text weighs more.
INSTANTIATE_TEST_SUITE_P(Windows, TextFitsTest,
                         ::testing::Values(Window{"Reference", {540, 960}}, Window{"Smallest", {387, 688}}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
