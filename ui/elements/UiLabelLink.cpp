/*
 * Turns a click on a label into opening the link under the pointer. Awake fills in whichever
 * references were left unset and subscribes, the click asks the label which link was hit, and
 * OnDestroy unsubscribes.
 */
#include "ui/elements/UiLabelLink.hpp"

#include "engine/input/Input.hpp"
#include "engine/platform/IPlatform.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/scene/World.hpp"
#include "ui/elements/OnPointerClickHandler.hpp"
#include "ui/elements/UiLabel.hpp"

void UiLabelLink::Awake() {
    if (ClickHandler == nullptr) {
        ClickHandler = GetComponent<OnPointerClickHandler>();
    }
    if (Label == nullptr) {
        Label = GetComponent<UiLabel>();
    }
    if (ClickHandler != nullptr) {
        // The lambda captures this, so the subscription, keyed by this, has to be removed in
        // OnDestroy.
        ClickHandler->AddOnPointerClicked(this, [this] { OnLinkClick(); });
    }
}

void UiLabelLink::OnDestroy() {
    if (ClickHandler != nullptr) {
        ClickHandler->RemoveOnPointerClicked(this);
    }
}

void UiLabelLink::OnLinkClick() {
    if (Label == nullptr || Label->Label == nullptr) {
        return;
    }
    const glm::vec3 pointer = engine::Input::Of(world()).mousePosition();
    const int index = Label->Label->FindIntersectingLink({pointer.x, pointer.y});
    // The click hit the label but none of its links.
    if (index == -1) {
        return;
    }
    const engine::TextLink& link = Label->Label->linkInfo(index);
    engine::Platform::Current().OpenURL(UseTextAsLink ? link.text : link.id);
}
