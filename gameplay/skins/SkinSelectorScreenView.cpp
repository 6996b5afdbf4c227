/*
 * Runs the skin screen: it lays out the cells, sells coin skins through a roulette and pays coins
 * for a video. Link subscribes to price and balance and fills the labels, and Start then builds
 * the grid, recording each skin's cell by id in _skinSelections. A purchase goes from
 * UnlockRandomSkin, which picks the skin and pauses the pointer, through ShowRouletteStep, which
 * moves the highlight, to CompleteRoulette, which checks again, unlocks and charges.
 * CheckButtonState follows each change of price or balance, so the buy button matches what can be
 * bought.
 */
#include "gameplay/skins/SkinSelectorScreenView.hpp"

#include <algorithm>

#include <glm/vec2.hpp>

#include "engine/canvas/GraphicRaycaster.hpp"
#include "engine/canvas/RectTransform.hpp"
#include "engine/log/Logger.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "gameplay/skins/SkinSelectionView.hpp"
#include "gameplay/skins/SkinService.hpp"
#include "model/config/IGameConfig.hpp"
#include "model/config/IViewConfig.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "model/contexts/CurrencyFormatExtensions.hpp"
#include "model/game/GameMatcher.hpp"
#include "services/ads/AdButton.hpp"
#include "services/random/ListExtensions.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/elements/UiLabel.hpp"
#include "ui/elements/UiLabelRow.hpp"

namespace {

engine::Logger& Log() {
    return engine::Logger::Get("SkinSelectorScreenView");
}

}  // namespace

Contexts& SkinSelectorScreenView::contexts() const {
    // Start, the one caller that is not a listener, runs on the frame after the link.
    return *ModalUiScreen::contexts();
}

void SkinSelectorScreenView::Link(Contexts& contexts, GameEntity* entity) {
    // The base links first, because the calls below reach CheckButtonState, which dereferences the
    // base's contexts.
    ModalUiScreen::Link(contexts, entity);
    entity->AddAnySkinCostListener(this);
    entity->AddAnyCurrencyListener(this);
    // A price set before this screen subscribed is shown by hand; the listener covers later
    // changes.
    if (const GameEntity* cost = ContextsExtensions::GetEntityWithSkinCost(contexts.game(), SkinType)) {
        OnAnySkinCost(nullptr, SkinType, cost->skinCost().Value);
    }
    if (AdRewardText != nullptr && contexts.config().hasGameConfig()) {
        AdRewardText->Text(
            CurrencyFormatExtensions::GetFormattedCurrency(contexts.config().game().AdReward()));
    }
    CheckButtonState();
}

void SkinSelectorScreenView::Start() {
    // With 0 columns the row loop in BuildSelectionGrid would never advance, and the cell anchors
    // would divide by zero.
    if (Columns < 1) {
        Log().Warn("Columns " + std::to_string(Columns) + " is below 1; one cell per row");
        Columns = 1;
    }
    // Each call starts on a fresh row, so a short last row of coin skins is padded with blank
    // cells before the level skins begin.
    BuildSelectionGrid(SkinUnlockType::Money, false);
    BuildSelectionGrid(SkinUnlockType::Level, true);
}

void SkinSelectorScreenView::AddListeners() {
    if (UnlockRandomButton != nullptr) {
        UnlockRandomButton->AddClickListener(this, [this](UiButton&) { UnlockRandomSkin(); });
    }
    if (GetMoneyThroughAdsButton != nullptr) {
        GetMoneyThroughAdsButton->AddClickListener(this, [this] { GetMoneyThroughAds(); });
    }
}

void SkinSelectorScreenView::RemoveListeners() {
    if (UnlockRandomButton != nullptr) {
        UnlockRandomButton->RemoveAllClickListeners();
    }
    if (GetMoneyThroughAdsButton != nullptr) {
        GetMoneyThroughAdsButton->RemoveAllClickListeners();
    }
}

void SkinSelectorScreenView::OnAnySkinCost(GameEntity*, const ::SkinType& type, int32_t value) {
    // Prices of other skin types reach this listener too and must not overwrite the label.
    if (type != SkinType) {
        return;
    }
    if (SkinCostText != nullptr) {
        SkinCostText->Text(CurrencyFormatExtensions::GetFormattedCurrency(value));
    }
    // A purchase raises the price a pass later; until the button hears of it, it would sell at the old one.
    CheckButtonState();
}

