/*
 * Assembles a world in which popups open, take clicks and pay coins without a real ad network or
 * clock. The constructor puts a game canvas in place, installs the services, registers the popup
 * builders, adds the systems and starts them, and then sets the first game values. Open requests a
 * popup and runs the world for a second, after which View gives typed access to what was built.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/canvas/PointerEventData.hpp"
#include "gameplay/currency/CollectCurrencySystem.hpp"
#include "model/app/Localization.hpp"
#include "screens/popups/PopupBuilders.hpp"
#include "services/ads/AdService.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/random/RandomService.hpp"
#include "services/time/TimeService.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/services/ads/FakeAdProvider.hpp"
#include "tests/services/time/FakeTimeProvider.hpp"
#include "tests/ui/WidgetFixtures.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/modal/ModalSystems.hpp"

namespace popuptest {

// The popups as the game builds them, on the drawn UI test world with the modal stack, view creation, coin
// crediting and the ad service over a fake network, in the shared contexts or in the test's own.
struct PopupWorld {
    explicit PopupWorld(glm::ivec2 screen = {540, 960},
                        uitest::ContextsChoice choice = uitest::ContextsChoice::Shared)
        : rendered(screen, choice), ui(rendered.ui) {
        GameContext& game = ui.contexts().game();
        game.CreateEntity()->isGameCanvas(true);
        game.gameCanvasEntity()->AddView(ui.canvasView);
        auto provider = std::make_unique<FakeAdProvider>();
        // The raw pointer is kept before ownership moves into the ad service; it lets a test steer
        // the provider and is valid as long as that service lives.
        ads = provider.get();
        // No interstitial interrupts a continue unless a test asks for one.
        ads->interstitialReady = false;
        // Fixed seeds make the random draws repeat from run to run.
        InstalledServices::Install(
            ui.contexts(), {.appRandom = std::make_unique<RandomService>(11),
                            .viewRandom = std::make_unique<RandomService>(12),
                            .time = std::make_unique<TimeService>(std::make_unique<FakeTimeProvider>()),
                            .ads = std::make_unique<AdService>(ui.contexts(), std::move(provider))});
        PopupBuilders::RegisterAll(ui.world, ui.contexts(), PopupLayout{});
        ui.systems->Emplace<ModalSystems>(
            ui.contexts(), std::vector<ModalCategory>{ModalCategory::Screen, ModalCategory::Popup});
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
        ui.systems->Emplace<CollectCurrencySystem>(ui.contexts());
        ui.Start();
        game.SetCurrency(0);
        game.SetCurrentLevel(1);
        game.SetStartLevel(1);
    }
    // Runs before the members are destroyed, so the services go while the contexts they were built
    // on still exist.
    ~PopupWorld() { InstalledServices::Clear(); }

    GameContext& game() { return ui.contexts().game(); }
    int coins() { return game().currency().Value; }

    GameEntity* Open(const std::string& asset, bool pooled = true) {
        GameEntity* entity = ViewGameContextExtension::CreateGamePopup(game(), asset, pooled);
        ui.Run(1.0);
        return entity;
    }
    template <class T>
    T* View(GameEntity* entity) {
        // A null entity, one without a view and a view of another type all give null.
        return entity != nullptr && entity->hasView() ? dynamic_cast<T*>(entity->view().Value) : nullptr;
    }
    // Calls the button's handler directly, so neither its position nor anything covering it
    // matters, and no time passes until the caller runs the world.
    static void Click(UiButton* button) {
        engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    void UseTexts(const std::string& base) {
        texts = std::make_unique<Localization>(base, "");
        ui.contexts().app().ReplaceLocalization(texts.get());
    }

    // Must stay ahead of ui, which is a reference into it and is bound in the constructor's
    // initialiser list.
    uitest::RenderedUiWorld rendered;
    uitest::UiTestWorld& ui;
    FakeAdProvider* ads = nullptr;
    // Keeps the texts alive, since the App context is handed just a raw pointer.
    std::unique_ptr<Localization> texts;
};

}  // namespace popuptest
