#pragma once

#include "engine/ecs/ISystem.hpp"

namespace engine {
class Logger;
}  // namespace engine

// Earlier versions kept one consent answer under "Corvel.Gdpr.Consent". An opt-in there (stored as 2)
// becomes an opt-in of each of the three answers; any other value leaves them as they are. The old
// key is deleted, so the migration runs at most once. It must initialize before the answers load.
class GdprMigration0390System final : public engine::IInitializeSystem {
public:
    GdprMigration0390System();

    void Initialize() override;

private:
    engine::Logger& _log;
};
