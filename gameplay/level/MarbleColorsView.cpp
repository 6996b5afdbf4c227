/*
 * Recolours the level's other marbles to suit the player's. Awake registers a listener entity and
 * applies the selected skin's colour, or PlayerColor without one; later marble-skin selections go
 * through Apply again. Apply always starts from the authored colours, so repeated selections do
 * not build on each other.
 */
#include "gameplay/level/MarbleColorsView.hpp"

#include "engine/render/Material.hpp"
#include "gameplay/camera/BoardLook.hpp"
#include "gameplay/marbles/MarbleColors.hpp"
#include "gameplay/marbles/PlayerView.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/MarbleSkinData.hpp"

void MarbleColorsView::Awake() {
    GameContext& game = _contexts.game();
    GameEntity* listener = game.CreateEntity();
    listener->AddAnySkinSelectedListener(this);
    _gameListener = engine::EntityRef<GameEntity>(listener);
    const MarbleSkinData* skin = PlayerView::SelectedSkin(game);
    Apply(skin != nullptr ? skin->PlayerColor : PlayerColor);
}

void MarbleColorsView::OnAnySkinSelected(GameEntity* /*entity*/, const SkinType& type,
                                         const std::string& id) {
    if (type != SkinType::Marble) {
        return;
    }
    // An unknown skin leaves the player's marble as it was, and so the others.
    if (const MarbleSkinData* skin = PlayerView::SkinOf(_contexts.game(), id)) {
        Apply(skin->PlayerColor);
    }
}

void MarbleColorsView::Apply(const engine::Color& player) {
    std::vector<engine::Color> authored;
    authored.reserve(Marbles.size());
    for (const Marble& marble : Marbles) {
        authored.push_back(marble.Authored);
    }
    const std::vector<engine::Color> drawn =
        MarbleColors::Drawn(player, authored, BoardLook::Current().MarbleColors);
    // Entries without a material are skipped but still count, so drawn[i] stays matched to
    // Marbles[i].
    for (std::size_t i = 0; i < Marbles.size(); ++i) {
        if (Marbles[i].Material != nullptr) {
            Marbles[i].Material->color(drawn[i]);
        }
    }
}

void MarbleColorsView::OnDestroy() {
    // The entity may already be gone, in which case there is nothing to destroy.
    if (GameEntity* listener = _gameListener.get()) {
        listener->Destroy();
    }
    _gameListener = {};
}
