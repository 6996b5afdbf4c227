#pragma once

#include <memory>

// Forward declarations that the GameState components refer to. This header must not include the
// generated model: the generated code includes it.

// The saved state of one object for one move; the undo stack holds them through shared pointers.
class IUndoState;
