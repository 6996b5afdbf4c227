/*
 * Fills the feature with one system, the one that records completion.
 */
#include "gameplay/tutorial/TutorialFeature.hpp"

#include "gameplay/tutorial/HideTutorialSystem.hpp"

TutorialFeature::TutorialFeature(Contexts& contexts) : Feature("TutorialFeature") {
    Emplace<HideTutorialSystem>(contexts);
}
