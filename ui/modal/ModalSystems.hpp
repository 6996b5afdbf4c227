#pragma once

#include <vector>

#include "model/contexts/Feature.hpp"
#include "model/game/GameTypes.hpp"

class Contexts;

// The modal stacks: remove-when-destroyed first, then for each category in the given order its
// remove and its add system, so a modal destroyed earlier in the frame leaves before newer ones join.
class ModalSystems final : public Feature {
public:
    ModalSystems(Contexts& contexts, const std::vector<ModalCategory>& categories);
};
