/*
 * Both buttons follow one path: mark the question as answered, flag the entity as destroyed, then
 * either reopen GdprOptOutPopup or settle the consent. OnDestroyed settles it for every exit that
 * did not pass through a button.
 */
#include "services/consent/GdprOptOutConfirmationScreenView.hpp"

#include "model/contexts/Contexts.hpp"
#include "services/consent/GdprSwitches.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "ui/buttons/UiButton.hpp"

void GdprOptOutConfirmationScreenView::AddListeners() {
    GoBackButton->AddClickListener(this, [this](UiButton&) { GoBack(); });
    ConfirmButton->AddClickListener(this, [this](UiButton&) { Confirm(); });
}

void GdprOptOutConfirmationScreenView::RemoveListeners() {
    GoBackButton->RemoveClickListener(this);
    ConfirmButton->RemoveClickListener(this);
}

void GdprOptOutConfirmationScreenView::GoBack() {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || entity->isDestroyed()) {
        return;
    }
    // Set before the entity is flagged, because OnDestroyed reads it and would otherwise settle
    // the consent while the choice is being reopened.
    _answered = true;
    entity->isDestroyed(true);
    ViewGameContextExtension::CreateAppPopup(contexts()->game(), "GdprOptOutPopup", false);
}

void GdprOptOutConfirmationScreenView::Confirm() {
    GameEntity* entity = LinkedEntity();
    if (entity == nullptr || entity->isDestroyed()) {
        return;
    }
    // Same order as in GoBack; here it keeps OnDestroyed from settling a second time.
    _answered = true;
    entity->isDestroyed(true);
    GdprSwitches::SettleConsent(contexts()->app());
}

void GdprOptOutConfirmationScreenView::OnDestroyed(GameEntity* entity) {
    // Dismissed some other way: the opt-outs were stored by the popup before, so they are kept.
    if (!_answered && contexts() != nullptr) {
        GdprSwitches::SettleConsent(contexts()->app());
    }
    ModalUiScreen::OnDestroyed(entity);
}
