/*
 * Builds the skin selection screen from three templates: the screen itself, an empty row and a
 * cell. The screen's view is given the names of the row and cell templates and the grid to fill,
 * so those names must match the ones registered at the end. Builders create the widgets, hand
 * their addresses to the view components and leave the changing state to them. The padlock and
 * ring pictures are made in code and kept in the shared sprite store, where the padlock must be
 * registered before a cell is built, because the cell looks it up by name.
 */
#include "screens/menu/SkinSelectorTemplate.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/canvas/Image.hpp"
#include "engine/canvas/Label.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/canvas/VerticalLayoutGroup.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/currency/CurrencyUiView.hpp"
#include "gameplay/currency/FlyingCurrencyView.hpp"
#include "gameplay/skins/MarbleSkinUiView.hpp"
#include "gameplay/skins/SkinSelectionView.hpp"
#include "gameplay/skins/SkinSelectorScreenView.hpp"
#include "screens/common/ScreenWidgets.hpp"
#include "services/ads/AdButton.hpp"
#include "ui/attention/HighlightScaleBounce.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/elements/UiAssets.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/elements/UiLabelRow.hpp"
#include "ui/elements/UiThemeableImage.hpp"
#include "ui/transitions/UiScreen.hpp"

namespace {

using Widgets = ScreenWidgets;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};

// Fixes the font size by turning auto sizing off first. Without a key the label has no text of its
// own to look up, so callers that write the text themselves also clear IsLocalizable.
UiLabel& Text(Contexts& contexts, engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
              glm::vec2 position, glm::vec2 size, float fontSize, UiLabelStyle style,
              const std::string& key = {}) {
    UiLabel& label = Widgets::Label(contexts, parent, name, anchor, position, size, style, key);
    label.Label->enableAutoSizing(false);
    label.Label->fontSize(fontSize);
    return label;
}

// A white padlock on transparent ground, tinted where it is shown: a shackle over a rounded body with a
// keyhole.
std::shared_ptr<const engine::Sprite> Padlock() {
    constexpr int kSize = 128;
    auto bitmap = engine::Bitmap::Painted(kSize, kSize, [](engine::Bitmap& into) {
        // Signed distance to a rounded box in pixels: negative inside, 0 on the edge, positive
        // outside. `half` includes the rounding. For the body at its own centre, q is (-32, -22),
        // so the result is -22 - 12 = -34, the distance to the nearest edge.
        const auto box = [](glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
            const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(radius);
            return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        };
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Sampling at the pixel's centre keeps the shape symmetrical about x = 64, the
                // middle of the 128 pixels.
                const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);  // y down
                const float body = box(p, {64.0f, 88.0f}, {44.0f, 34.0f}, 12.0f);
                // The shackle: a ring of radius 28 and width 12, its lower half hidden in the body.
                const glm::vec2 arm = p - glm::vec2(64.0f, 52.0f);
                // The band reaches 6 pixels to either side of the radius of 28, that is from 22 to
                // 34.
                const float ring = std::abs(glm::length(arm) - 28.0f) - 6.0f;
                // Above the shackle's centre it is the ring; below, two straight legs that go on
                // for 30 pixels to y = 82. The body starts at y = 54, so the ends of the legs lie
                // inside it.
                const float shackle =
                    arm.y <= 0.0f ? ring : std::max(std::abs(std::abs(arm.x) - 28.0f) - 6.0f, arm.y - 30.0f);
                // The smaller of two distances joins the shapes: a round hole of radius 9 and a
                // slot 8 wide and 24 high below it.
                const float keyhole = std::min(glm::length(p - glm::vec2(64.0f, 82.0f)) - 9.0f,
                                               box(p, {64.0f, 96.0f}, {4.0f, 12.0f}, 2.0f));
                // The minimum joins body and shackle, and the maximum with the negated keyhole
                // cuts the hole out of them.
                const float shape = std::max(std::min(body, shackle), -keyhole);
                // Turns the distance into a soft edge one pixel wide: -0.5 or less gives full
                // cover, 0 gives half, 0.5 or more gives none. The colour stays white everywhere
                // and only alpha varies, so that a tint applies evenly.
                const float cover = std::clamp(0.5f - shape, 0.0f, 1.0f);
                into.SetPixel(x, y,
                              engine::Color32(255, 255, 255, static_cast<std::uint8_t>(cover * 255.0f)));
            }
        }
    });
    return engine::Sprite::FromBitmap(SkinSelectorTemplate::LockSprite, bitmap, "padlock", {});
}

