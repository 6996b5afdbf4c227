/*
 * Renders shipped levels to PNG files through a LevelRunner and reads the results back. After each
 * picture the shared contexts still hold the level just drawn, so the test can ask its camera
 * where the player's marble should appear and sample that pixel. A level broken on purpose must
 * give an error and no file.
 */
#include "tools/levels/LevelPicture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/log/LogRegistry.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/scene/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "gameplay/levelfile/LevelFileReader.hpp"
#include "model/app/IMainCameraView.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/game/IView.hpp"
#include "tools/levels/LevelRunner.hpp"

namespace {

// A fatal assertion needs a function returning void, so a failed read is recorded with EXPECT and
// an empty level is returned; the test is marked failed but goes on.
LevelFile Shipped(const std::string& name) {
    auto level =
        LevelFileReader::Read(std::filesystem::path(ROLLWAY_ASSETS_DIR) / "levels" / (name + ".json"));
    EXPECT_TRUE(level) << name;
    return level ? level.value() : LevelFile{};
}

// Sum of the three channel distances, ignoring alpha: (10, 20, 30) against (40, 20, 10) gives 30 +
// 0 + 20 = 50.
int Difference(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class LevelPictureTest : public testing::Test {
protected:
    void SetUp() override {
        _threshold = engine::LogRegistry::Global().threshold();
        engine::LogRegistry::Global().threshold(engine::LogLevel::Error);
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep test processes running side by side from writing into,
        // or removing, each other's folder.
        _folder = std::filesystem::path(testing::TempDir()) /
                  ("rollway-picture-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(_folder);
        engine::LogRegistry::Global().threshold(_threshold);
    }

    std::filesystem::path _folder;

private:
    engine::LogLevel _threshold = engine::LogLevel::On;
};

}  // namespace

TEST_F(LevelPictureTest, ShowsThePlayersMarbleOnTheFramedBoard) {
    LevelRunner runner(ROLLWAY_ASSETS_DIR);
    // A tall board and a short one: each framed for the portrait screen it is drawn on.
    for (const char* name : {"Level19", "level3"}) {
        const std::filesystem::path out = _folder / (std::string(name) + ".png");
        std::string error;
        ASSERT_TRUE(LevelPicture::Render(runner, Shipped(name), out, error)) << error;
        const std::shared_ptr<engine::Bitmap> picture = engine::Bitmap::LoadPng(out);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->width(), LevelPicture::kWidth);
        EXPECT_EQ(picture->height(), LevelPicture::kHeight);

        Contexts& contexts = Contexts::sharedInstance();
        engine::Camera* camera = contexts.app().mainCamera().Value->Cam();
        ASSERT_NE(camera, nullptr);
        const glm::vec3 marble =
            contexts.game().controlledByPlayerEntity()->view().Value->sceneObject().transform().position();
        const glm::vec3 screen = camera->WorldToScreenPoint(marble);
        const int x = static_cast<int>(screen.x);
        // Screen y grows upwards and bitmap rows grow downwards, hence the flip. The check that
        // follows keeps Pixel from being asked for a point outside the picture.
        const int y = LevelPicture::kHeight - static_cast<int>(screen.y);
        ASSERT_TRUE(x >= 0 && x < LevelPicture::kWidth && y >= 0 && y < LevelPicture::kHeight) << name;
        // The marble has to stand out from the camera's background: 21 steps on each channel sum
        // to 63 and pass, 20 on each give 60 and do not.
        EXPECT_GT(Difference(picture->Pixel(x, y), engine::Color32::From(camera->backgroundColor())), 60)
            << name;
    }
}

TEST_F(LevelPictureTest, ARejectedLevelWritesNothingAndSaysWhichLevel) {
    LevelRunner runner(ROLLWAY_ASSETS_DIR);
    LevelFile broken = Shipped("level5");
    // A name unlike the file's shows that the error quotes the level it was given.
    broken.name = "Broken";
    broken.player.point = 999;
    const std::filesystem::path out = _folder / "broken.png";
    std::string error;
    EXPECT_FALSE(LevelPicture::Render(runner, broken, out, error));
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // message begins with the name.
    EXPECT_EQ(error.rfind("Broken", 0), 0u) << error;
    EXPECT_FALSE(std::filesystem::exists(out));
}
