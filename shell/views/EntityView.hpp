#pragma once

#include <string>

#include "engine/scene/Behaviour.hpp"
#include "model/game/GameListeners.hpp"
#include "model/game/IView.hpp"

// The base of every view: follows its entity and goes away with it, destroyed or back into the pool
// of its asset name.
class EntityView : public engine::Behaviour, public IView, public IGameDestroyedListener {
public:
    GameEntity* LinkedEntity() const { return _linkedEntity; }

    const std::string& name() const override;
    void name(const std::string& value) override;
    engine::GameObject& sceneObject() const override;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void OnDestroyed(GameEntity* entity) override;
    virtual void Cleanup(bool isPooled);

protected:
    Contexts* contexts() const { return _contexts; }
    void OnDestroy() override;

private:
    GameEntity* _linkedEntity = nullptr;
    Contexts* _contexts = nullptr;
};
