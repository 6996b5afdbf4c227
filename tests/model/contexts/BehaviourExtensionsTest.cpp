/*
 * Checks that switching a list of behaviours touches their own enabled flags and leaves the game
 * object active.
 */
#include "model/contexts/BehaviourExtensions.hpp"

#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"

namespace {

class Button : public engine::Behaviour {};

TEST(BehaviourExtensionsTest, SetsTheEnabledFlagOfEachBehaviourButNotTheObjects) {
    engine::World world;
    engine::GameObject& object = world.CreateObject("Buttons");
    // The null sits between two buttons, so the second one shows that the loop skips it and
    // carries on.
    std::vector<Button*> buttons{&object.AddComponent<Button>(), nullptr, &object.AddComponent<Button>()};

    BehaviourExtensions::SetActive(buttons, false);
    EXPECT_FALSE(buttons[0]->enabled());
    EXPECT_FALSE(buttons[2]->enabled());
    EXPECT_TRUE(object.activeSelf());

    BehaviourExtensions::SetActive(buttons, true);
    EXPECT_TRUE(buttons[0]->enabled());
    EXPECT_TRUE(buttons[2]->enabled());
}

}  // namespace
