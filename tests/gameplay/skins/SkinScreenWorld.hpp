/*
 * Sets up a working skin screen for tests, with fake advertising and time behind the real systems.
 * The constructor installs the services, registers the screen template and adds the systems; Start
 * then runs them with a chosen balance. Open requests the screen through an entity and keeps its
 * view in screen, which cell, buyEnabled and bordered read, so these need Open first. Tap sends
 * pointer input, while the skin and price helpers read the game context directly.
 */
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/canvas/GraphicRaycaster.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "gameplay/skins/SkinFeature.hpp"
#include "gameplay/skins/SkinSelectionView.hpp"
#include "gameplay/skins/SkinSelectorScreenView.hpp"
#include "gameplay/skins/SkinUiView.hpp"
#include "model/app/Localization.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "screens/menu/SkinSelectorTemplate.hpp"
#include "services/ads/AdService.hpp"
#include "services/installed/InstalledServices.hpp"
#include "services/random/RandomService.hpp"
#include "services/time/TimeService.hpp"
#include "services/userdata/SavegameService.hpp"
#include "shell/views/AddViewFromResourcesSystem.hpp"
#include "shell/views/ViewGameContextExtension.hpp"
#include "tests/services/ads/FakeAdProvider.hpp"
#include "tests/services/time/FakeTimeProvider.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"
#include "tests/ui/UiTestWorld.hpp"
#include "ui/attention/UiAnimation.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/modal/ModalSystems.hpp"

namespace skinscreentest {

// The skin screen as the game builds it, on the UI test world at the reference resolution, over the
// shipped skins and prices (eight coin skins from 300 coins, 150 more each; four level skins at 5, 15,
// 30 and 50 levels), with the skin systems, the modal stack and an ad service over a fake network.
struct SkinScreenWorld {
    SkinScreenWorld() : ui(glm::ivec2{1080, 1920}) {
        auto provider = std::make_unique<FakeAdProvider>();
        // The plain pointer is taken before the move below, which leaves provider empty. The ad
        // service then owns the fake, so ads is good only as long as that service lives.
        ads = provider.get();
        InstalledServices::Install(
            ui.contexts(), {.appRandom = std::make_unique<RandomService>(7),
                            .time = std::make_unique<TimeService>(std::make_unique<FakeTimeProvider>()),
                            .ads = std::make_unique<AdService>(ui.contexts(), std::move(provider))});
        SkinSelectorTemplate::Register(ui.world, ui.contexts(), SkinScreenLayout{});
        ui.contexts().game().CreateEntity()->isGameCanvas(true);
        // gameCanvasEntity() finds the entity flagged in the line above, so the flag has to come
        // first.
        ui.contexts().game().gameCanvasEntity()->AddView(ui.canvasView);
        ui.systems->Emplace<SkinFeature>(ui.contexts());
        ui.systems->Emplace<ModalSystems>(
            ui.contexts(), std::vector<ModalCategory>{ModalCategory::Screen, ModalCategory::Popup});
        ui.systems->Emplace<AddViewFromResourcesSystem>(ui.contexts());
    }
    // A destructor's body runs before the members are destroyed, so the services go while the
    // contexts given to them still exist.
    ~SkinScreenWorld() { InstalledServices::Clear(); }

    // Starts the systems with a balance; progress stored before this is what the skins start from.
    void Start(int coins) {
        ui.Start();
        // Set after the start, so that this balance replaces whatever the starting systems put
        // there; the tick lets them react to it.
        game().ReplaceCurrency(coins);
        ui.Tick();
    }
    void UseShippedTexts() {
        std::ifstream file(std::string(ROLLWAY_ASSETS_DIR) + "/text/base.txt");
        std::stringstream text;
        text << file.rdbuf();
        // The context receives a bare pointer and texts keeps the ownership, so texts must hold
        // the object for as long as the labels are in use.
        texts = std::make_unique<Localization>(text.str(), "");
        ui.contexts().app().ReplaceLocalization(texts.get());
    }

    GameContext& game() { return ui.contexts().game(); }
    int coins() { return game().currency().Value; }
    // Reads the cost from the entity that carries it for marbles, so it follows the price as skins
    // are bought. The systems must have created that entity.
    int price() {
        return ContextsExtensions::GetEntityWithSkinCost(game(), SkinType::Marble)->skinCost().Value;
    }
    // The result is dereferenced at once, so the id must belong to an existing skin.
    GameEntity& skin(const std::string& id) { return *ContextsExtensions::GetEntityWithSkinId(game(), id); }
    std::string selected() {
        return ContextsExtensions::GetEntityWithSkinSelected(game(), SkinType::Marble)->skinSelected().Id;
    }

    SkinSelectorScreenView& Open() {
        GameEntity* entity =
            ViewGameContextExtension::CreateGameScreen(game(), SkinSelectorScreenView::AssetName, true);
        // The entity has no view of its own at first; AddViewFromResourcesSystem supplies it while
        // frames run. The view is therefore read only after this second.
        ui.Run(1.0);
        screen = entity->hasView() ? dynamic_cast<SkinSelectorScreenView*>(entity->view().Value) : nullptr;
        return *screen;
    }
    // at() throws for an id that has no cell, so a mistyped id ends the test at this point.
    SkinSelectionView& cell(const std::string& id) { return *screen->skinSelections().at(id); }

    // A press and release in the middle of the object, a frame each, as the pointer gives them.
    void Tap(const engine::GameObject& object) {
        // The object needs a RectTransform. Press and release share one point, so the pointer does
        // not move between them.
        const glm::vec2 at = object.GetComponent<engine::RectTransform>()->WorldBounds().center();
        ui.input->Press(at).NextFrame().Release(at).NextFrame();
        // Three more frames at sixty a second, for the systems to act on the click.
        ui.Run(3.0 / 60.0);
    }

    bool buyEnabled() { return screen->UnlockRandomButton->uiElement()->IsEnabled(); }
    bool pointerOn() { return ui.canvas->GetComponent<engine::GraphicRaycaster>()->enabled(); }
    // A missing object counts as not shown, so optional parts of a cell can be passed directly.
    static bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeSelf(); }
    static bool Animating(const SkinSelectionView& cell) {
        // Only the first animation is consulted; the empty check must stand before front(), and a
        // cell without animations counts as still.
        return !cell.Animations.empty() && cell.Animations.front()->enabled();
    }
    // The ids come in the order in which the screen's own collection is walked, and the list is
    // empty when no border shows.
    std::vector<std::string> bordered() {
        std::vector<std::string> ids;
        for (const auto& [id, view] : screen->skinSelections()) {
            if (Shown(view->UnlockBorder)) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    // Members are initialised in the order they are declared, so the store is installed before ui
    // is built. Moving it below ui would reverse that.
    CountingPreferenceStore& store = CountingPreferenceStore::Install();
    uitest::UiTestWorld ui;
    FakeAdProvider* ads = nullptr;
    std::unique_ptr<Localization> texts;
    // Not owned, and null until Open has run.
    SkinSelectorScreenView* screen = nullptr;
};

}  // namespace skinscreentest
