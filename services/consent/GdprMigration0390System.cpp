/*
 * Spreads one old stored answer over three new keys during Initialize. Without the old key it ends
 * at once; otherwise each new key is written or left alone, and the old key is removed last.
 */
#include "services/consent/GdprMigration0390System.hpp"

#include <array>
#include <string>
#include <string_view>

#include "engine/log/Logger.hpp"
#include "engine/prefs/Preferences.hpp"
#include "model/app/AppTypes.hpp"
#include "services/userdata/PreferenceKeys.hpp"

namespace {
// The old single answer used 2 for consent given.
constexpr int kLegacyOptIn = 2;
}  // namespace

GdprMigration0390System::GdprMigration0390System() : _log(engine::Logger::Get("GdprMigration0390System")) {}

void GdprMigration0390System::Initialize() {
    engine::IPreferenceStore& store = engine::Preferences::Current();
    if (!store.HasKey(PreferenceKeys::GdprLegacyConsent)) {
        _log.Info("Gdpr migration 0.39.0: not necessary");
        return;
    }
    const int legacy = store.GetInt(PreferenceKeys::GdprLegacyConsent, 0);
    constexpr std::array<std::string_view, 3> keys = {PreferenceKeys::GdprAdvertising,
                                                      PreferenceKeys::GdprAnalytics, PreferenceKeys::GdprAge};
    for (std::string_view key : keys) {
        // A stored 2 writes OptIn under all three keys, replacing what they held; a stored 1
        // writes nothing, yet the old key still goes.
        if (legacy == kLegacyOptIn) {
            store.SetInt(key, static_cast<int>(GdprStatus::OptIn));
            _log.Info("Gdpr migration 0.39.0: opt in consent for " + std::string(key));
        } else {
            _log.Info("Gdpr migration 0.39.0 - not necessary: " + std::string(key));
        }
    }
    // Deleted only after the loop, so a run cut short before this can be repeated with the same
    // result.
    store.DeleteKey(PreferenceKeys::GdprLegacyConsent);
}
