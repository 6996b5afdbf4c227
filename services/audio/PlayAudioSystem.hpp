#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/ReactiveSystem.hpp"
#include "model/audio/AudioEntity.hpp"

class Contexts;
namespace engine {
class AudioClip;
}

// Plays the frame's Audio requests once each as one-shots on their sources, with the request's
// Volume as volume scale and its Pitch as the source's pitch (1 when absent). A clip asked for
// twice in one frame sounds once, with the first request's settings. While muted the requests are
// filtered out; the cleanup destroys them unplayed, so they never sound later.
class PlayAudioSystem : public engine::ReactiveSystem<AudioEntity> {
public:
    explicit PlayAudioSystem(Contexts& contexts);

    using ReactiveSystem::Execute;

protected:
    bool Filter(AudioEntity* entity) override;
    void Execute(std::vector<AudioEntity*>& entities) override;

private:
    static std::unique_ptr<engine::Collector<AudioEntity>> GetTrigger(Contexts& contexts);

    Contexts& _contexts;
    // The clips played in this execution; a few at most, kept between executions so that a hit's sound
    // allocates nothing.
    std::vector<const engine::AudioClip*> _played;
};
