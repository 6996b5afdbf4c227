#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/Color.hpp"
#include "model/theme/UiButtonStyle.hpp"
#include "model/theme/UiImageButtonStyle.hpp"
#include "model/theme/UiLabelStyle.hpp"
#include "screens/common/WidgetLayout.hpp"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
}  // namespace engine
class Contexts;
class CurrencyUiView;
class UiButton;
class UiImage;
class UiImageButton;
class UiInGameButton;
class UiLabel;
class UiScreen;
class UiSwitch;

// How the screens' templates put their widgets together: each call makes one child element under the
// parent, anchored at one point of it (0..1 in both axes) with its centre offset by `position` canvas
// units. Glyphs of the DejaVu fonts stand in for icon sprites. The widgets take the contexts of the
// view they are built into.
class ScreenWidgets {
public:
    ScreenWidgets() = delete;

    // The shapes the screens name, registered once next to the themes' own.
    static void RegisterShapes();
    // The proportions the builders below use from now on; the built-in ones until the first call.
    static void Use(const WidgetLayout& layout);
    static const WidgetLayout& Layout();

    // A full-screen themed screen root with its opaque background.
    static UiScreen& ScreenRoot(Contexts& contexts, engine::GameObject& root);

    static engine::RectTransform& Place(engine::GameObject& object, glm::vec2 anchor, glm::vec2 position,
                                        glm::vec2 size);
    // A themed image on the object itself; it takes no presses unless `raycast`.
    static UiImage& Picture(engine::GameObject& object, std::shared_ptr<const engine::Sprite> sprite,
                            engine::Color color = engine::Color::White(), bool raycast = false);
    static engine::GameObject& Element(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                                       glm::vec2 position, glm::vec2 size);

    // A themed label showing the text of `key` (or the fixed `text` when the key is empty).
    static UiLabel& Label(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size, UiLabelStyle style,
                          const std::string& key, const std::string& text = {});
    // A themed text button on a rounded plate.
    static UiButton& TextButton(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                                glm::vec2 anchor, glm::vec2 position, glm::vec2 size, UiButtonStyle style,
                                const std::string& key);
    // A round icon button: a ring in the style's colours around a glyph in the title ink.
    static UiImageButton& IconButton(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                                     glm::vec2 anchor, glm::vec2 position, float diameter,
                                     const std::string& glyph);
    // The big filled disc with a white glyph.
    static UiImageButton& DiscButton(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                                     glm::vec2 anchor, glm::vec2 position, float diameter,
                                     UiImageButtonStyle style, const std::string& glyph);
    // A switch whose parts take no pointer: the row around it takes the click.
    static UiSwitch& Switch(Contexts& contexts, engine::GameObject& parent, const std::string& name,
                            glm::vec2 anchor, glm::vec2 position);
    // The bottom-bar button: a framed icon glyph over its label.
    static UiInGameButton& InGameButton(Contexts& contexts, engine::GameObject& parent,
                                        const std::string& name, glm::vec2 anchor, glm::vec2 position,
                                        glm::vec2 size, const std::string& glyph, const std::string& key);

    // The coin counter on its plate: the coin at the left end, the balance beside it. Placed by the
    // layout's CoinCounter box, so that every counter of the game sits where the player looks for it.
    static CurrencyUiView& CoinCounter(Contexts& contexts, engine::GameObject& parent,
                                       const std::string& name);

    static constexpr const char* kRing = "IconRing";
    static constexpr const char* kDisc = "Disc";
};
