/*
 * Compares the draw records of two frames and checks which parts of the output FrameDamage marks
 * for redrawing. Each table row gives the previous and current records, the expected rectangles
 * and whether the whole output is to be redrawn. One parameterised test runs every row on a new
 * FrameDamage, so no row depends on another.
 */
#include "engine/render/FrameDamage.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Rectangles hold two corners, not a corner and a size: {10, 10, 20, 20} is 10 pixels wide.
const PixelRect kOutput{0, 0, 100, 100};

// The hash stands for what a call draws, so a row keeps it for an unchanged call and picks a new
// one for a change.
DrawRecord Call(std::uint64_t hash, PixelRect bounds, bool clipExact = true) {
    return {hash, bounds, clipExact};
}

struct DamageCase {
    const char* name;
    std::vector<DrawRecord> previous;
    std::vector<DrawRecord> current;
    std::vector<PixelRect> expected;
    bool full = false;
};

class FrameDamageCases : public ::testing::TestWithParam<DamageCase> {};

TEST_P(FrameDamageCases, RedrawsOnlyWhatCameWentOrChanged) {
    const DamageCase& c = GetParam();
    FrameDamage damage;
    damage.Compute(c.previous, c.current, kOutput);
    EXPECT_EQ(damage.full(), c.full);
    // Compares the lists in order, so a row must name its rectangles in the order they are
    // produced.
    EXPECT_EQ(damage.rects(), c.expected);
}

const DrawRecord kBackground = Call(1, {0, 0, 100, 100});
const DrawRecord kBar = Call(2, {0, 90, 100, 100});

// In the touched scaled case the sprite's old and new places join to {10, 10, 22, 20}. That
// overlaps the call whose clip is not exact, {18, 0, 40, 30}, so the damage grows to {10, 0, 40,
// 30}; the same kind of call at {50, 50, 60, 60} is not reached and adds nothing. In the clamped
// case {-20, 95, 10, 130} is cut to {0, 95, 10, 100}.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameDamageCases,
    ::testing::Values(
        DamageCase{"SameFrame",
                   {kBackground, Call(3, {10, 10, 20, 20}), kBar},
                   {kBackground, Call(3, {10, 10, 20, 20}), kBar},
                   {}},
        DamageCase{"MovedSpriteRedrawsWhereItWasAndIs",
                   {kBackground, Call(3, {10, 10, 20, 20}), kBar},
                   {kBackground, Call(4, {40, 40, 50, 50}), kBar},
                   {{10, 10, 20, 20}, {40, 40, 50, 50}}},
        DamageCase{"OverlappingPlacesBecomeOne",
                   {kBackground, Call(3, {10, 10, 20, 20})},
                   {kBackground, Call(4, {15, 12, 25, 22})},
                   {{10, 10, 25, 22}}},
        DamageCase{
            "InsertedCallLeavesTheOthersAlone",
            {kBackground, Call(3, {10, 10, 20, 20}), Call(5, {60, 60, 70, 70})},
            {kBackground, Call(3, {10, 10, 20, 20}), Call(6, {30, 30, 35, 35}), Call(5, {60, 60, 70, 70})},
            {{30, 30, 35, 35}}},
        DamageCase{"SwappedOrderRedrawsOneOfThem",
                   {Call(3, {10, 10, 20, 20}), Call(5, {15, 15, 25, 25})},
                   {Call(5, {15, 15, 25, 25}), Call(3, {10, 10, 20, 20})},
                   {{10, 10, 20, 20}}},
        DamageCase{"ScaledCallTouchedIsTakenWhole",
                   {kBackground, Call(3, {10, 10, 20, 20}), Call(7, {18, 0, 40, 30}, false)},
                   {kBackground, Call(4, {12, 10, 22, 20}), Call(7, {18, 0, 40, 30}, false)},
                   {{10, 0, 40, 30}}},
        DamageCase{"ScaledCallOutsideStaysOut",
                   {kBackground, Call(3, {10, 10, 20, 20}), Call(7, {50, 50, 60, 60}, false)},
                   {kBackground, Call(4, {12, 10, 22, 20}), Call(7, {50, 50, 60, 60}, false)},
                   {{10, 10, 22, 20}}},
        DamageCase{"ClampedToTheOutput",
                   {kBackground},
                   {kBackground, Call(8, {-20, 95, 10, 130})},
                   {{0, 95, 10, 100}}},
        DamageCase{
            "MostOfTheOutputIsDrawnWhole", {kBackground}, {Call(9, {0, 0, 100, 100})}, {kOutput}, true}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
