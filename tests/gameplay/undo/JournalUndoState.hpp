#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/game/GameContext.hpp"
#include "model/gamestate/IUndoState.hpp"

// Writes its name into a shared journal when applied. With a game context it also behaves like a
// marble other than the player's coming to rest outside a goal: that loses the level once the
// player's marble counts as sunk.
class JournalUndoState : public IUndoState {
public:
    JournalUndoState(std::string name, std::vector<std::string>& journal, GameContext* restsIn = nullptr)
        : _name(std::move(name)), _journal(journal), _restsIn(restsIn) {}

    static std::shared_ptr<IUndoState> Make(std::string name, std::vector<std::string>& journal,
                                            GameContext* restsIn = nullptr) {
        return std::make_shared<JournalUndoState>(std::move(name), journal, restsIn);
    }

    void ApplyUndo() override {
        _journal.push_back(_name);
        if (_restsIn == nullptr) {
            return;
        }
        GameEntity* player = _restsIn->controlledByPlayerEntity();
        if (player != nullptr && player->isReachedGoal()) {
            _restsIn->isLevelFailed(true);
        }
    }

private:
    std::string _name;
    std::vector<std::string>& _journal;
    GameContext* _restsIn;
};
