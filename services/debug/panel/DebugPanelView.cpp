/*
 * Builds the debug panel in code and toggles it with F12. Create adds the component to the canvas
 * object, lays out one child object holding the backdrop, title, headings and buttons, and leaves
 * it hidden. The rows come from DebugOptions, so an action listed there gets its button without a
 * change here. Presses go straight to the action's function, and opening or closing only switches
 * the child object's active state.
 */
#include "services/debug/panel/DebugPanelView.hpp"

#include <string>

#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/GameObject.hpp"
#include "services/debug/DebugOptions.hpp"
#include "ui/elements/OnPointerClickHandler.hpp"
#include "ui/elements/UiAssets.hpp"

namespace {

// A tool's look, apart from the game's themes so that it is never taken for one of the game's screens.
constexpr engine::Color kDim{0.02f, 0.03f, 0.05f, 0.86f};
constexpr engine::Color kHeading{0.55f, 0.78f, 1.0f, 1.0f};
constexpr engine::Color kButton{0.20f, 0.23f, 0.29f, 1.0f};
constexpr engine::Color kText{0.95f, 0.96f, 0.98f, 1.0f};

// Rows from the top of the reference screen (1920 high): a heading row, then the action rows.
constexpr float kTop = 820.0f;
constexpr float kHeadingHeight = 56.0f;
constexpr float kButtonHeight = 68.0f;
constexpr float kButtonGap = 10.0f;
constexpr float kWidth = 760.0f;

// Anchors the object at its parent's centre, so position is an offset from the middle of the
// parent, with y growing upwards.
engine::RectTransform& Place(engine::GameObject& object, glm::vec2 position, glm::vec2 size) {
    auto& rect = engine::RectTransform::Ensure(object);
    rect.anchorMin({0.5f, 0.5f});
    rect.anchorMax({0.5f, 0.5f});
    rect.anchoredPosition(position);
    rect.sizeDelta(size);
    return rect;
}

// The label takes no raycasts, so a press on a button's text reaches the button image beneath it.
engine::Label& Text(engine::GameObject& object, const std::string& text, float size, bool bold,
                    engine::TextAnchor alignment, const engine::Color& color) {
    auto& label = object.AddComponent<engine::Label>();
    label.text(text);
    label.font(bold ? "DejaVuSans-Bold" : "DejaVuSans");
    label.fontSize(size);
    label.alignment(alignment);
    label.color(color);
    label.raycastTarget(false);
    return label;
}

}  // namespace

// The component sits on canvasObject and not on the content, so hiding the content does not
// deactivate the object that listens for F12.
DebugPanelView& DebugPanelView::Create(engine::GameObject& canvasObject) {
    auto& view = canvasObject.AddComponent<DebugPanelView>();
    engine::GameObject& content = canvasObject.CreateChild("DebugPanel");
    engine::RectTransform::Stretch(content);
    content.AddComponent<engine::Image>().color(kDim);
    view._content = &content;

    engine::GameObject& title = content.CreateChild("Title");
    Place(title, {0.0f, kTop + 70.0f}, {kWidth, 80.0f});
    Text(title, "Debug options", 56.0f, true, engine::TextAnchor::MiddleCenter, kText);

    // y is the top edge of the next row, and Place wants centres, hence the half heights. The
    // first heading is centred at 820 - 28 = 792 and leaves y at 764; the first button is centred
    // at 764 - 34 = 730 and the second, 78 lower, at 652.
    float y = kTop;
    for (std::string_view category : DebugOptions::Categories()) {
        engine::GameObject& heading = content.CreateChild("Category " + std::string(category));
        Place(heading, {0.0f, y - kHeadingHeight * 0.5f}, {kWidth, kHeadingHeight});
        Text(heading, std::string(category), 38.0f, true, engine::TextAnchor::MiddleLeft, kHeading);
        view._headings.push_back(&heading);
        y -= kHeadingHeight;
        // The whole action list is scanned again for each category, so actions of one category
        // come together even when they are not neighbours in the list.
        for (const DebugOptions::Action& action : DebugOptions::Actions()) {
            if (action.Category != category) {
                continue;
            }
            engine::GameObject& button = content.CreateChild(std::string(action.Name));
            Place(button, {0.0f, y - kButtonHeight * 0.5f}, {kWidth, kButtonHeight});
            auto& image = button.AddComponent<engine::Image>();
            image.sprite(UiAssets::Sprite("RoundedRect"));
            image.type(engine::SpriteDrawMode::Sliced);
            image.color(kButton);
            button.AddComponent<OnPointerClickHandler>().AddOnPointerClicked(&view, action.Function);
            engine::GameObject& label = button.CreateChild("Label");
            Place(label, {0.0f, 0.0f}, {kWidth - 48.0f, kButtonHeight});
            Text(label, std::string(action.Name), 34.0f, false, engine::TextAnchor::MiddleLeft, kText);
            // The name is kept as a view, so the text behind Action::Name must outlive the panel.
            view._buttons.emplace_back(action.Name, &button);
            y -= kButtonHeight + kButtonGap;
        }
    }
    content.SetActive(false);
    return view;
}

bool DebugPanelView::shown() const {
    return _content != nullptr && _content->activeSelf();
}

// Needs the content that Create sets; shown() can be asked without it.
void DebugPanelView::Show(bool value) {
    _content->SetActive(value);
}

engine::GameObject* DebugPanelView::ButtonOf(std::string_view action) const {
    for (const auto& [name, button] : _buttons) {
        if (name == action) {
            return button;
        }
    }
    return nullptr;
}

void DebugPanelView::Update() {
    if (engine::Input::Of(world()).GetKeyDown(engine::KeyCode::F12)) {
        Show(!shown());
    }
}
