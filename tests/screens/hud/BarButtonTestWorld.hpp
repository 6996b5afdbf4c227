#pragma once

#include "model/gamestate/GameStateEventSystems.hpp"
#include "screens/hud/HudTemplates.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/buttons/UiInGameButton.hpp"
#include "ui/elements/UiElement.hpp"

// The real bottom bar on the test canvas and one of its buttons. Without an ad service a tap is answered
// at once, as a video that could not be shown.
template <class TButton>
class BarButtonTestWorld {
public:
    BarButtonTestWorld() {
        HudTemplates::Register(ui.world, ui.contexts());
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
        ui.systems->Emplace<GameStateEventSystems>(ui.contexts());
        ui.Start();
        GameEntity* entity =
            ViewGameContextExtension::CreateCanvasView(ui.contexts().game(), "BottomUi", ui.canvasView, true);
        ui.Tick();
        button = entity->view().Value->sceneObject().GetComponentInChildren<TButton>(true);
    }
    bool Enabled() const {
        return button->_button->IsInteractable && button->_button->uiElement()->IsEnabled();
    }

    uitest::UiTestWorld ui;
    TButton* button = nullptr;
};
