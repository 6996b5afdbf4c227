#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/canvas/Label.hpp"
#include "model/app/AppListeners.hpp"
#include "model/theme/UiLabelStyle.hpp"
#include "ui/elements/UiWidget.hpp"

class Contexts;

// Themed, localized text. A localizable label shows the text of its key whenever it is enabled and
// whenever the texts are replaced; a text set by code stays only until then.
class UiLabel : public UiWidget, public IAnyLocalizationListener {
public:
    explicit UiLabel(Contexts& contexts) : _contexts(contexts) {}

    // How a key becomes text: given the current texts and a key, the text, or nothing to keep the
    // label's own. The localization installs it; until then labels keep their authored text.
    using TextSource = std::function<std::optional<std::string>(Localization& texts, const std::string& key)>;
    static void UseTextSource(TextSource source);

    engine::Label* Label = nullptr;
    UiLabelStyle Style = UiLabelStyle::Copy;
    bool IsLocalizable = true;
    std::string _localizeTextKey;

    const std::string& Text() const;
    void Text(std::string value);
    engine::Color Color() const;
    void Color(const engine::Color& value);
    const std::string& LocalizeTextKey() const { return _localizeTextKey; }
    void LocalizeTextKey(std::string key);

    void Localize();
    void UpdateState() override;
    void OnAnyLocalization(AppEntity* entity, Localization* localization) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static TextSource& Source();
    void DropListener();

    Contexts& _contexts;
    AppEntity* _listener = nullptr;
};
