#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/audio/AudioEntity.hpp"

class Contexts;

// Follows Audio Muted on both sources. The stored state is set when the list initializes, so the
// first frame applies it.
class MuteAudioSystem : public engine::ReactiveSystem<AudioEntity> {
public:
    explicit MuteAudioSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(AudioEntity*) override { return true; }
    void Execute(std::vector<AudioEntity*>& entities) override;

private:
    static std::unique_ptr<engine::Collector<AudioEntity>> GetTrigger(Contexts& contexts);

    Contexts& _contexts;
};