std::shared_ptr<const engine::Sprite> Ring(const std::string& name, float diameter, float thickness) {
    // The key carries the size, so a changed layout gets a sprite of its own; a diameter of 166
    // and a thickness of 5 give "SkinOutline166x5". Fractions are cut off, so sizes that differ
    // only in them share the sprite made first.
    const std::string key =
        name + std::to_string(static_cast<int>(diameter)) + "x" + std::to_string(static_cast<int>(thickness));
    engine::Sprites& sprites = engine::Sprites::Default();
    // Cells are built many times over, and this lets them share one ring.
    if (auto found = sprites.Find(key)) {
        return found;
    }
    auto ring = engine::Sprite::FromShape(key, engine::SpriteShape::Ring, glm::vec2(diameter), thickness, {});
    sprites.Register(ring);
    return ring;
}

// The row is as wide as the grid and as high as one cell; it starts without children.
void BuildRow(engine::GameObject& root, const SkinScreenLayout& layout) {
    Widgets::Place(root, kTopLeft, {0.0f, 0.0f}, {layout.GridWidth, layout.CellSize});
}

void BuildCell(Contexts& contexts, engine::GameObject& root, const SkinScreenLayout& layout) {
    Widgets::Place(root, kCentre, {0.0f, 0.0f}, glm::vec2(layout.CellSize));
    // The plate is the cell's button: the theme's light plate, pressed and disabled looks included.
    auto& plateImage = root.AddComponent<engine::Image>();
    plateImage.sprite(UiAssets::Sprite("RoundedRect"));
    plateImage.type(engine::SpriteDrawMode::Sliced);
    auto& plate = root.AddComponent<UiImage>();
    plate.Image = &plateImage;
    root.AddComponent<UiElement>(contexts);
    auto& button = root.AddComponent<UiButton>();
    // The parts are chained by address: the button refers to the UiImage, which refers to the
    // engine image that is drawn.
    button.Image = &plate;
    button.Style = UiButtonStyle::Light;

    auto& cell = root.AddComponent<SkinSelectionView>();
    const glm::vec2 marbleAt(0.0f, layout.MarbleOffsetY);
    const float marble = layout.MarbleSize;

    // The ink-coloured ring of an unlocked skin: the theme tints it, so it reads on both grounds.
    engine::GameObject& outline = root.CreateChild("Outline");
    // The outline is larger than the marble by its thickness on both sides plus 6 units, which
    // leaves a gap of 3 all around. A marble of 150 and a thickness of 5 give 166. The sprite
    // below has to be made with the same diameter.
    Widgets::Place(outline, kCentre, marbleAt, glm::vec2(marble + 2.0f * layout.OutlineThickness + 6.0f));
    auto& outlineImage = outline.AddComponent<engine::Image>();
    outlineImage.sprite(
        Ring("SkinOutline", marble + 2.0f * layout.OutlineThickness + 6.0f, layout.OutlineThickness));
    // The press belongs to the plate underneath, so the outline lets it through.
    outlineImage.raycastTarget(false);
    outline.AddComponent<UiElement>(contexts);
    auto& themed = outline.AddComponent<UiThemeableImage>();
    themed.Image = &outlineImage;
    cell.Outline = &themed;

    engine::GameObject& view = root.CreateChild("View");
    Widgets::Place(view, kCentre, marbleAt, glm::vec2(marble));
    auto& preview = view.AddComponent<MarbleSkinUiView>();
    // The picture starts without a sprite; the preview component holds it as its icon.
    preview._icon = &Widgets::Picture(view, nullptr, engine::Color::White());
    cell.View = &preview;
    cell.Animations.push_back(&view.AddComponent<HighlightScaleBounce>(contexts));

    engine::GameObject& lock = root.CreateChild("Lock");
    // Same centre and size as the marble, so the shade covers exactly the marble and not the
    // plate.
    Widgets::Place(lock, kCentre, marbleAt, glm::vec2(marble));
    Widgets::Picture(lock, UiAssets::Sprite(ScreenWidgets::kDisc), layout.LockShade);
    engine::GameObject& padlock = lock.CreateChild("Padlock");
    Widgets::Place(padlock, kCentre, {0.0f, 0.0f}, glm::vec2(layout.LockSize));
    Widgets::Picture(padlock, UiAssets::Sprite(SkinSelectorTemplate::LockSprite), engine::Color::White());
    cell.Lock = &lock;

    // A locked level skin's count, on one line between the marble's ring and the plate's lower edge; the
    // screen sets every cell's count in one size.
    const LayoutBox& box = layout.LevelText;
    // With the default sizes, measured from the cell's centre, the outline ends at -63 and the
    // plate at -115. The text box is centred at -89 and 44 high, so it fills -111 to -67, between
    // the two.
    UiLabel& level = Text(contexts, root, "LevelText", box.Anchor, box.Position, box.Size,
                          layout.LevelTextFontSize, UiLabelStyle::Copy);
    level.Label->enableWordWrapping(false);
    level.Label->fontSizeMin(layout.LevelTextMinFontSize);
    // The count is written by code and not looked up by key. The label stays hidden until it is
    // needed.
    level.IsLocalizable = false;
    level.gameObject().SetActive(false);
    cell.LevelText = &level;

    engine::GameObject& border = root.CreateChild("UnlockBorder");
    // A marble of 150 and a thickness of 12 give 188. Raised by the offset of 20, the border's top
    // is 114 above the centre, just inside the 115 of a cell of 230; larger values would push it
    // over the plate's edge.
    const float borderSize = marble + 2.0f * layout.BorderThickness + 14.0f;
    Widgets::Place(border, kCentre, marbleAt, glm::vec2(borderSize));
    Widgets::Picture(border, Ring("SkinBorder", borderSize, layout.BorderThickness), layout.BorderColor);
    cell.UnlockBorder = &border;

    // The selected skin's badge in the plate's upper right corner.
    engine::GameObject& selected = root.CreateChild("Selected");
    const float badge = layout.SelectedBadgeSize;
    // Half the badge plus 8 puts its edges 8 units in from the corner: a badge of 64 is centred 40
    // to the left and 40 down.
    Widgets::Place(selected, kTopRight, {-badge * 0.5f - 8.0f, -badge * 0.5f - 8.0f}, glm::vec2(badge));
    Widgets::Picture(selected, UiAssets::Sprite(ScreenWidgets::kDisc), layout.SelectedColor);
    engine::GameObject& tick = selected.CreateChild("Tick");
    engine::RectTransform::Stretch(tick);
    auto& mark = tick.AddComponent<engine::Label>();
    mark.text("\u2713");
    mark.font("DejaVuSans-Bold");
    mark.fontSize(badge * 0.62f);
    mark.alignment(engine::TextAnchor::MiddleCenter);
    mark.color(engine::Color::White());
    mark.raycastTarget(false);
    // A new cell starts unselected; the lock and the border, in contrast, are not switched off
    // here.
    selected.SetActive(false);
    cell.Selected = &selected;
}

