#pragma once

class AppContext;

// A service that starts asynchronously holds an App PendingInitialization keyed by itself until it is
// ready or skipped; start-up proceeds when none is left.
namespace StartupMarker {

void Create(AppContext& app, const void* owner);
// Destroys the owner's marker; nothing when it is already gone.
void Release(AppContext& app, const void* owner);

}  // namespace StartupMarker
