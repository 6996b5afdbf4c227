#pragma once

#include <string>
#include <vector>

#include "engine/ecs/EntityRef.hpp"
#include "engine/scene/Behaviour.hpp"
#include "model/game/GameEntity.hpp"
#include "ui/buttons/ClickDelegate.hpp"

namespace engine {
class GameObject;
}
class Contexts;
class SkinUiView;
class UiAnimation;
class UiButton;
class UiImage;
class UiLabel;

// One cell of the skin screen: the preview of one skin, its lock (with the level count for a level
// skin), the mark of the selected skin and the roulette's highlight. A tap on an unlocked cell applies
// its skin; taps on locked or blank cells do nothing.
class SkinSelectionView : public engine::Behaviour {
public:
    engine::GameObject* Lock = nullptr;
    engine::GameObject* Selected = nullptr;
    UiImage* Outline = nullptr;
    SkinUiView* View = nullptr;
    engine::GameObject* UnlockBorder = nullptr;
    std::vector<UiAnimation*> Animations;
    UiLabel* LevelText = nullptr;
    ClickDelegate<SkinSelectionView> OnSelected;

    void SetSkin(Contexts& contexts, const std::string& id);
    void SetState();
    void Select();
    void Deselect();
    void ApplySkin();
    // A blank cell padding a short row.
    void Deactivate();
    void UnlockBorderActive(bool value);

    GameEntity* skinEntity() const { return _skinEntity.get(); }
    bool isUnlocked() const { return _isUnlocked; }
    void Click();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    UiButton* Button();

    UiButton* _uiButton = nullptr;
    Contexts* _contexts = nullptr;
    engine::EntityRef<GameEntity> _skinEntity;
    bool _isUnlocked = false;
};