// A coin and an amount side by side, centred together at `position` of the parent.
UiLabel& CoinAmount(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                    glm::vec2 position, const SkinScreenLayout& layout, float fontSize, UiLabelStyle style) {
    // The row is a fifth higher than the larger of coin and text: 67.2 for a coin of 56 and a font
    // of 46.
    const float height = std::max(layout.CoinSize, fontSize) * 1.2f;
    engine::GameObject& row = Widgets::Element(parent, name, kCentre, position, {320.0f, height});
    // The coin ends a small gap left of the middle, the amount starts just right of it.
    const float gap = layout.CoinSize * 0.15f;
    // With a coin of 56 and a font of 46 the gap is 8.4, the coin is centred at -59.4 and ends at
    // -31.4, and the amount starts at -23. Half the font size shifts both to the left to make up
    // for the digits.
    engine::GameObject& coin =
        Widgets::Element(row, "Coin", kCentre, {-layout.CoinSize * 0.5f - gap - fontSize * 0.5f, 0.0f},
                         glm::vec2(layout.CoinSize));
    Widgets::Picture(coin, UiAssets::Sprite("Coin"), engine::Color::White());
    const float width = 200.0f;
    // Half the width is added because the position is that of the box's centre. The text is
    // aligned left, so a longer amount grows away from the coin and the coin stays put.
    UiLabel& amount = Text(contexts, row, "Amount", kCentre, {width * 0.5f - fontSize * 0.5f, 0.0f},
                           {width, height}, fontSize, style);
    amount.IsLocalizable = false;
    amount.Label->alignment(engine::TextAnchor::MiddleLeft);
    return amount;
}

