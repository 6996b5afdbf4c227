#pragma once

#include <filesystem>

#include "engine/scene/Behaviour.hpp"

// Paints the pictures that nothing has drawn yet a little at a time, from the second frame on, so that a
// popup or screen does not stall on its pictures the first time it shows. The first frame paints only
// what it shows. Made only for runs with a window: a headless run paints nothing at all.
class SpriteWarmUp : public engine::Behaviour {
public:
    static constexpr double kDefaultBudgetSeconds = 0.002;

    // Seconds of painting per frame; one picture is painted per frame even when it takes longer.
    double BudgetSeconds = kDefaultBudgetSeconds;

    // The authored budget, or the default with a log line when the file is unreadable.
    static double LoadBudget(const std::filesystem::path& file);

protected:
    void Update() override;

private:
    bool _pastFirstFrame = false;
};
