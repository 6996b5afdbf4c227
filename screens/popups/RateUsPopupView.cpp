/*
 * Connects the three answers of the rating prompt to their effects, each ending in Close.
 * Accepting goes through AppRating, declining only sets the app-rated flag, and the later button
 * changes no state. Buttons may be null, and listeners are keyed by this view so that
 * RemoveListeners can take them out again.
 */
#include "screens/popups/RateUsPopupView.hpp"

#include "model/contexts/Contexts.hpp"
#include "services/session/AppRating.hpp"
#include "ui/buttons/UiButton.hpp"

void RateUsPopupView::Link(Contexts& contexts, GameEntity* entity) {
    EmojiPopupView::Link(contexts, entity);
    StartSuccessAnimation();
}

void RateUsPopupView::AddListeners() {
    if (AcceptButton != nullptr) {
        AcceptButton->AddClickListener(this, [this](UiButton&) {
            AppRating::Rate(*contexts());
            Close();
        });
    }
    if (LaterButton != nullptr) {
        LaterButton->AddClickListener(this, [this](UiButton&) { Close(); });
    }
    if (DeclineButton != nullptr) {
        DeclineButton->AddClickListener(this, [this](UiButton&) {
            // Set although no rating was given: the flag is what marks the prompt as settled.
            contexts()->app().isAppRated(true);
            Close();
        });
    }
}

void RateUsPopupView::RemoveListeners() {
    for (UiButton* button : {AcceptButton, LaterButton, DeclineButton}) {
        if (button != nullptr) {
            button->RemoveClickListener(this);
        }
    }
    StopEmoji();
}