// The price label goes back through `amount`, a reference to the view's field, and the name joins
// `names`, which the two offers share.
UiButton& OfferButton(Contexts& contexts, engine::GameObject& root, const std::string& name, float x,
                      UiButtonStyle style, const std::string& key, const SkinScreenLayout& layout,
                      UiLabel*& amount, UiLabelRow& names) {
    UiButton& button = Widgets::TextButton(contexts, root, name, kBottom, {x, layout.ButtonBottom},
                                           layout.ButtonSize, style, key);
    button.Image->Image->type(engine::SpriteDrawMode::Sliced);
    button.Label->Label->enableAutoSizing(false);
    button.Label->Label->fontSize(layout.ButtonFontSize);
    button.Label->Label->fontSizeMin(layout.ButtonMinFontSize);
    names.Add(*button.Label);
    // The name above, the coins below.
    auto& label = engine::RectTransform::Ensure(button.Label->gameObject());
    // For a button 180 high the offsets are 81 at the bottom and 8 at the top, while the price is
    // centred 36 below the middle, so name and coins get separate parts of the plate.
    label.offsetMin({24.0f, layout.ButtonSize.y * 0.45f});
    label.offsetMax({-24.0f, -8.0f});
    amount = &CoinAmount(contexts, button.gameObject(), "Price", {0.0f, -layout.ButtonSize.y * 0.2f}, layout,
                         layout.ButtonFontSize, UiLabelStyle::ButtonText);
    return button;
}

