/*
 * Opens the marble skin screen on a click and runs attention animations while there is something
 * to see or buy. Four listener callbacks, registered on one entity in Awake, all end in
 * UpdateNotificationVisible, which reads the current flags afresh instead of trusting the event's
 * arguments. OnDestroy undoes both registrations.
 */
#include "gameplay/skins/SkinButton.hpp"

#include "gameplay/skins/SkinSelectorScreenView.hpp"
#include "model/contexts/BehaviourExtensions.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "ui/attention/UiAnimation.hpp"
#include "ui/buttons/UiImageButton.hpp"

namespace {

// A flag marked for destruction is gone for the player already; its removal is announced at frame end.
bool Live(const GameEntity* entity) {
    // Null is accepted, so the result of an entity lookup can be passed in directly.
    return entity != nullptr && !entity->isDestroyed();
}

}  // namespace

void SkinButton::Awake() {
    GameEntity* listener = _contexts->game().CreateEntity();
    listener->AddAnyCanPurchaseThemeListener(this);
    listener->AddAnyCanPurchaseThemeRemovedListener(this);
    listener->AddAnyUnseenThemesListener(this);
    listener->AddAnyUnseenThemesRemovedListener(this);
    _gameListener = engine::EntityRef<GameEntity>(listener);
    if (_button != nullptr) {
        _button->AddClickListener(this, [this](UiImageButton&) {
            // For other skin types a click does nothing.
            if (_skinType == SkinType::Marble && _contexts != nullptr) {
                ViewGameContextExtension::CreateGameScreen(_contexts->game(),
                                                           SkinSelectorScreenView::AssetName, true);
            }
        });
    }
}

void SkinButton::Start() {
    // Flags raised before the listeners were registered are picked up here.
    UpdateNotificationVisible();
}

void SkinButton::OnDestroy() {
    if (GameEntity* listener = _gameListener.get()) {
        listener->Destroy();
    }
    // The reference is emptied so that nothing reaches the destroyed entity through it.
    _gameListener = {};
    if (_button != nullptr) {
        _button->RemoveClickListener(this);
    }
}

void SkinButton::UpdateNotificationVisible() {
    if (_contexts == nullptr) {
        return;
    }
    GameContext& game = _contexts->game();
    // Either flag is enough. Removal events carry no skin type, so both flags of this button's
    // type are looked up again on every event.
    const bool attention = Live(ContextsExtensions::GetEntityWithUnseenThemes(game, _skinType)) ||
                           Live(ContextsExtensions::GetEntityWithCanPurchaseTheme(game, _skinType));
    BehaviourExtensions::SetActive(_animations, attention);
}

void SkinButton::OnAnyCanPurchaseTheme(GameEntity*, const SkinType&) {
    UpdateNotificationVisible();
}

void SkinButton::OnAnyCanPurchaseThemeRemoved(GameEntity*) {
    UpdateNotificationVisible();
}

void SkinButton::OnAnyUnseenThemes(GameEntity*, const SkinType&) {
    UpdateNotificationVisible();
}

void SkinButton::OnAnyUnseenThemesRemoved(GameEntity*) {
    UpdateNotificationVisible();
}
