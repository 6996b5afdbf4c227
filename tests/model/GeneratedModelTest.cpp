/*
 * Exercises the entity model through its public calls: unique components, flags, event delivery,
 * cleanup and entity indices. Changes made on entities are only collected at first; running an
 * event system list delivers them to listener components, and a cleanup list then removes
 * one-frame components or destroys their entities. A Recorder plays the listener and writes each
 * call into a log, so tests compare whole call sequences. The fixture builds its own Contexts,
 * which keeps its tests independent of the shared instance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ecs/EcsException.hpp"
#include "model/app/AppEventSystems.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/game/GameCleanupSystems.hpp"
#include "model/game/GameEventSystems.hpp"
#include "model/gamestate/GameStateCleanupSystems.hpp"

namespace {

// Records every call it gets as "<event> <value>", in arrival order.
struct Recorder : IAnyCurrentLevelListener,
                  IAnyLevelFailedListener,
                  IAnyMovingListener,
                  IAnyMovingRemovedListener,
                  IGameDestroyedListener,
                  IAnyAllScenesPreloadedListener,
                  IAnyAllServicesInitializedListener,
                  IAnyAppInitializedListener,
                  IAnyAppPausedListener {
    // The log belongs to whoever creates the recorder and must outlive it; two recorders can be
    // given separate logs to tell their calls apart.
    std::vector<std::string>& log;
    // Optional hook that runs in the middle of delivery, after the call has been logged. It lets a
    // test change entities while the event system is still notifying listeners.
    std::function<void()> onLevelFailed;
    explicit Recorder(std::vector<std::string>& sink) : log(sink) {}
    void OnAnyCurrentLevel(GameEntity*, int32_t value) override {
        log.push_back("level " + std::to_string(value));
    }
    void OnAnyLevelFailed(GameEntity*) override {
        log.push_back("failed");
        if (onLevelFailed)
            onLevelFailed();
    }
    void OnAnyMoving(GameEntity*) override { log.push_back("moving"); }
    void OnAnyMovingRemoved(GameEntity*) override { log.push_back("moving removed"); }
    void OnDestroyed(GameEntity*) override { log.push_back("destroyed"); }
    void OnAnyAllScenesPreloaded(AppEntity*) override { log.push_back("scenes"); }
    void OnAnyAllServicesInitialized(AppEntity*) override { log.push_back("services"); }
    void OnAnyAppInitialized(AppEntity*) override { log.push_back("app"); }
    void OnAnyAppPaused(AppEntity*) override { log.push_back("paused"); }
};

// Member order matters. The log is built before the recorder that refers to it, and the contexts
// before the systems that take them; destruction runs in reverse, so the systems go first.
class GeneratedModelTest : public ::testing::Test {
protected:
    Contexts contexts;
    std::vector<std::string> log;
    Recorder recorder{log};
    GameEventSystems gameEvents{contexts};
    GameCleanupSystems gameCleanup{contexts};
};

}  // namespace

// Both texts are compared exactly, line break and article included ("a undoStackEntity"), so any
// rewording in the model has to be repeated here.
TEST_F(GeneratedModelTest, UniqueSetFailsWithTheEntityExistsTexts) {
    struct Case {
        std::function<void()> set;
        std::string message, hint;
    };
    std::vector<Case> cases = {
        {[&] { contexts.gameState().SetHighScore(1); },
         "Could not set HighScore!\nGameState already has an entity with HighScoreComponent!",
         "You should check if the context already has a highScoreEntity before setting it or use "
         "context.ReplaceHighScore()."},
        {[&] { contexts.game().SetCurrency(1); },
         "Could not set Currency!\nGame already has an entity with CurrencyComponent!",
         "You should check if the context already has a currencyEntity before setting it or use "
         "context.ReplaceCurrency()."},
        {[&] { contexts.gameState().SetUndoStack({}); },
         "Could not set UndoStack!\nGameState already has an entity with UndoStackComponent!",
         "You should check if the context already has a undoStackEntity before setting it or use "
         "context.ReplaceUndoStack()."},
        {[&] { contexts.app().SetSafeArea(1, 2, 3, 4); },
         "Could not set SafeArea!\nApp already has an entity with SafeAreaComponent!",
         "You should check if the context already has a safeAreaEntity before setting it or use "
         "context.ReplaceSafeArea()."},
        {[&] { contexts.config().SetGameConfig(nullptr); },
         "Could not set GameConfig!\nConfig already has an entity with GameConfigComponent!",
         "You should check if the context already has a gameConfigEntity before setting it or use "
         "context.ReplaceGameConfig()."},
    };
    for (const auto& c : cases) {
        // The first call must succeed and create the unique entity, so that the second call below
        // hits the conflict.
        c.set();
        // Entities of earlier cases stay alive, so the total grows from case to case. Comparing
        // before with after avoids a fixed number, and summing over all contexts also notices an
        // entity made in the wrong one.
        int before = 0;
        for (auto* context : contexts.allContexts()) before += context->count();
        try {
            c.set();
            // Reached only when the second set does not throw; without it, a missing exception
            // would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const engine::EcsException& error) {
            EXPECT_EQ(error.message(), c.message);
            EXPECT_EQ(error.hint(), c.hint);
        }
        int after = 0;
        for (auto* context : contexts.allContexts()) after += context->count();
        EXPECT_EQ(after, before) << "a failed set must create no entity";
    }
}

// Replacing counts as a change even when the value is equal, so listeners must cope with repeated
// notifications. The Execute call between the two replacements gives each one its own delivery.
TEST_F(GeneratedModelTest, ReplaceWithUnchangedValueFiresTheAddedEventAgain) {
    contexts.game().CreateEntity()->AddAnyCurrentLevelListener(&recorder);
    contexts.game().ReplaceCurrentLevel(3);  // creates the unique entity
    gameEvents.Execute();
    contexts.game().ReplaceCurrentLevel(3);
    gameEvents.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"level 3", "level 3"}));
}

// The listener component keeps a list and does not filter out duplicates: the same pointer added
// twice to one entity yields two calls for one change.
TEST_F(GeneratedModelTest, ListenerAddedTwiceIsCalledTwice) {
    GameEntity* listener = contexts.game().CreateEntity();
    listener->AddAnyLevelFailedListener(&recorder);
    listener->AddAnyLevelFailedListener(&recorder);
    contexts.game().isLevelFailed(true);
    gameEvents.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"failed", "failed"}));
}

// The event depends on the state when the systems run, not on the steps in between. Clearing an
// unset flag and setting a set one are no changes, and the one real rise is undone before Execute,
// so the marble is not moving by the time it is looked at.
TEST_F(GeneratedModelTest, FlagSetAndClearedBetweenRunsOrSetToItsValueFiresNothing) {
    contexts.game().CreateEntity()->AddAnyMovingListener(&recorder);
    GameEntity* marble = contexts.game().CreateEntity();
    marble->isMoving(false);
    marble->isMoving(true);
    marble->isMoving(true);
    marble->isMoving(false);
    gameEvents.Execute();
    EXPECT_TRUE(log.empty());
}

// A unique flag is represented by an entity of its own. Clearing the flag destroys that entity
// together with whatever else was attached, here an Asset, so unrelated data should not be stored
// on it.
TEST_F(GeneratedModelTest, UniqueFlagClearedDestroysItsWholeEntity) {
    contexts.game().isLevelComplete(true);
    GameEntity* entity = contexts.game().levelCompleteEntity();
    entity->AddAsset("kept?");
    contexts.game().isLevelComplete(false);
    // The pointer is read after the destruction, so the test relies on the context keeping the
    // entity object addressable.
    EXPECT_FALSE(entity->isEnabled());
    EXPECT_EQ(contexts.game().count(), 0);
    contexts.game().isLevelComplete(false);  // already clear: nothing happens
}

TEST_F(GeneratedModelTest, AddedEventsComeBeforeRemovedOnesAndDestroyedLastBeforeCleanup) {
    GameEntity* listener = contexts.game().CreateEntity();
    // The removed listener is registered first, and further down the flag is cleared before
    // another one is set. The expected log has the opposite order, so it can only come from the
    // order of the event systems.
    listener->AddAnyMovingRemovedListener(&recorder);
    listener->AddAnyMovingListener(&recorder);
    GameEntity* stopping = contexts.game().CreateEntity();
    stopping->isMoving(true);
    gameEvents.Execute();
    // Drops the "moving" entry of the setup run, leaving only what the second run delivers.
    log.clear();

    stopping->isMoving(false);
    GameEntity* doomed = contexts.game().CreateEntity();
    // Unlike the listeners above, this one sits on the very entity that is being destroyed.
    doomed->AddGameDestroyedListener(&recorder);
    doomed->isDestroyed(true);
    contexts.game().CreateEntity()->isMoving(true);
    gameEvents.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"moving", "moving removed", "destroyed"}));
    // The destroyed flag is only a mark. The entity stays usable while its listeners are told, and
    // disappears in the cleanup that follows, which is why events have to run before cleanup.
    EXPECT_TRUE(doomed->isEnabled());
    gameCleanup.Cleanup();
    EXPECT_FALSE(doomed->isEnabled());
}

// Listeners are registered and flags set in the order app, services, scenes, paused, and the log
// must show exactly the reverse. Delivery thus follows the system list, where paused comes third
// and the other three near the end.
TEST_F(GeneratedModelTest, AppEventsFollowPriorityEvenWhenSetInOneFrame) {
    AppEventSystems appEvents(contexts);
    AppEntity* listener = contexts.app().CreateEntity();
    listener->AddAnyAppInitializedListener(&recorder);
    listener->AddAnyAllServicesInitializedListener(&recorder);
    listener->AddAnyAllScenesPreloadedListener(&recorder);
    listener->AddAnyAppPausedListener(&recorder);
    contexts.app().isAppInitialized(true);
    contexts.app().areAllServicesInitialized(true);
    contexts.app().areAllScenesPreloaded(true);
    contexts.app().isAppPaused(true);
    appEvents.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"paused", "scenes", "services", "app"}));
}

TEST_F(GeneratedModelTest, ListenerDestroyingAnotherListenersEntityDuringDeliveryIsSkipped) {
    std::vector<std::string> otherLog;
    // Its own log makes it possible to add up the calls without assuming which listener is served
    // first.
    Recorder other(otherLog);
    GameEntity* first = contexts.game().CreateEntity();
    GameEntity* second = contexts.game().CreateEntity();
    first->AddAnyLevelFailedListener(&recorder);
    second->AddAnyLevelFailedListener(&other);
    // Whichever runs first destroys the other one's listener entity.
    recorder.onLevelFailed = [&] { second->Destroy(); };
    other.onLevelFailed = [&] { first->Destroy(); };
    contexts.game().isLevelFailed(true);
    gameEvents.Execute();
    // If delivery worked from a fixed list without checking that each listener's entity still
    // exists, both would be called and the sum would be 2.
    EXPECT_EQ(log.size() + otherLog.size(), 1u);
}

TEST_F(GeneratedModelTest, CleanupListsRemoveOrDestroyAtTheEndOfTheFrame) {
    GameStateCleanupSystems stateCleanup(contexts);
    contexts.gameState().isStartRound(true);
    // Setting a unique flag again reuses its entity, as the count of 1 shows.
    contexts.gameState().isStartRound(true);
    EXPECT_EQ(contexts.gameState().count(), 1);

    // Marked for two cleanup systems at once: the CreateLevel one destroys it first, and the later
    // one for Destroyed must cope with an entity that is already gone.
    GameEntity* both = contexts.game().CreateEntity();
    both->isCreateLevel(true);
    both->isDestroyed(true);
    // Buy is a component that cleanup removes without destroying its entity, so the price next to
    // it has to survive.
    GameEntity* buyer = contexts.game().CreateEntity();
    buyer->isBuy(true);
    buyer->AddPrice(5);
    GameEntity* untouched = contexts.game().CreateEntity();
    untouched->AddAsset("stays");

    stateCleanup.Cleanup();
    gameCleanup.Cleanup();
    EXPECT_FALSE(contexts.gameState().isStartRound());
    EXPECT_FALSE(both->isEnabled());
    EXPECT_TRUE(buyer->isEnabled());
    EXPECT_FALSE(buyer->isBuy());
    EXPECT_TRUE(buyer->hasPrice());
    EXPECT_TRUE(untouched->isEnabled());
}

// The shared instance lives on for other tests in the same process, so this test only reads from
// it.
TEST(ContextsTest, SharedInstanceIsMadeOnceAndListsContextsInOrder) {
    Contexts& shared = Contexts::sharedInstance();
    EXPECT_EQ(&Contexts::sharedInstance(), &shared);
    auto all = shared.allContexts();
    std::vector<std::string> names;
    for (auto* context : all) names.push_back(context->contextInfo().name);
    EXPECT_EQ(names, (std::vector<std::string>{"App", "Audio", "Config", "Game", "GameState", "Input"}));
}

TEST(ContextsTest, PrimaryIndicesResolveReKeyAndRejectDuplicates) {
    Contexts contexts;
    // A fresh Contexts must offer these indices without further setup calls; the lookups below
    // depend on that.
    for (const std::string& name : {Contexts::CanPurchaseTheme, Contexts::ObjectPool, Contexts::SkinCost,
                                    Contexts::SkinId, Contexts::SkinSelected, Contexts::UnseenThemes}) {
        EXPECT_NO_THROW(contexts.game().GetEntityIndex(name)) << name;
    }
    for (const std::string& name : {Contexts::ModalStack, Contexts::PendingInitialization, Contexts::Theme}) {
        EXPECT_NO_THROW(contexts.app().GetEntityIndex(name)) << name;
    }
    EXPECT_EQ(ContextsExtensions::GetEntityWithSkinId(contexts.game(), "none"), nullptr);
    GameEntity* skin = contexts.game().CreateEntity();
    skin->AddSkinId("blue");
    EXPECT_EQ(ContextsExtensions::GetEntityWithSkinId(contexts.game(), "blue"), skin);
    // Replacing the key must drop the old entry and add the new one, otherwise "blue" would still
    // lead to this entity.
    skin->ReplaceSkinId("red");
    EXPECT_EQ(ContextsExtensions::GetEntityWithSkinId(contexts.game(), "blue"), nullptr);
    EXPECT_EQ(ContextsExtensions::GetEntityWithSkinId(contexts.game(), "red"), skin);
    // A primary index maps a key to one entity, so a second owner of "red" is refused with an
    // exception.
    EXPECT_THROW(contexts.game().CreateEntity()->AddSkinId("red"), engine::EcsException);

    // Only the address of this variable serves as the key; its value plays no part.
    int service = 0;
    AppEntity* pending = contexts.app().CreateEntity();
    pending->AddPendingInitialization(&service);
    EXPECT_EQ(ContextsExtensions::GetEntityWithPendingInitialization(contexts.app(), &service), pending);
    // Destroying the entity must also clear its index entry, or the lookup would return a dead
    // entity.
    pending->Destroy();
    EXPECT_EQ(ContextsExtensions::GetEntityWithPendingInitialization(contexts.app(), &service), nullptr);
}
