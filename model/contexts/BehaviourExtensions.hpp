#pragma once

#include <ranges>

#include "engine/scene/Behaviour.hpp"

class BehaviourExtensions {
public:
    BehaviourExtensions() = delete;

    // Sets the enabled flag of every behaviour in order (not the active state of its scene object).
    // Takes any range of pointers to behaviours, so a list of buttons can be passed as it is; null
    // entries are skipped.
    template <std::ranges::input_range R>
    requires std::is_convertible_v<std::ranges::range_value_t<R>, engine::Behaviour*> static void SetActive(
        R&& behaviours, bool active) {
        for (engine::Behaviour* behaviour : behaviours) {
            if (behaviour != nullptr) {
                behaviour->enabled(active);
            }
        }
    }
};
