/*
 * Registers the level systems in the order of the flow: StartLevelSystem raises the clean-up or
 * create flag, so it comes ahead of both steps.
 */
#include "gameplay/flow/LevelFeature.hpp"

#include "gameplay/currency/BonusLevelSystem.hpp"
#include "gameplay/flow/CleanupLevelSystem.hpp"
#include "gameplay/flow/CreateLevelSystem.hpp"
#include "gameplay/flow/DetectLevelCompleteSystem.hpp"
#include "gameplay/flow/LevelCompleteSystem.hpp"
#include "gameplay/flow/LevelFailedSystem.hpp"
#include "gameplay/flow/StartLevelSystem.hpp"

LevelFeature::LevelFeature(Contexts& contexts) : Feature("LevelFeature") {
    Emplace<StartLevelSystem>(contexts);
    Emplace<CleanupLevelSystem>(contexts);
    Emplace<BonusLevelSystem>(contexts);
    Emplace<CreateLevelSystem>(contexts);
    // This system backs out once completion is flagged, so its place before
    // DetectLevelCompleteSystem matters.
    Emplace<LevelFailedSystem>(contexts);
    Emplace<DetectLevelCompleteSystem>(contexts);
    Emplace<LevelCompleteSystem>(contexts);
}
