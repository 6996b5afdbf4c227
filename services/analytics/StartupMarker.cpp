/*
 * Keeps a pending entity for each Create call, found again by the owner's address, so an owner
 * must pass the same pointer to both functions.
 */
#include "services/analytics/StartupMarker.hpp"

#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"

namespace StartupMarker {

void Create(AppContext& app, const void* owner) {
    app.CreateEntity()->AddPendingInitialization(owner);
}

void Release(AppContext& app, const void* owner) {
    if (AppEntity* marker = ContextsExtensions::GetEntityWithPendingInitialization(app, owner)) {
        marker->Destroy();
    }
}

}  // namespace StartupMarker