void SkinSelectorScreenView::OnAnyCurrency(GameEntity*, int32_t) {
    CheckButtonState();
}

bool SkinSelectorScreenView::HasEnoughMoney() const {
    GameContext& game = contexts().game();
    const GameEntity* cost = ContextsExtensions::GetEntityWithSkinCost(game, SkinType);
    // A balance equal to the price is enough: 300 coins buy a skin that costs 300. A true result
    // also means that both the balance and the price exist, which CompleteRoulette relies on when
    // it reads them.
    return game.hasCurrency() && cost != nullptr && game.currency().Value >= cost->skinCost().Value;
}

void SkinSelectorScreenView::CheckButtonState() {
    if (UnlockRandomButton == nullptr || UnlockRandomButton->uiElement() == nullptr) {
        return;
    }
    // The button needs both a locked coin skin and the money for it. Once the last coin skin is
    // unlocked it stays off however large the balance is.
    const bool canBuy =
        !SkinService::GetLockedSkins(contexts().game(), SkinType, SkinUnlockType::Money).empty() &&
        HasEnoughMoney();
    UnlockRandomButton->uiElement()->IsEnabled(canBuy);
}

void SkinSelectorScreenView::OnSkinSelected(SkinSelectionView& cell) {
    // Only cells that show a skin are in the map; blank padding cells are not touched.
    for (auto& [id, other] : _skinSelections) {
        if (other != &cell) {
            other->Deselect();
        }
    }
}

// Collects the skins of this screen's type, orders them, keeps those with the given unlock type
// and cuts them into rows. With 7 ids and 3 columns the rows take ids 0 to 2, 3 to 5 and 6 alone.
// No matching skins means no rows.
void SkinSelectorScreenView::BuildSelectionGrid(SkinUnlockType unlockType, bool sort) {
    std::vector<const GameEntity*> skins;
    for (const GameEntity* skin : contexts().game().GetGroup(GameMatcher::SkinId()).GetEntities()) {
        if (skin->hasSkinType() && skin->skinType().Value == SkinType) {
            skins.push_back(skin);
        }
    }
    // Group order is not creation order; the configured order is.
    std::sort(skins.begin(), skins.end(), [](const GameEntity* a, const GameEntity* b) {
        return a->creationIndex() < b->creationIndex();
    });
    if (sort) {
        // The stable sort keeps the configured order among skins with equal unlock order. A skin
        // without an order counts as 0 and so comes before those with a positive one.
        std::stable_sort(skins.begin(), skins.end(), [](const GameEntity* a, const GameEntity* b) {
            const int orderA = a->hasSkinUnlockOrder() ? a->skinUnlockOrder().Value : 0;
            const int orderB = b->hasSkinUnlockOrder() ? b->skinUnlockOrder().Value : 0;
            return orderA < orderB;
        });
    }
    std::vector<std::string> ids;
    for (const GameEntity* skin : skins) {
        if (skin->hasSkinUnlockType() && skin->skinUnlockType().Value == unlockType) {
            ids.push_back(skin->skinId().Value);
        }
    }
    const auto columns = static_cast<std::size_t>(Columns);
    for (std::size_t start = 0; start < ids.size(); start += columns) {
        const auto end = std::min(start + columns, ids.size());
        AddSkinButtonRow(std::vector<std::string>(ids.begin() + static_cast<std::ptrdiff_t>(start),
                                                  ids.begin() + static_cast<std::ptrdiff_t>(end)));
    }
}

