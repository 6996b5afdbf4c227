#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Everything a process keeps beyond one application: the service instances, the shared contexts, the
// preference store, the platform, the looks, the sprite, font and log registries, the tween manager, the
// world and the caches. Each such value registers here once, beside its definition, how it returns to its
// first state; the application resets them all as it starts and as it ends, so that a second application
// in the same process starts as the first one did.
class ProcessState {
public:
    // Values are reset stage by stage in this order, so that none is reset while a value reset after it may
    // still reach it; within a stage, in the order they registered.
    enum class Stage {
        // What runs by itself and calls into everything else: tweens and delayed calls.
        Activity,
        // The service instances, which hold entities, platform objects and one another.
        Services,
        // What the services and views stand on: the platform, the store, the SDK stand-ins, registries,
        // looks, layouts and caches.
        Values,
        // The shared contexts, which anything above may still refer to as it is reset.
        Entities,
    };

    // The registry the program's values register with, as the program starts.
    static ProcessState& Global();

    // A name registers once; a second registration under it is refused. True when registered, so that a
    // registration can initialise a constant beside the value it resets.
    bool Register(Stage stage, std::string name, std::function<void()> reset);
    void Reset() const;

private:
    struct Entry {
        Stage stage;
        std::string name;
        std::function<void()> reset;
    };

    // In reset order.
    std::vector<Entry> _entries;
};

}  // namespace engine
