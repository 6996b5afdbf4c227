#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/audio/AudioEntity.hpp"

class Contexts;

// Plays Audio Music's clip on its source when the component is set or replaced, and stops the
// source when the clip is missing. Nothing in the game sets Music yet.
class MusicSystem : public engine::ReactiveSystem<AudioEntity> {
public:
    explicit MusicSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(AudioEntity* entity) override { return entity->hasMusic(); }
    void Execute(std::vector<AudioEntity*>& entities) override;

private:
    static std::unique_ptr<engine::Collector<AudioEntity>> GetTrigger(Contexts& contexts);
};
