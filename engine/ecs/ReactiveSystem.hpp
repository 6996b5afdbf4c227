#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/ecs/Collector.hpp"
#include "engine/ecs/ISystem.hpp"

namespace engine {

// Runs on the entities its collector gathered since the last run that still pass the filter. The
// collector is made by the derived class (usually a static GetTrigger) and starts collecting at once.
template <class TEntity>
class ReactiveSystem : public IReactiveSystem {
public:
    void Activate() override { _collector->Activate(); }
    void Deactivate() override { _collector->Deactivate(); }
    void Clear() override { _collector->ClearCollectedEntities(); }

    void Execute() override {
        if (_collector->count() == 0) {
            return;
        }
        for (TEntity* entity : _collector->collectedEntities()) {
            if (Filter(entity)) {
                entity->Retain(this);
                _buffer.push_back(entity);
            }
        }
        _collector->ClearCollectedEntities();
        if (_buffer.empty()) {
            return;
        }
        // Retained above, so an entity destroyed by an earlier one in the list is not reused meanwhile.
        try {
            Execute(_buffer);
        } catch (...) {
            ReleaseBuffer();
            throw;
        }
        ReleaseBuffer();
    }

protected:
    explicit ReactiveSystem(std::unique_ptr<Collector<TEntity>> collector)
        : _collector(std::move(collector)) {}

    virtual bool Filter(TEntity* entity) = 0;
    virtual void Execute(std::vector<TEntity*>& entities) = 0;

private:
    void ReleaseBuffer() {
        for (TEntity* entity : _buffer) {
            entity->Release(this);
        }
        _buffer.clear();
    }

    std::unique_ptr<Collector<TEntity>> _collector;
    std::vector<TEntity*> _buffer;
};

}  // namespace engine
