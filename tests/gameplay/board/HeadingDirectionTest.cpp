/*
 * Runs a table of headings in degrees through HeadingDirection::Of and pins which ones count as an
 * axis direction and which give None.
 */
#include "gameplay/board/HeadingDirection.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct HeadingCase {
    float heading;
    HintDirection direction;
};

TEST(HeadingDirectionTest, AHeadingNamesAnAxisOnlyWithinADegreeOfIt) {
    // The one-degree limit is exclusive: 0.9 is still Right, while exactly 1.0, 89.0, 91.0 and
    // 359.0 are None. 359.5 and 360.0 must wrap round to Right, and NaN must give None.
    const HeadingCase cases[] = {
        {0.0f, HintDirection::Right},   {0.9f, HintDirection::Right},
        {1.0f, HintDirection::None},    {1.1f, HintDirection::None},
        {-0.5f, HintDirection::Right},  {45.0f, HintDirection::None},
        {89.0f, HintDirection::None},   {89.5f, HintDirection::Up},
        {90.9f, HintDirection::Up},     {91.0f, HintDirection::None},
        {179.5f, HintDirection::Left},  {181.0f, HintDirection::None},
        {269.5f, HintDirection::Down},  {270.5f, HintDirection::Down},
        {359.0f, HintDirection::None},  {359.5f, HintDirection::Right},
        {360.0f, HintDirection::Right}, {std::numeric_limits<float>::quiet_NaN(), HintDirection::None},
    };
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.heading));
        EXPECT_EQ(HeadingDirection::Of(c.heading), c.direction);
    }
}

}  // namespace
