/*
 * Checks that one source service fixes the start-up seeds, and through them the sequences of the
 * App, View and Game services. A helper replays start-up from a source seed and records draws from
 * each service, so two replays can be compared. The order of draws matters: engine, App and View
 * seeds come from the source, and Game's seed comes from App.
 */
#include "services/random/StartupSeeds.hpp"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "services/random/RandomService.hpp"

namespace {

struct SeededServices {
    StartupSeeds seeds;
    std::vector<int> app;
    std::vector<int> view;
    std::vector<int> game;
};

// Start-up as the application does it: seeds from one source, App and View from them, then Game
// from App's next integer.
SeededServices StartFrom(int sourceSeed) {
    RandomService source(sourceSeed);
    SeededServices result;
    result.seeds = StartupSeeds::Draw(source);
    RandomService app(result.seeds.appSeed);
    RandomService view(result.seeds.viewSeed);
    // This uses up App's first integer, so the recorded App values begin with its second draw.
    // Seeding Game after the loop would change both lists.
    RandomService game(app.Int());
    // The services keep separate states, so taking turns here doesn't affect the sequences.
    for (int i = 0; i < 16; ++i) {
        result.app.push_back(app.Int(1000));
        result.view.push_back(view.Int(1000));
        result.game.push_back(game.Int(1000));
    }
    return result;
}

TEST(StartupSeedsTest, SeedsAreTheSourcesFirstSecondAndThirdIntegers) {
    // A second service with the source's seed shows which integers Draw must have taken, and in
    // which order.
    RandomService reference(2024);
    const int first = reference.Int();
    const int second = reference.Int();
    const int third = reference.Int();

    RandomService source(2024);
    const StartupSeeds seeds = StartupSeeds::Draw(source);

    EXPECT_EQ(seeds.engineSeed, first);
    EXPECT_EQ(seeds.appSeed, second);
    EXPECT_EQ(seeds.viewSeed, third);
}

TEST(StartupSeedsTest, OneSourceSeedFixesAllThreeServicesAndGameFollowsApp) {
    const SeededServices once = StartFrom(77);
    const SeededServices again = StartFrom(77);
    EXPECT_EQ(once.app, again.app);
    EXPECT_EQ(once.view, again.view);
    EXPECT_EQ(once.game, again.game);

    // Game is seeded with App's first integer, so it is not App's own sequence shifted.
    RandomService app(once.seeds.appSeed);
    RandomService game(app.Int());
    EXPECT_EQ(game.Int(1000), once.game.front());
    EXPECT_NE(once.app, once.view);
}

// These seeds differ from run to run, so only their sign can be checked.
TEST(StartupSeedsTest, SystemSourceGivesNonNegativeSeeds) {
    std::unique_ptr<RandomService> source = RandomService::FromSystemSource();
    const StartupSeeds seeds = StartupSeeds::Draw(*source);
    EXPECT_GE(seeds.engineSeed, 0);
    EXPECT_GE(seeds.appSeed, 0);
    EXPECT_GE(seeds.viewSeed, 0);
}

}  // namespace
