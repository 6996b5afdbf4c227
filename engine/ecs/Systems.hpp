#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/ecs/ISystem.hpp"

namespace engine {

// An ordered list of systems that runs each kind in the order the systems were added. It owns its
// members and accepts new ones at any time, also while it runs: a member added during a pass runs
// from that point of the pass on.
class Systems : public IInitializeSystem,
                public IExecuteSystem,
                public ICleanupSystem,
                public ITearDownSystem {
public:
    Systems() = default;
    ~Systems() override;
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    Systems& Add(std::unique_ptr<ISystem> system);
    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        Add(std::move(system));
        return ref;
    }

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

    int count() const { return static_cast<int>(_owned.size()); }
    const std::vector<std::unique_ptr<ISystem>>& systems() const { return _owned; }

private:
    std::vector<std::unique_ptr<ISystem>> _owned;
    std::vector<IInitializeSystem*> _initialize;
    std::vector<IExecuteSystem*> _execute;
    std::vector<ICleanupSystem*> _cleanup;
    std::vector<ITearDownSystem*> _tearDown;
};

}  // namespace engine
