/*
 * Calls an input area's pointer callbacks directly and reads the allow-input flag that they leave
 * in the input context.
 */
#include "gameplay/input/InputArea.hpp"

#include <gtest/gtest.h>

#include "engine/scene/World.hpp"
#include "model/contexts/Contexts.hpp"

namespace {

class InputAreaTest : public ::testing::Test {
protected:
    Contexts _contexts;
    engine::World _world;
    // Members initialise in declaration order, so the contexts and the world have to stay above
    // these references.
    engine::GameObject& _object = _world.CreateObject("InputArea");
    InputArea& _area = _object.AddComponent<InputArea>(_contexts);
    engine::PointerEventData _pointer;
};

TEST_F(InputAreaTest, InputIsAllowedWhileThePointerIsOverTheArea) {
    _area.OnPointerEnter(_pointer);
    EXPECT_TRUE(_contexts.input().isAllowInput());

    _area.OnPointerExit(_pointer);
    EXPECT_FALSE(_contexts.input().isAllowInput());
}

TEST_F(InputAreaTest, AreaThatGoesAwayUnderThePointerClosesInput) {
    _area.OnPointerEnter(_pointer);
    // No exit event is sent, so deactivation alone has to clear the flag.
    _object.SetActive(false);

    EXPECT_FALSE(_contexts.input().isAllowInput());
}

}  // namespace
