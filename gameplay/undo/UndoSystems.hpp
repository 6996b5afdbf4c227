#pragma once

#include "gameplay/undo/RecordUndoStateSystem.hpp"
#include "model/contexts/Feature.hpp"

class Contexts;

// Recording, then taking back: they run after every event system of the frame, so they see the swipe
// the marble answered and the undo request of the same frame.
class UndoSystems : public Feature {
public:
    UndoSystems(Contexts& contexts, RecordUndoStateSystem::SnapshotSource source);
};
