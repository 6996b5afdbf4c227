/*
 * Compares EaseValue with precomputed results for a table of easing functions. One parameterised
 * fixture runs two checks on each row: the shape at the quarters together with exact ends, and the
 * clamping of time outside 0 to 1. A further ease is covered by adding a row.
 */
#include "engine/tween/Ease.hpp"

#include <array>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    // Becomes part of the generated test name, so it has to be unique in the table and made of
    // characters that GoogleTest accepts: letters, digits and underscores.
    const char* name;
    std::array<float, 3> atQuarters;  // f(0.25), f(0.5), f(0.75) from the closed-form definitions
};

class EaseTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MatchesClosedFormAndHitsBothEnds) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly because a raw formula can miss them: 2^(10t - 10), the usual
    // InExpo, gives 0.0009765625 at t = 0 instead of 0.
    EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    // The tolerance is absolute and leaves room for single-precision rounding in both the function
    // and the stored constants.
    EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.atQuarters[0], 1e-6f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atQuarters[1], 1e-6f);
    EXPECT_NEAR(EaseValue(c.ease, 0.75f), c.atQuarters[2], 1e-6f);
}

TEST_P(EaseTest, ClampsTimeOutsideTheUnitRange) {
    // Time is what gets clamped, not the result: between the ends Back and Elastic do leave the 0
    // to 1 range, as OutBack does with 1.087697 at 0.5.
    EXPECT_EQ(EaseValue(GetParam().ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(GetParam().ease, 1.5f), 1.0f);
}

// Rows of one family can be checked against each other, since Out(t) = 1 - In(1 - t): OutBounce at
// 0.25 is 7.5625 * 0.0625 = 0.4726562, so InBounce at 0.75 is 0.5273438. InOut at 0.25 is half of
// In at 0.5, as with InQuad's 0.25 and InOutQuad's 0.125. Back and Elastic break this second rule
// because their InOut forms use other constants: InOutBack has -0.09968184, not -0.04384875.
INSTANTIATE_TEST_SUITE_P(
    AllEases, EaseTest,
    testing::Values(EaseCase{Ease::Linear, "Linear", {0.25f, 0.5f, 0.75f}},
                    EaseCase{Ease::InSine, "InSine", {0.07612047f, 0.2928932f, 0.6173166f}},
                    EaseCase{Ease::OutSine, "OutSine", {0.3826834f, 0.7071068f, 0.9238795f}},
                    EaseCase{Ease::InOutSine, "InOutSine", {0.1464466f, 0.5f, 0.8535534f}},
                    EaseCase{Ease::InQuad, "InQuad", {0.0625f, 0.25f, 0.5625f}},
                    EaseCase{Ease::OutQuad, "OutQuad", {0.4375f, 0.75f, 0.9375f}},
                    EaseCase{Ease::InOutQuad, "InOutQuad", {0.125f, 0.5f, 0.875f}},
                    EaseCase{Ease::InCubic, "InCubic", {0.015625f, 0.125f, 0.421875f}},
                    EaseCase{Ease::OutCubic, "OutCubic", {0.578125f, 0.875f, 0.984375f}},
                    EaseCase{Ease::InOutCubic, "InOutCubic", {0.0625f, 0.5f, 0.9375f}},
                    EaseCase{Ease::InQuart, "InQuart", {0.00390625f, 0.0625f, 0.3164062f}},
                    EaseCase{Ease::OutQuart, "OutQuart", {0.6835938f, 0.9375f, 0.9960938f}},
                    EaseCase{Ease::InOutQuart, "InOutQuart", {0.03125f, 0.5f, 0.96875f}},
                    EaseCase{Ease::InQuint, "InQuint", {0.0009765625f, 0.03125f, 0.2373047f}},
                    EaseCase{Ease::OutQuint, "OutQuint", {0.7626953f, 0.96875f, 0.9990234f}},
                    EaseCase{Ease::InOutQuint, "InOutQuint", {0.015625f, 0.5f, 0.984375f}},
                    EaseCase{Ease::InExpo, "InExpo", {0.005524272f, 0.03125f, 0.1767767f}},
                    EaseCase{Ease::OutExpo, "OutExpo", {0.8232233f, 0.96875f, 0.9944757f}},
                    EaseCase{Ease::InOutExpo, "InOutExpo", {0.015625f, 0.5f, 0.984375f}},
                    EaseCase{Ease::InCirc, "InCirc", {0.03175416f, 0.1339746f, 0.3385622f}},
                    EaseCase{Ease::OutCirc, "OutCirc", {0.6614378f, 0.8660254f, 0.9682458f}},
                    EaseCase{Ease::InOutCirc, "InOutCirc", {0.0669873f, 0.5f, 0.9330127f}},
                    EaseCase{Ease::InBack, "InBack", {-0.06413656f, -0.0876975f, 0.1825903f}},
                    EaseCase{Ease::OutBack, "OutBack", {0.8174097f, 1.087697f, 1.064137f}},
                    EaseCase{Ease::InOutBack, "InOutBack", {-0.09968184f, 0.5f, 1.099682f}},
                    EaseCase{Ease::InElastic, "InElastic", {-0.005524272f, -0.015625f, 0.08838835f}},
                    EaseCase{Ease::OutElastic, "OutElastic", {0.9116117f, 1.015625f, 1.005524f}},
                    EaseCase{Ease::InOutElastic, "InOutElastic", {0.01196944f, 0.5f, 0.9880306f}},
                    EaseCase{Ease::InBounce, "InBounce", {0.02734375f, 0.234375f, 0.5273438f}},
                    EaseCase{Ease::OutBounce, "OutBounce", {0.4726562f, 0.765625f, 0.9726562f}},
                    EaseCase{Ease::InOutBounce, "InOutBounce", {0.1171875f, 0.5f, 0.8828125f}}),
    [](const testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
