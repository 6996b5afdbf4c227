/*
 * Draws one skin cell from the state of its skin entity and writes the player's choice back to the
 * entities. SetSkin binds the cell to an entity by id, and SetState then repaints the parts from
 * it. A tap runs Click, which marks the cell through Select and stores the choice through
 * ApplySkin. The lock state is cached at each repaint and Click relies on that copy, so an unlock
 * made elsewhere needs a SetState before taps work.
 */
#include "gameplay/skins/SkinSelectionView.hpp"

#include <string>

#include "engine/canvas/Image.hpp"
#include "engine/log/Logger.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/skins/SkinLevelUnlockSystem.hpp"
#include "gameplay/skins/SkinUiView.hpp"
#include "model/app/AppLocalizationExtension.hpp"
#include "model/app/Localization.hpp"
#include "model/contexts/BehaviourExtensions.hpp"
#include "model/contexts/Contexts.hpp"
#include "model/contexts/ContextsExtensions.hpp"
#include "ui/attention/UiAnimation.hpp"
#include "ui/buttons/UiButton.hpp"
#include "ui/elements/UiImage.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

// Null is accepted, so a cell laid out without one of its optional parts still works.
void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

void SetEnabled(UiImage* image, bool enabled) {
    if (image != nullptr && image->Image != nullptr) {
        image->Image->enabled(enabled);
    }
}

}  // namespace

void SkinSelectionView::Awake() {
    if (UiButton* button = Button()) {
        button->AddClickListener(this, [this](UiButton&) { Click(); });
    }
    SetActive(UnlockBorder, false);
}

// Does nothing before the first SetSkin, when there is neither an entity nor contexts to read.
void SkinSelectionView::OnEnable() {
    // The screen is pooled: its cells catch up with what changed while it was away.
    if (GameEntity* skin = _skinEntity.get(); skin != nullptr && _contexts != nullptr && skin->hasSkinId()) {
        SetSkin(*_contexts, skin->skinId().Value);
    }
}

void SkinSelectionView::OnDestroy() {
    // Uses the cached pointer instead of Button(), so teardown does not start a component lookup.
    if (_uiButton != nullptr) {
        _uiButton->RemoveClickListener(this);
    }
}

UiButton* SkinSelectionView::Button() {
    if (_uiButton == nullptr) {
        _uiButton = GetComponent<UiButton>();
    }
    return _uiButton;
}

// An unknown id leaves the earlier entity and picture in place; only the contexts pointer has
// changed by then.
void SkinSelectionView::SetSkin(Contexts& contexts, const std::string& id) {
    _contexts = &contexts;
    GameEntity* skin = ContextsExtensions::GetEntityWithSkinId(contexts.game(), id);
    if (skin == nullptr) {
        engine::Logger::Get("SkinSelectionView").Warn("No skin \"" + id + "\"; its cell stays as it is");
        return;
    }
    _skinEntity = engine::EntityRef<GameEntity>(skin);
    SetState();
}

// Repaints from the entity alone and can be repeated. It returns before touching a part if the
// entity, its id or its type is missing.
void SkinSelectionView::SetState() {
    GameEntity* skin = _skinEntity.get();
    if (skin == nullptr || _contexts == nullptr || !skin->hasSkinId() || !skin->hasSkinType()) {
        return;
    }
    const std::string& id = skin->skinId().Value;
    const GameEntity* selection =
        ContextsExtensions::GetEntityWithSkinSelected(_contexts->game(), skin->skinType().Value);
    const bool selected = selection != nullptr && selection->skinSelected().Id == id;
    // Select also raises OnSelected, so painting the selected cell makes the listening screen
    // clear the mark on its other cells.
    if (selected) {
        Select();
    } else {
        Deselect();
    }
    if (View != nullptr && skin->hasSkinData() && skin->skinData().Value != nullptr) {
        View->SetSkin(*skin->skinData().Value);
    }
    _isUnlocked = skin->isSkinUnlocked();
    SetActive(Lock, !_isUnlocked);
    SetEnabled(Outline, _isUnlocked);
    // Only a locked level skin shows a count; a locked coin skin shows just the lock. With 12
    // completed levels and unlock order 20, the fallback text is "12/20".
    const bool levelLock =
        !_isUnlocked && skin->hasSkinUnlockType() && skin->skinUnlockType().Value == SkinUnlockType::Level;
    if (LevelText != nullptr) {
        if (levelLock) {
            const std::string current = std::to_string(SkinLevelUnlockSystem::CompletedLevels(*_contexts));
            const std::string total =
                std::to_string(skin->hasSkinUnlockOrder() ? skin->skinUnlockOrder().Value : 0);
            // Before the texts exist the bare count still tells the player how far they are.
            const Localization* texts = AppLocalizationExtension::Current(_contexts->app());
            LevelText->Text(texts != nullptr ? texts->SkinSelectorSkinButtonLevelLock(current, total)
                                             : current + "/" + total);
        }
        LevelText->gameObject().SetActive(levelLock);
    }
    // The attention animations run only for a skin that is unlocked, not yet seen and not the
    // current choice.
    BehaviourExtensions::SetActive(Animations, _isUnlocked && !skin->isSkinSeen() && !selected);
}

void SkinSelectionView::Select() {
    SetActive(Selected, true);
    OnSelected.Invoke(*this);
}

void SkinSelectionView::Deselect() {
    SetActive(Selected, false);
}

// Does not check the lock itself: Click tests it beforehand, and the roulette unlocks the skin
// before calling this.
void SkinSelectionView::ApplySkin() {
    GameEntity* skin = _skinEntity.get();
    if (skin == nullptr || _contexts == nullptr || !skin->hasSkinId() || !skin->hasSkinType()) {
        return;
    }
    const SkinType type = skin->skinType().Value;
    GameEntity* selection = ContextsExtensions::GetEntityWithSkinSelected(_contexts->game(), type);
    // One entity per skin type carries the selection. It is created on the first choice and
    // replaced afterwards, so choosing again does not add a second one.
    if (selection == nullptr) {
        selection = _contexts->game().CreateEntity();
    }
    selection->ReplaceSkinSelected(type, skin->skinId().Value);
    skin->isSkinSeen(true);
    BehaviourExtensions::SetActive(Animations, false);
}

void SkinSelectionView::Click() {
    if (_isUnlocked) {
        Select();
        ApplySkin();
    }
}

// Hides the parts but keeps the object active, so the cell still fills its place in the row.
void SkinSelectionView::Deactivate() {
    if (View != nullptr) {
        View->gameObject().SetActive(false);
    }
    if (UiButton* button = Button()) {
        SetEnabled(button->Image, false);
        button->IsInteractable = false;
    }
    SetEnabled(Outline, false);
    SetActive(Lock, false);
    SetActive(Selected, false);
    if (LevelText != nullptr) {
        LevelText->gameObject().SetActive(false);
    }
    BehaviourExtensions::SetActive(Animations, false);
}

void SkinSelectionView::UnlockBorderActive(bool value) {
    SetActive(UnlockBorder, value);
}
