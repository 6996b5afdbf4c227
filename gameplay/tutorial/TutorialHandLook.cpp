/*
 * Holds one look for the whole process, which Load replaces from a JSON file and Current hands out
 * by reference. The reset step registered with the process state puts the built-in values back, so
 * one run's look does not carry into the next.
 */
#include "gameplay/tutorial/TutorialHandLook.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/Logger.hpp"
#include "engine/process/ProcessState.hpp"
#include "shell/json/ConfigJson.hpp"
#include "shell/json/EaseNames.hpp"

namespace {

constexpr std::array<std::pair<std::string_view, engine::PathType>, 2> kPathTypes{{
    {"Linear", engine::PathType::Linear},
    {"CatmullRom", engine::PathType::CatmullRom},
}};

TutorialHandLook& Shared() {
    static TutorialHandLook look;
    return look;
}

// Each run loads the look of its own assets.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Values, "TutorialHandLook", [] { Shared() = TutorialHandLook{}; });

}  // namespace

// The reference stays bound to the shared object, so a later Load or reset changes the values seen
// through it.
const TutorialHandLook& TutorialHandLook::Current() {
    return Shared();
}

bool TutorialHandLook::Load(const std::filesystem::path& file) {
    try {
        const ConfigJson json = ConfigJson::ParseFile(file);
        // Filled as a local and assigned only after the last read: a ConfigError at "Cuff" leaves
        // no half-loaded look behind.
        TutorialHandLook look;
        look.Duration = json.NonNegativeFloat("Duration");
        look.DragEase = json.Enum<engine::Ease>("Ease", kEaseNames);
        look.DragPath = json.Enum<engine::PathType>("PathType", kPathTypes);
        // Must be above zero because the sprite painter divides by it: 128 pixels / 0.9 units
        // gives about 142 pixels per unit.
        look.Size = json.PositiveFloat("Size");
        look.SortingOrder = json.Int("SortingOrder");
        look.Skin = json.Color("Skin");
        look.SkinShade = json.Color("SkinShade");
        look.Outline = json.Color("Outline");
        look.Cuff = json.Color("Cuff");
        look.PressRing = json.Color("PressRing");
        Shared() = look;
        return true;
    } catch (const ConfigError& error) {
        engine::Logger::Get("TutorialHandLook")
            .Error(std::string(error.what()) + "; the hand keeps its current look");
        return false;
    }
}
