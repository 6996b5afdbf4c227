/*
 * Keeps the level label and the bonus label in step with the game state. Changes arrive through a
 * listener entity made in Awake, while OnEnable reads the same state directly, so an enabled view
 * does not wait for the next event. One shared step decides which label is active; the bonus event
 * also starts a short fade, whose handle is kept so that it can be stopped.
 */
#include "screens/hud/CurrentLevelView.hpp"

#include <string>

#include "engine/canvas/CanvasGroup.hpp"
#include "engine/tween/ColorTweens.hpp"
#include "engine/tween/TweenManager.hpp"
#include "model/app/AppLocalizationExtension.hpp"
#include "model/contexts/Contexts.hpp"
#include "ui/elements/UiLabel.hpp"

namespace {

// The level index counts from zero, so index 4 reads "Level 5" with the fallback text, which
// serves when no translation is found.
std::string LevelText(const AppContext& app, int level) {
    std::string text = AppLocalizationExtension::Localize(app, "GameMenu.Level").value_or("Level ${level}");
    const std::string placeholder = "${level}";
    const std::string number = std::to_string(level + 1);
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), number);
        // Moves past the inserted digits, so the search goes on behind them and a text with
        // several placeholders gets them all filled.
        at += number.size();
    }
    return text;
}

}  // namespace

void CurrentLevelView::Awake() {
    _gameListener = _contexts->game().CreateEntity();
    _gameListener->AddAnyCurrentLevelListener(this);
    _gameListener->AddAnyBonusLevelListener(this);
    _gameListener->AddAnyBonusLevelRemovedListener(this);
}

void CurrentLevelView::OnEnable() {
    if (_contexts->game().hasCurrentLevel()) {
        OnAnyCurrentLevel(nullptr, _contexts->game().currentLevel().Value);
    }
    ApplyBonusState();
}

void CurrentLevelView::OnAnyCurrentLevel(GameEntity*, int32_t value) {
    if (_levelText != nullptr) {
        _levelText->Text(LevelText(_contexts->app(), value));
    }
}

// The two labels exclude each other: the bonus flag turns one on and the other off.
void CurrentLevelView::ApplyBonusState() {
    const bool bonus = _contexts->game().isBonusLevel();
    if (_levelText != nullptr) {
        _levelText->gameObject().SetActive(!bonus);
    }
    if (_bonusText != nullptr) {
        _bonusText->gameObject().SetActive(bonus);
    }
}

void CurrentLevelView::OnAnyBonusLevel(GameEntity*) {
    ApplyBonusState();
    // Stops a flash still running, which would otherwise go on changing the same alpha as the new
    // one.
    _bonusTween.Kill();
    if (_bonusFadeGroup == nullptr) {
        return;
    }
    _bonusFadeGroup->alpha(0.0f);
    _bonusFadeGroup->gameObject().transform().localScale(glm::vec3(1.0f));
    _bonusTween = engine::TweenManager::Default().Sequence();
    // In for 0.1 s, held for 0.9 s, out for 0.2 s: the flash is over after 1.2 s.
    _bonusTween.Append(engine::TweenFade(*_bonusFadeGroup, 1.0f, 0.1f))
        .AppendInterval(0.9f)
        .Append(engine::TweenFade(*_bonusFadeGroup, 0.0f, 0.2f));
    _bonusTween.SetLink(gameObject());
}

void CurrentLevelView::OnAnyBonusLevelRemoved(GameEntity*) {
    ApplyBonusState();
}

void CurrentLevelView::OnDestroy() {
    _bonusTween.Kill();
    if (_gameListener != nullptr && _gameListener->isEnabled()) {
        _gameListener->Destroy();
    }
    _gameListener = nullptr;
}
