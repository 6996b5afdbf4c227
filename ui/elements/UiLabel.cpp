/*
 * Shows text in a theme's font and colour and translates it from a key. The translation goes
 * through one text source shared by all labels, which UseTextSource replaces and the registered
 * process-state callback resets to none. Enabling a label applies its look and text, and a
 * listener entity repeats the translation when the localization changes.
 */
#include "ui/elements/UiLabel.hpp"

#include "engine/process/ProcessState.hpp"
#include "model/contexts/Contexts.hpp"
#include "ui/elements/UiElement.hpp"
#include "ui/theme/ThemeStyles.hpp"

namespace {
// Text() returns a reference, so the fallback needs an object that outlives the call.
const std::string kEmpty;

// Each run installs the texts of its own localization.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Values, "UiLabel", [] { UiLabel::UseTextSource(nullptr); });
}  // namespace

// A function-local static is built on first use, so the source can be set or read during static
// initialization in any order.
UiLabel::TextSource& UiLabel::Source() {
    static TextSource source;
    return source;
}

void UiLabel::UseTextSource(TextSource source) {
    Source() = std::move(source);
}

void UiLabel::Awake() {
    // A label assigned beforehand wins over the one on this object.
    if (Label == nullptr) {
        Label = GetComponent<engine::Label>();
    }
}

const std::string& UiLabel::Text() const {
    return Label != nullptr ? Label->text() : kEmpty;
}

void UiLabel::Text(std::string value) {
    if (Label != nullptr) {
        Label->text(std::move(value));
    }
}

engine::Color UiLabel::Color() const {
    return Label != nullptr ? Label->color() : engine::Color::White();
}

void UiLabel::Color(const engine::Color& value) {
    if (Label != nullptr) {
        Label->color(value);
    }
}

void UiLabel::LocalizeTextKey(std::string key) {
    // The key is kept even if it cannot be translated yet; the next enable or localization event
    // tries it again.
    _localizeTextKey = std::move(key);
    Localize();
}

void UiLabel::Localize() {
    AppContext& app = _contexts.app();
    // Each of these cases leaves the current text as it is, rather than blanking it.
    if (!IsLocalizable || !app.hasLocalization() || app.localization().value == nullptr || !Source()) {
        return;
    }
    if (std::optional<std::string> text = Source()(*app.localization().value, _localizeTextKey)) {
        Text(std::move(*text));
    }
}

void UiLabel::UpdateState() {
    const IThemeConfig* theme = ThemeToApply();
    if (theme == nullptr || Label == nullptr) {
        return;
    }
    const UiLabelStyleContent& record = ThemeStyles::GetStyleContent(*theme, Style);
    Label->font(record.Font);
    Label->color(record.Color);
    Label->fontSizeMax(record.MaxSize);
}

void UiLabel::OnAnyLocalization(AppEntity*, Localization*) {
    // The argument is not needed, as Localize reads the current texts from the app context.
    Localize();
}

void UiLabel::OnEnable() {
    _listener = _contexts.app().CreateEntity();
    _listener->AddAnyLocalizationListener(this);
    UpdateState();
    Localize();
}

void UiLabel::OnDisable() {
    DropListener();
}

void UiLabel::OnDestroy() {
    DropListener();
}

// Safe to repeat, as happens when OnDestroy follows OnDisable: the pointer is null by then.
void UiLabel::DropListener() {
    if (_listener != nullptr && _listener->isEnabled()) {
        _listener->Destroy();
    }
    _listener = nullptr;
}
