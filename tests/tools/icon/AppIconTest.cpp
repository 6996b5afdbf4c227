#include "tools/icon/AppIcon.hpp"

#include <cstdlib>

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

namespace {

bool Near(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4 && a.a == 255;
}

class AppIconTest : public ::testing::TestWithParam<int> {};

// The same layout at the smallest and a large size: rounded off at the corners, the goal's hole at its
// place and the marble over the groove, in the marble's colour.
TEST_P(AppIconTest, PaintsTheBoardsGoalAndMarbleAtEverySize) {
    const int size = GetParam();
    const BoardLook look = BoardLook::BuiltIn();
    const engine::Color marble(0.1f, 0.3f, 0.9f, 1.0f);
    const auto icon = AppIcon::Paint(look, marble, size);
    ASSERT_EQ(icon->width(), size);
    ASSERT_EQ(icon->height(), size);
    const auto at = [&](glm::vec2 design) {
        const glm::vec2 p = design / AppIcon::kDesign * static_cast<float>(size);
        return icon->Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };

    EXPECT_EQ(icon->Pixel(0, 0).a, 0);
    EXPECT_EQ(icon->Pixel(size - 1, size - 1).a, 0);
    EXPECT_TRUE(Near(at(AppIcon::kGoal), engine::Color32::From(look.Themes.front().Hole)));
    // The marble's colour shows on its ball and nowhere else, around the ball's centre (its band, pole dot
    // and highlight are pale).
    const float scale = static_cast<float>(size) / AppIcon::kDesign;
    const glm::vec2 centre = AppIcon::kMarble * scale;
    const float radius = AppIcon::kMarbleDiameter * 0.5f * scale;
    int onBall = 0;
    int elsewhere = 0;
    glm::vec2 sum(0.0f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const engine::Color32 c = icon->Pixel(x, y);
            if (c.a == 255 && c.b > c.r + 80) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                const bool inside = glm::distance(p, centre) <= radius + 1.5f;
                ++(inside ? onBall : elsewhere);
                sum += p;
            }
        }
    }
    ASSERT_GT(onBall, 0);
    EXPECT_EQ(elsewhere, 0);
    EXPECT_LT(glm::distance(sum / static_cast<float>(onBall + elsewhere), centre), radius * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconTest, ::testing::Values(32, 512));

}  // namespace
