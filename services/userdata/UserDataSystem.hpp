#pragma once

#include <memory>
#include <vector>

#include "engine/ecs/Collector.hpp"
#include "engine/ecs/ISystem.hpp"
#include "engine/ecs/ReactiveSystem.hpp"
#include "engine/prefs/Preferences.hpp"

// Mirrors one piece of the entity model into the preference store: Load puts the stored value into
// the model when the system list initializes, Save writes the model's current value back in every
// frame in which the trigger collected something. The collector runs from construction, so the
// value Load puts in is collected too and the first execute stores it.
template <class TEntity>
class UserDataSystem : public engine::ReactiveSystem<TEntity>, public engine::IInitializeSystem {
public:
    using engine::ReactiveSystem<TEntity>::Execute;

    void Initialize() override { Load(); }

protected:
    explicit UserDataSystem(std::unique_ptr<engine::Collector<TEntity>> collector)
        : engine::ReactiveSystem<TEntity>(std::move(collector)) {}

    virtual void Load() = 0;
    virtual void Save() = 0;

    bool Filter(TEntity*) override { return true; }
    // What was collected does not matter: the value written is the model's current one, once a frame.
    void Execute(std::vector<TEntity*>&) override { Save(); }

    // Asked for on every use, so the store installed at the time is the one written.
    static engine::IPreferenceStore& Store() { return engine::Preferences::Current(); }
};
