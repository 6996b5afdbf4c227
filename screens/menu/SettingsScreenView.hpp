/*
 * Declares a settings view that keeps no copy of the settings: the state lives in the audio, app
 * and config contexts, and the view holds only widgets and listener entities. The widget pointers
 * are filled in from outside before linking, and the code skips those left null.
 */
#pragma once

#include <array>

#include "model/app/AppListeners.hpp"
#include "model/audio/AudioListeners.hpp"
#include "model/config/ConfigListeners.hpp"
#include "ui/transitions/IModalDelegate.hpp"
#include "ui/transitions/ModalUiScreen.hpp"

class AppEntity;
class AudioEntity;
class ConfigEntity;
class UiButton;
class UiSwitch;

// Sound, vibration and dark theme switches, rate, and the privacy choices for players under the
// consent rules. Each switch follows its state, whoever changes it.
class SettingsScreenView : public ModalUiScreen,
                           public IModalDelegate,
                           public IAnyMutedListener,
                           public IAnyMutedRemovedListener,
                           public IAnyVibrationEnabledListener,
                           public IAnyVibrationEnabledRemovedListener,
                           public IAnyThemeConfigListener {
public:
    UiButton* SoundButton = nullptr;
    // Displays the state only; the click is taken by the button of the same row.
    UiSwitch* SoundSwitch = nullptr;
    UiButton* VibrationButton = nullptr;
    UiSwitch* VibrationSwitch = nullptr;
    UiButton* DarkThemeButton = nullptr;
    UiSwitch* DarkThemeSwitch = nullptr;
    UiButton* RateButton = nullptr;
    // Hidden at link time unless the player is marked as affected by GDPR.
    UiButton* GdprButton = nullptr;

    void Link(Contexts& contexts, GameEntity* entity) override;
    void OnDestroyed(GameEntity* entity) override;
    void Show(Callback callback = {}) override;

    void AddListeners() override;
    void RemoveListeners() override;

    void OnAnyMuted(AudioEntity* entity) override;
    void OnAnyMutedRemoved(AudioEntity* entity) override;
    void OnAnyVibrationEnabled(AppEntity* entity) override;
    void OnAnyVibrationEnabledRemoved(AppEntity* entity) override;
    void OnAnyThemeConfig(ConfigEntity* entity, IThemeConfig* value) override;

protected:
    void OnDestroy() override;

private:
    // Every clickable row belongs in this list, including its fixed size.
    std::array<UiButton*, 5> AnimatedButtons() const;
    void DropListeners();

    // Created in Link, null while not linked.
    AudioEntity* _audioListener = nullptr;
    AppEntity* _appListener = nullptr;
    ConfigEntity* _configListener = nullptr;
};
