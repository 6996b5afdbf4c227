/*
 * Drives the step that splits one stored consent value into three separate answers, checking both
 * the preference store and the Info lines it logs. The first three tests arrange the store, run
 * Initialize on the system alone and read the keys back. The last one puts the step in front of
 * the three systems that load the answers and checks what reaches the app context.
 */
#include "services/consent/GdprMigration0390System.hpp"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ecs/Systems.hpp"
#include "engine/log/CapturingAppender.hpp"
#include "engine/log/Logger.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/consent/GdprAdvertisingUserDataSystem.hpp"
#include "services/consent/GdprAgeUserDataSystem.hpp"
#include "services/consent/GdprAnalyticsUserDataSystem.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"

namespace {

constexpr const char* kLegacy = "Corvel.Gdpr.Consent";
constexpr const char* kKeys[] = {"Corvel.Gdpr.Consent.Advertising", "Corvel.Gdpr.Consent.Analytics",
                                 "Corvel.Gdpr.Consent.Age"};

class GdprMigration0390SystemTest : public ::testing::Test {
protected:
    void SetUp() override { _log.AddAppender(_capture); }
    void TearDown() override { _log.RemoveAppender(_capture); }

    bool Logged(const std::string& message) const {
        return _capture->Contains(engine::LogLevel::Info, message);
    }

    // Members are built in this order, so the store is installed and the logger exists before
    // _system is constructed.
    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
    engine::Logger& _log = engine::Logger::Get("GdprMigration0390System");
    std::shared_ptr<engine::CapturingAppender> _capture = std::make_shared<engine::CapturingAppender>();
    GdprMigration0390System _system;
};

TEST_F(GdprMigration0390SystemTest, WithoutTheLegacyKeyNothingChanges) {
    _system.Initialize();

    EXPECT_TRUE(Logged("Gdpr migration 0.39.0: not necessary"));
    for (const char* key : kKeys) {
        EXPECT_FALSE(_store.HasKey(key)) << key;
    }
}

TEST_F(GdprMigration0390SystemTest, LegacyConsentBecomesOptInOfAllThreeAnswers) {
    // The numbers differ in meaning between old and new keys: a legacy 2 is consent and becomes 1,
    // which is OptIn, while a 2 under a new key is OptOut. Copying the number over would reverse
    // the answer.
    _store.SetInt(kLegacy, 2);

    _system.Initialize();

    EXPECT_FALSE(_store.HasKey(kLegacy));
    for (const char* key : kKeys) {
        // The fallback of -1 is no stored status, so a missing key fails here too.
        EXPECT_EQ(_store.GetInt(key, -1), 1) << key;
        EXPECT_TRUE(Logged(std::string("Gdpr migration 0.39.0: opt in consent for ") + key)) << key;
    }
}

TEST_F(GdprMigration0390SystemTest, OtherLegacyValuesLeaveTheAnswersAndAreDeleted) {
    _store.SetInt(kLegacy, 1);
    // Only one answer is preset, so the test sees both that an existing 2 survives and that an
    // absent key is not created.
    _store.SetInt(kKeys[0], 2);

    _system.Initialize();

    EXPECT_FALSE(_store.HasKey(kLegacy));
    EXPECT_EQ(_store.GetInt(kKeys[0]), 2);
    EXPECT_FALSE(_store.HasKey(kKeys[1]));
    for (const char* key : kKeys) {
        EXPECT_TRUE(Logged(std::string("Gdpr migration 0.39.0 - not necessary: ") + key)) << key;
    }
}

TEST_F(GdprMigration0390SystemTest, MigratedConsentIsWhatTheAnswersLoad) {
    _store.SetInt(kLegacy, 2);
    Contexts contexts;
    contexts.app().isUserAffectedByGdpr(true);
    engine::Systems consent;
    // The migration is added ahead of the loaders. A loader that ran first would find no answer
    // and take the opt-out default of an affected player.
    consent.Emplace<GdprMigration0390System>();
    consent.Emplace<GdprAdvertisingUserDataSystem>(contexts);
    consent.Emplace<GdprAnalyticsUserDataSystem>(contexts);
    consent.Emplace<GdprAgeUserDataSystem>(contexts);

    consent.Initialize();

    EXPECT_EQ(contexts.app().gdprAdvertising().Value, GdprStatus::OptIn);
    EXPECT_EQ(contexts.app().gdprAnalytics().Value, GdprStatus::OptIn);
    EXPECT_EQ(contexts.app().gdprAge().Value, GdprStatus::OptIn);
}

}  // namespace
