/*
 * Paints waiting bitmaps within a per-frame time budget, which LoadBudget reads from a config
 * file.
 */
#include "app/startup/SpriteWarmUp.hpp"

#include <chrono>
#include <string>

#include "engine/log/Logger.hpp"
#include "engine/render/Bitmap.hpp"
#include "shell/json/ConfigError.hpp"
#include "shell/json/ConfigJson.hpp"

double SpriteWarmUp::LoadBudget(const std::filesystem::path& file) {
    try {
        const ConfigJson json = ConfigJson::ParseFile(file);
        const float milliseconds = json.NonNegativeFloat("MillisecondsPerFrame");
        // The file counts in milliseconds, the budget in seconds: 2 becomes 0.002, equal to the
        // default.
        return static_cast<double>(milliseconds) / 1000.0;
    } catch (const ConfigError& broken) {
        // Only a ConfigError falls back to the default; other exceptions reach the caller.
        engine::Logger::Get("SpriteWarmUp")
            .Error(std::string(broken.what()) + "; painting ahead with the built-in budget");
        return kDefaultBudgetSeconds;
    }
}

void SpriteWarmUp::Update() {
    if (!_pastFirstFrame) {
        _pastFirstFrame = true;
        return;
    }
    if (engine::Bitmap::waitingCount() > 0) {
        engine::Bitmap::PaintWaiting(std::chrono::duration<double>(BudgetSeconds));
    }
}