// Builds one row and always tries to fill all its columns: ids take the first cells and the rest
// are blanked. It expects at most Columns ids, since any beyond that would get no cell.
void SkinSelectorScreenView::AddSkinButtonRow(const std::vector<std::string>& ids) {
    if (SelectionGrid == nullptr) {
        Log().Error("No selection grid; the skins are not shown");
        return;
    }
    engine::GameObject* row = world().templates().Instantiate(RowTemplate, &SelectionGrid->gameObject());
    if (row == nullptr) {
        Log().Error("Row template \"" + RowTemplate + "\" is missing; the skins are not shown");
        return;
    }
    for (int c = 0; c < Columns; ++c) {
        engine::GameObject* object = world().templates().Instantiate(SelectionTemplate, row);
        SkinSelectionView* cell = object != nullptr ? object->GetComponent<SkinSelectionView>() : nullptr;
        if (cell == nullptr) {
            Log().Error("Cell template \"" + SelectionTemplate + "\" has no cell view; a cell is left out");
            continue;
        }
        // The row's width is shared evenly by its columns.
        auto& rect = engine::RectTransform::Ensure(*object);
        // The anchor is the centre of the column's share of the width. Three columns give 1/6, 1/2
        // and 5/6.
        const glm::vec2 anchor((static_cast<float>(c) + 0.5f) / static_cast<float>(Columns), 0.5f);
        rect.anchorMin(anchor);
        rect.anchorMax(anchor);
        rect.anchoredPosition({0.0f, 0.0f});
        cell->OnSelected.Add(this, [this](SkinSelectionView& selected) { OnSkinSelected(selected); });
        if (LevelLockLabels != nullptr && cell->LevelText != nullptr) {
            LevelLockLabels->Add(*cell->LevelText);
        }
        if (static_cast<std::size_t>(c) < ids.size()) {
            // The map only points at the cell; the cell object belongs to the row in the scene.
            _skinSelections[ids[static_cast<std::size_t>(c)]] = cell;
            cell->SetSkin(contexts(), ids[static_cast<std::size_t>(c)]);
        } else {
            cell->Deactivate();
        }
    }
}

SkinSelectionView* SkinSelectorScreenView::Cell(const std::string& id) const {
    const auto found = _skinSelections.find(id);
    // Null is a normal answer, for example when the cell template failed for that skin, so callers
    // check it before use.
    return found != _skinSelections.end() ? found->second : nullptr;
}

engine::GraphicRaycaster* SkinSelectorScreenView::Raycaster() const {
    return gameObject().GetComponentInParent<engine::GraphicRaycaster>(true);
}

// Starts a purchase without charging anything yet. The skin to be sold is fixed here, while money
// and unlock change hands in CompleteRoulette once the tween ends.
void SkinSelectorScreenView::UnlockRandomSkin() {
    if (_roulette.IsActive()) {
        return;
    }
    const std::vector<const SkinData*> skins =
        SkinService::GetLockedSkins(contexts().game(), SkinType, SkinUnlockType::Money);
    // Checked again at the click, since the button's enabled state may lag behind the balance;
    // refreshing it brings the two back in step.
    if (skins.empty() || !HasEnoughMoney()) {
        CheckButtonState();
        return;
    }
    if (engine::GraphicRaycaster* raycaster = Raycaster()) {
        // With the raycaster off, taps cannot hit the canvas while the highlight runs.
        raycaster->enabled(false);
        _pausedRaycaster = raycaster;
    }
    std::vector<std::string> ids;
    ids.reserve(skins.size());
    for (const SkinData* skin : skins) {
        ids.push_back(skin->Id);
    }
    // The shuffle only decides the path of the highlight. The skin sold is the first one
    // GetLockedSkins returned, whatever the shuffled order.
    ListExtensions::Shuffle(ids);
    const std::string landing = skins.front()->Id;
    // With a single candidate there is nothing to pass over, so the roulette takes no time.
    const float duration = ids.size() < 2 ? 0.0f : RouletteDuration;
    // The pointer comes back however the roulette ends, also when the screen goes first.
    engine::ObjectRef<engine::GraphicRaycaster> paused = _pausedRaycaster;
    // The value runs from 0 to 10.9 and is cut to a whole step, giving steps 0 to 10. Step 10
    // covers the stretch from 10.0 to the end, so the highlight rests on the landing skin before
    // the purchase completes.
    _roulette =
        engine::TweenManager::Default()
            .Value(0.0f, RouletteEnd, duration,
                   [this, ids, landing](float t) { ShowRouletteStep(ids, landing, static_cast<int>(t)); })
            .SetLink(gameObject())
            .OnComplete([this, ids, landing] { CompleteRoulette(ids, landing); })
            .OnKill([paused] {
                if (engine::GraphicRaycaster* raycaster = paused.get()) {
                    raycaster->enabled(true);
                }
            });
}