void BuildScreen(Contexts& contexts, engine::GameObject& root, const SkinScreenLayout& layout) {
    UiScreen& screen = Widgets::ScreenRoot(contexts, root);
    auto& view = root.AddComponent<SkinSelectorScreenView>();
    view.Columns = layout.Columns;
    view.RowTemplate = SkinSelectorTemplate::RowTemplate;
    view.SelectionTemplate = SkinSelectorTemplate::CellTemplate;

    // The row starts empty, since the cells whose counts it sizes do not exist yet.
    view.LevelLockLabels = &root.AddComponent<UiLabelRow>();
    const LayoutBox& back = layout.BackButton;
    screen.BackButton =
        &Widgets::IconButton(contexts, root, "BackButton", back.Anchor, back.Position, back.Size.x, "\u2190");
    const LayoutBox& title = layout.Title;
    Text(contexts, root, "Title", title.Anchor, title.Position, title.Size, layout.TitleFontSize,
         UiLabelStyle::Title, "SkinSelector.Title")
        .Label->enableWordWrapping(false);

    // The balance, where the coins of a video fly to.
    engine::GameObject& money = Widgets::Element(
        root, "MoneyView", kTopRight, {-layout.CounterSize.x * 0.5f - 30.0f, -150.0f}, layout.CounterSize);
    engine::GameObject& icon =
        Widgets::Element(money, "Icon", kCentre, {-layout.CounterSize.x * 0.5f + 50.0f, 0.0f},
                         glm::vec2(layout.CoinSize * 1.3f));
    Widgets::Picture(icon, UiAssets::Sprite("Coin"), engine::Color::White());
    // The icon's right edge: 0.65 is half of the 1.3 used for its size above, so the two factors
    // must change together. A counter 260 wide and a coin of 56 give -43.6.
    const float iconRight = -layout.CounterSize.x * 0.5f + 50.0f + layout.CoinSize * 0.65f;
    UiLabel& balance =
        Text(contexts, money, "Amount", kCentre, {iconRight + 12.0f + 100.0f, 0.0f},
             {200.0f, layout.CounterSize.y}, layout.ButtonFontSize * 1.1f, UiLabelStyle::MoneyText);
    balance.IsLocalizable = false;
    balance.Label->alignment(engine::TextAnchor::MiddleLeft);
    auto& counter = money.AddComponent<CurrencyUiView>(contexts);
    counter.MoneyText = &balance;
    // The counter is given the icon's transform, so it has the coin's place as well as the text.
    counter.Icon = &icon.transform();

    engine::GameObject& grid =
        Widgets::Element(root, "SelectionGrid", kTop, {0.0f, -layout.GridTop}, {layout.GridWidth, 0.0f});
    auto& gridRect = engine::RectTransform::Ensure(grid);
    // With the pivot on the top edge the grid hangs down from GridTop, and its height does not
    // move the first row.
    gridRect.pivot({0.5f, 1.0f});
    gridRect.sizeDelta({layout.GridWidth, 1400.0f});
    auto& rows = grid.AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing(layout.RowSpacing);
    rows.childAlignment(engine::TextAnchor::UpperCenter);
    // The group only places the rows; their size stays the one BuildRow gave them. With cells of
    // 230 and a spacing of 26 a new row starts every 256 units.
    rows.childControlWidth(false);
    rows.childControlHeight(false);
    view.SelectionGrid = &grid.transform();

    // Half a button plus 20 leaves 40 between the two offers. At a width of 470 the centres are at
    // -255 and 255.
    const float half = layout.ButtonSize.x * 0.5f + 20.0f;
    // The two offers side by side, their names in one size.
    auto& offers = root.AddComponent<UiLabelRow>();
    view.UnlockRandomButton =
        &OfferButton(contexts, root, "UnlockRandomButton", -half, UiButtonStyle::PurchaseButton,
                     "SkinSelector.UnlockRandomButton", layout, view.SkinCostText, offers);
    UiButton& adPlate =
        OfferButton(contexts, root, "GetMoneyThroughAdsButton", half, UiButtonStyle::AdButton,
                    "SkinSelector.GetMoneyThroughAdsButton", layout, view.AdRewardText, offers);
    // The ad component sits on the same object as its button, and it is this component, not the
    // plate, that the view gets.
    auto& ad = adPlate.gameObject().AddComponent<AdButton>(contexts);
    ad.button = &adPlate;
    ad.adTrigger = "SkinSelectorCoins";
    view.GetMoneyThroughAdsButton = &ad;

    // Stretched over the whole screen, so coins can fly across any part of it.
    engine::GameObject& flying = root.CreateChild("FlyingCoins");
    engine::RectTransform::Stretch(flying);
    flying.AddComponent<FlyingCurrencyView>(contexts);
}

}  // namespace

void SkinSelectorTemplate::Register(engine::World& world, Contexts& contexts,
                                    const SkinScreenLayout& layout) {
    ScreenWidgets::RegisterShapes();
    engine::Sprites& sprites = engine::Sprites::Default();
    // The sprite store outlives a single call, so a second registration finds the padlock and does
    // not paint it again.
    if (sprites.Find(LockSprite) == nullptr) {
        sprites.Register(Padlock());
    }
    auto& templates = world.templates();
    // The layout is copied into each callback because the templates run after this call has
    // returned; the contexts are only referenced and have to live as long as the templates.
    templates.Register(RowTemplate, [layout](engine::GameObject& root) { BuildRow(root, layout); });
    templates.Register(CellTemplate,
                       [&contexts, layout](engine::GameObject& root) { BuildCell(contexts, root, layout); });
    templates.Register(SkinSelectorScreenView::AssetName, [&contexts, layout](engine::GameObject& root) {
        BuildScreen(contexts, root, layout);
    });
}
