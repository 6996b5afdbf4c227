#include "tools/levels/LevelPicture.hpp"

#include <memory>

#include "engine/render/Bitmap.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/scene/World.hpp"
#include "tools/levels/LevelRunner.hpp"

bool LevelPicture::Render(LevelRunner& runner, const LevelFile& level, const std::filesystem::path& out,
                          std::string& error) {
    // Any rate will do: the picture is taken once the board has come to rest.
    if (!runner.Start(level, 60)) {
        error.clear();
        for (const std::string& problem : runner.problems()) {
            error += (error.empty() ? "" : "; ") + problem;
        }
        return false;
    }
    engine::World* world = runner.world();
    if (world == nullptr) {
        error = level.name + ": the game is not running";
        return false;
    }
    // The camera framed the board for the screen the world had when the level was built; a picture of
    // another size would show a framing no player sees.
    if (world->screen().width() != kWidth || world->screen().height() != kHeight) {
        error = level.name + ": the game's screen is not " + std::to_string(kWidth) + " x " +
                std::to_string(kHeight);
        return false;
    }
    std::unique_ptr<engine::SdlRenderDevice> device = engine::SdlRenderDevice::Offscreen({kWidth, kHeight});
    if (device == nullptr) {
        error = level.name + ": no software renderer to draw with";
        return false;
    }
    // The cameras only: the replaying game never leaves its menu screen, which would cover the board.
    engine::SceneRenderer renderer(*device);
    renderer.Render(*world);
    const std::shared_ptr<engine::Bitmap> picture = device->ReadPixels();
    if (picture == nullptr || !picture->SavePng(out)) {
        error = level.name + ": cannot write " + out.string();
        return false;
    }
    return true;
}
