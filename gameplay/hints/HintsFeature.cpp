/*
 * Registers the hint systems so that those changing the hint stand before SetHintDragSystem, which
 * turns the result into the hand's drag.
 */
#include "gameplay/hints/HintsFeature.hpp"

#include "gameplay/hints/DisableHintSystem.hpp"
#include "gameplay/hints/EnableHintSystem.hpp"
#include "gameplay/hints/HintMissMatchCheckSystem.hpp"
#include "gameplay/hints/HintMissMatchSolverSystem.hpp"
#include "gameplay/hints/HintSystem.hpp"
#include "gameplay/hints/SetHintDragSystem.hpp"
#include "gameplay/hints/SetHintSystem.hpp"

HintsFeature::HintsFeature(Contexts& contexts) : Feature("HintsFeature") {
    Emplace<SetHintSystem>(contexts);
    Emplace<EnableHintSystem>(contexts);
    Emplace<HintMissMatchCheckSystem>(contexts);
    Emplace<HintMissMatchSolverSystem>(contexts);
    // HintSystem skips its work while a mismatch marker is set, and the solver above is what
    // clears it.
    Emplace<HintSystem>(contexts);
    Emplace<DisableHintSystem>(contexts);
    Emplace<SetHintDragSystem>(contexts);
}
