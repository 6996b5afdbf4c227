/*
 * Fills in the title on linking, records that the details were opened, and closes by flagging the
 * linked entity as destroyed.
 */
#include "services/consent/GdprDetailsPoppup.hpp"

#include "engine/platform/IPlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "model/app/AppLocalizationExtension.hpp"
#include "model/app/Localization.hpp"
#include "model/contexts/Contexts.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/elements/UiLabel.hpp"

void GdprDetailsPoppup::Link(Contexts& contexts, GameEntity* entity) {
    ModalUiPopup::Link(contexts, entity);
    AppContext& app = contexts.app();
    if (const Localization* texts = AppLocalizationExtension::Current(app);
        texts != nullptr && Title != nullptr) {
        Title->Text(texts->GdprDetailsTitle(engine::Platform::Current().productName()));
    }
    // Set on opening rather than on closing, so it already holds when GdprPopup resumes and checks
    // whether its start button may be enabled.
    app.isGdprDetailsSeen(true);
}

void GdprDetailsPoppup::AddListeners() {
    BackButton->AddClickListener(this, [this](UiButton&) {
        // A further click after the entity is flagged or unlinked does nothing.
        if (GameEntity* entity = LinkedEntity(); entity != nullptr && !entity->isDestroyed()) {
            entity->isDestroyed(true);
        }
    });
}

void GdprDetailsPoppup::RemoveListeners() {
    BackButton->RemoveClickListener(this);
}
