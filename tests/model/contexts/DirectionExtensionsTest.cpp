/*
 * Checks the mapping from hint directions to grid steps, where up is positive y, and the exception
 * for a value that has no direction.
 */
#include "model/contexts/DirectionExtensions.hpp"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(DirectionExtensionsTest, EachHintDirectionIsItsGridStep) {
    const struct {
        HintDirection direction;
        glm::ivec2 step;
    } cases[] = {{HintDirection::None, {0, 0}},
                 {HintDirection::Up, {0, 1}},
                 {HintDirection::Right, {1, 0}},
                 {HintDirection::Down, {0, -1}},
                 {HintDirection::Left, {-1, 0}}};
    for (const auto& each : cases) {
        EXPECT_EQ(DirectionExtensions::GetDirection(each.direction), each.step)
            << static_cast<int>(each.direction);
    }
}

TEST(DirectionExtensionsTest, ValueOutsideTheEnumerationThrowsNamingTheParameterAndValue) {
    try {
        // A cast can yield a value that no enumerator names, so the mapping has to reject it at
        // run time.
        DirectionExtensions::GetDirection(static_cast<HintDirection>(7));
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        const std::string message = error.what();
        // Only the parameter name and the value are searched for, which leaves the rest of the
        // wording free to change.
        EXPECT_NE(message.find("hintDirection"), std::string::npos) << message;
        EXPECT_NE(message.find('7'), std::string::npos) << message;
    }
}

}  // namespace
