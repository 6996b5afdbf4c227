#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "model/game/GameListeners.hpp"
#include "model/game/GameTypes.hpp"
#include "ui/transitions/IModalDelegate.hpp"
#include "ui/transitions/ModalUiScreen.hpp"

namespace engine {
class GraphicRaycaster;
class Transform;
}  // namespace engine
class AdButton;
class SkinSelectionView;
class UiButton;
class UiLabel;
class UiLabelRow;

// The skin screen: every skin of one type in a grid of cells (coin skins first, then level skins), a
// button that buys the next coin skin through a short roulette, and a button that gives coins for a
// rewarded video.
class SkinSelectorScreenView : public ModalUiScreen,
                               public IModalDelegate,
                               public IAnySkinCostListener,
                               public IAnyCurrencyListener {
public:
    static constexpr const char* AssetName = "MarbleSkinSelectorScreen";
    // The roulette's highlight passes over this many positions, the last always on the skin bought.
    static constexpr float RouletteEnd = 10.9f;
    static constexpr int RouletteLanding = 10;
    static constexpr float RouletteDuration = 3.0f;

    ::SkinType SkinType = ::SkinType::Marble;
    engine::Transform* SelectionGrid = nullptr;
    std::string RowTemplate;
    std::string SelectionTemplate;
    UiLabel* SkinCostText = nullptr;
    UiLabel* AdRewardText = nullptr;
    UiButton* UnlockRandomButton = nullptr;
    AdButton* GetMoneyThroughAdsButton = nullptr;
    int Columns = 3;
    // Every cell's level lock joins it, so that all the counts are set in one size; may be empty.
    UiLabelRow* LevelLockLabels = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnAnySkinCost(GameEntity* entity, const ::SkinType& type, int32_t value) override;
    void OnAnyCurrency(GameEntity* entity, int32_t value) override;

    void CheckButtonState();
    bool HasEnoughMoney() const;
    void OnSkinSelected(SkinSelectionView& cell);
    void UnlockRandomSkin();
    void GetMoneyThroughAds();

    const std::map<std::string, SkinSelectionView*>& skinSelections() const { return _skinSelections; }
    bool isRouletteRunning() const { return _roulette.IsActive(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Contexts& contexts() const;
    void BuildSelectionGrid(SkinUnlockType unlockType, bool sort);
    void AddSkinButtonRow(const std::vector<std::string>& ids);
    SkinSelectionView* Cell(const std::string& id) const;
    void ShowRouletteStep(const std::vector<std::string>& ids, const std::string& landing, int step);
    void CompleteRoulette(const std::vector<std::string>& ids, const std::string& landing);
    engine::GraphicRaycaster* Raycaster() const;

    std::map<std::string, SkinSelectionView*> _skinSelections;
    engine::TweenHandle _roulette;
    engine::ObjectRef<engine::GraphicRaycaster> _pausedRaycaster;
};
