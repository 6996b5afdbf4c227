/*
 * Plays short clips of numbered frames through a VideoPlayer and checks the frame shown, the end
 * reports and what happens after an end. The fixture puts an Image and the player on one object
 * and counts the loop point reports in `ends`. Most tests move time with the player's own Advance;
 * one goes through a Frame and a clock instead. The last test loads a clip from PNG files on disk.
 */
#include "engine/video/VideoPlayer.hpp"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/canvas/RectTransform.hpp"
#include "engine/scene/Frame.hpp"
#include "engine/scene/ManualClock.hpp"
#include "engine/scene/World.hpp"

namespace engine {
namespace {

// The sprites carry no bitmap, since the tests compare them by pointer only. At the default rate a
// frame lasts 0.1 seconds.
std::shared_ptr<const VideoClip> Clip(const std::string& name, int frames, float rate = 10.0f) {
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (int i = 0; i < frames; ++i) {
        sprites.push_back(Sprite::FromBitmap(name + std::to_string(i), nullptr, "test", Sprite::Settings{}));
    }
    return std::make_shared<const VideoClip>(name, std::move(sprites), rate, "test");
}

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() {
        GameObject& card = world.CreateObject("Card");
        image = &card.AddComponent<Image>();
        player = &card.AddComponent<VideoPlayer>();
        // Keeps playback from starting by itself, so each test decides when Play is called.
        player->playOnAwake(false);
        player->AddLoopPointReachedListener([this](VideoPlayer&) { ++ends; });
        player->clip(clip);
    }

    World world;
    std::shared_ptr<const VideoClip> clip = Clip("Promo", 3);  // 0.3 seconds
    Image* image = nullptr;
    VideoPlayer* player = nullptr;
    int ends = 0;
};

TEST_F(VideoPlayerTest, ShowsTheFrameOfTheTimeInTheImage) {
    player->Play();
    EXPECT_EQ(image->sprite(), clip->frames()[0]);

    // At 10 frames a second, 0.15 falls into the second frame, index 1.
    player->Advance(0.15);

    EXPECT_EQ(player->frame(), 1);
    EXPECT_EQ(image->sprite(), clip->frames()[1]);
}

TEST_F(VideoPlayerTest, LoopingClipReportsEachEndAndStartsOver) {
    player->Play();
    // Passes the end at 0.3 once and carries the remaining 0.05 into the next round, which is
    // still frame 0.
    player->Advance(0.35);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), 0);

    // From 0.05 to 0.65 crosses the end twice, at 0.3 and 0.6, so both are reported from a single
    // call.
    player->Advance(0.6);
    EXPECT_EQ(ends, 3);
}

TEST_F(VideoPlayerTest, ClipThatDoesNotLoopStopsOnItsLastFrame) {
    player->isLooping(false);
    player->Play();
    // Long enough for three rounds of the clip, yet only one end may be reported.
    player->Advance(1.0);

    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 2);

    player->Play();
    EXPECT_EQ(player->frame(), 0) << "playing again starts over";
}

TEST_F(VideoPlayerTest, AListenerMayMoveOnToTheNextClip) {
    const auto next = Clip("Next", 5);
    player->AddLoopPointReachedListener([&](VideoPlayer& source) {
        source.clip(next);
        source.Play();
    });
    player->Play();

    // The end lies 0.02 seconds back when the listener switches clips. That remainder belongs to
    // the old clip, so the new one begins at exactly 0.
    player->Advance(0.32);

    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->clip(), next);
    EXPECT_EQ(image->sprite(), next->frames()[0]);
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
}

TEST_F(VideoPlayerTest, AClipWithoutFramesDoesNotPlay) {
    player->clip(Clip("Empty", 0));
    player->Play();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, PlaysOnUnscaledTimeWhileTheGameIsFrozen) {
    ManualClock clock;
    Frame frame(world, clock);
    world.time().timeScale(0.0f);
    player->Play();

    // Only the clock moves; with the time scale at zero, reaching frame 1 proves that Tick hands
    // the player unscaled time.
    clock.Advance(0.15);
    frame.Tick();

    EXPECT_EQ(player->frame(), 1);
}

TEST(VideoClip, LoadsTheFramesOfAFolderInNameOrder) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Test name and process id keep parallel runs apart. The clip takes its name from the last
    // folder, "Promo".
    const auto folder = std::filesystem::temp_directory_path() /
                        ("rollway-video-" + std::string(info->name()) + "-" + std::to_string(::getpid())) /
                        "Promo";
    std::filesystem::create_directories(folder);
    // Written in reverse order, so that a red first frame comes from sorting by name and not from
    // the order of creation.
    ASSERT_TRUE(Bitmap(2, 2, Color32(0, 0, 255)).SavePng(folder / "010.png"));
    ASSERT_TRUE(Bitmap(2, 2, Color32(255, 0, 0)).SavePng(folder / "002.png"));

    const auto clip = VideoClip::LoadFrames(folder, 24.0f);
    // A folder that does not exist gives a clip without frames, not a null pointer.
    const auto missing = VideoClip::LoadFrames(folder / "nothing", 24.0f);
    // Done before the checks, so a failure there leaves no files behind. The bitmaps must
    // therefore already be in memory.
    std::filesystem::remove_all(folder.parent_path());

    EXPECT_EQ(clip->name(), "Promo");
    ASSERT_EQ(clip->frameCount(), 2);
    EXPECT_EQ(clip->frames()[0]->bitmap()->Pixel(0, 0), Color32(255, 0, 0));
    EXPECT_DOUBLE_EQ(clip->length(), 2.0 / 24.0);
    EXPECT_EQ(missing->frameCount(), 0);
}

}  // namespace
}  // namespace engine
