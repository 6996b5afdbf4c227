#pragma once

// One recorded piece of level state that can be put back. A state that refers to an object which died
// since it was recorded does nothing when applied.
class IUndoState {
public:
    virtual ~IUndoState() = default;
    virtual void ApplyUndo() = 0;
};