void SkinSelectorScreenView::ShowRouletteStep(const std::vector<std::string>& ids, const std::string& landing,
                                              int step) {
    // Before the landing step the highlight cycles through the shuffled ids. With 4 ids, step 7
    // shows index 3 and step 8 starts again at index 0; from step 10 on it is the landing skin.
    const std::string& current =
        step >= RouletteLanding ? landing : ids[static_cast<std::size_t>(step) % ids.size()];
    // A slow frame may skip steps: every border but the current one goes, not only the previous one.
    for (const std::string& id : ids) {
        if (id != current) {
            if (SkinSelectionView* cell = Cell(id)) {
                cell->UnlockBorderActive(false);
            }
        }
    }
    if (SkinSelectionView* cell = Cell(current)) {
        cell->UnlockBorderActive(true);
    }
}

void SkinSelectorScreenView::CompleteRoulette(const std::vector<std::string>& ids,
                                              const std::string& landing) {
    if (engine::GraphicRaycaster* raycaster = _pausedRaycaster.get()) {
        raycaster->enabled(true);
    }
    _pausedRaycaster = {};
    GameContext& game = contexts().game();
    // The skin is looked up again by id, because its entity may have changed or gone while the
    // roulette ran.
    GameEntity* skin = ContextsExtensions::GetEntityWithSkinId(game, landing);
    const GameEntity* cost = ContextsExtensions::GetEntityWithSkinCost(game, SkinType);
    // The balance may have changed since the roulette started (another purchase, a price raised a pass
    // after it): nothing is sold below zero.
    if (skin == nullptr || skin->isSkinUnlocked() || !HasEnoughMoney()) {
        Log().Warn("Skin " + landing + " is not sold: it is gone, already unlocked or no longer affordable");
        // A refused sale clears all highlights, since the landing cell would otherwise keep its
        // border.
        for (const std::string& id : ids) {
            if (SkinSelectionView* cell = Cell(id)) {
                cell->UnlockBorderActive(false);
            }
        }
        CheckButtonState();
        return;
    }
    // The cost entity cannot be null here, as HasEnoughMoney has just returned true in the same
    // call.
    const int price = cost->skinCost().Value;
    // The unlock flag is set before the cell refreshes its state, marks itself selected and
    // applies the skin, so those steps already see an unlocked skin. A missing cell skips the
    // display but not the sale.
    skin->isSkinUnlocked(true);
    if (SkinSelectionView* cell = Cell(landing)) {
        cell->SetState();
        cell->Select();
        cell->ApplySkin();
    }
    // With a balance of 500 and a price of 300, 200 remain. The check above keeps the result from
    // going below zero.
    game.ReplaceCurrency(game.currency().Value - price);
    CheckButtonState();
}

// Adds the configured reward to the balance and sends coins flying from the button. The flight is
// optional: without the button or a view configuration the coins are still paid. Without a game
// configuration there is no reward amount, so nothing happens.
void SkinSelectorScreenView::GetMoneyThroughAds() {
    Contexts& all = contexts();
    GameContext& game = all.game();
    if (!all.config().hasGameConfig()) {
        Log().Error("No game configuration: no coins for the video");
        return;
    }
    if (GetMoneyThroughAdsButton != nullptr && all.config().hasViewConfig()) {
        const glm::vec2 from(GetMoneyThroughAdsButton->gameObject().transform().position());
        const int amount = all.config().view().FlyingMoneyParticles();
        if (game.hasStartFlyingParticles()) {
            game.ReplaceStartFlyingParticles(from, amount);
        } else {
            game.SetStartFlyingParticles(from, amount);
        }
    }
    // A balance that does not exist yet counts as 0, so a reward of 50 then gives a balance of 50.
    const int balance = game.hasCurrency() ? game.currency().Value : 0;
    game.ReplaceCurrency(balance + all.config().game().AdReward());
    CheckButtonState();
}

void SkinSelectorScreenView::OnDestroy() {
    // The tween's step and completion callbacks use this screen, so it is stopped before the base
    // tears down.
    _roulette.Kill();
    ModalUiScreen::OnDestroy();
}
