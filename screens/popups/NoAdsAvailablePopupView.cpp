/*
 * A press on OK marks the linked entity as destroyed, and does nothing when the view has no entity
 * or that entity is no longer enabled.
 */
#include "screens/popups/NoAdsAvailablePopupView.hpp"

#include "model/game/GameEntity.hpp"
#include "ui/buttons/UiButton.hpp"

void NoAdsAvailablePopupView::AddListeners() {
    if (OkButton != nullptr) {
        OkButton->AddClickListener(this, [this](UiButton&) {
            if (GameEntity* entity = LinkedEntity(); entity != nullptr && entity->isEnabled()) {
                entity->isDestroyed(true);
            }
        });
    }
}

void NoAdsAvailablePopupView::RemoveListeners() {
    if (OkButton != nullptr) {
        OkButton->RemoveClickListener(this);
    }
}
