/*
 * Checks the rules shared by the three systems that keep a consent answer, running the same tests
 * once for each of them. A case carries the preference key and small functions that add the
 * system, read its answer from the context and replace it. Initialize brings the stored or default
 * answer into the context, and Execute writes the current one back. The affected flag has to be
 * set before Initialize, since it chooses the default.
 */
#include "services/consent/GdprStatusUserDataSystem.hpp"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ecs/Systems.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/consent/GdprAdvertisingUserDataSystem.hpp"
#include "services/consent/GdprAgeUserDataSystem.hpp"
#include "services/consent/GdprAnalyticsUserDataSystem.hpp"
#include "tests/services/userdata/CountingPreferenceStore.hpp"

namespace {

// The functions hide which system and which context component a case is about, so the test bodies
// name neither.
struct GdprSystemCase {
    std::string name;
    std::string key;
    std::function<void(engine::Systems&, Contexts&)> add;
    std::function<GdprStatus(Contexts&)> get;
    std::function<void(Contexts&, GdprStatus)> replace;
};

// Gives each system type a plain function of the same signature, which the add member can hold.
template <class TSystem>
void Add(engine::Systems& systems, Contexts& contexts) {
    systems.Emplace<TSystem>(contexts);
}

class GdprStatusUserDataSystemTest : public ::testing::TestWithParam<GdprSystemCase> {
protected:
    void SetUp() override { GetParam().add(_systems, _contexts); }
    GdprStatus status() { return GetParam().get(_contexts); }
    // The fallback of -1 marks a key that is not stored, as it is no status the tests expect.
    int stored() const { return _store.GetInt(GetParam().key, -1); }

    CountingPreferenceStore& _store = CountingPreferenceStore::Install();
    Contexts _contexts;
    engine::Systems _systems;
};

TEST_P(GdprStatusUserDataSystemTest, WithoutAnAnswerAffectedPlayersStartOptedOutAndOthersNotAffected) {
    for (bool affected : {false, true}) {
        SCOPED_TRACE(affected ? "affected" : "not affected");
        // Each pass needs a store without an answer, so it installs its own store and builds its
        // own contexts and systems instead of using the fixture's, which would carry the first
        // default into the second pass.
        CountingPreferenceStore& store = CountingPreferenceStore::Install();
        Contexts contexts;
        engine::Systems systems;
        GetParam().add(systems, contexts);
        contexts.app().isUserAffectedByGdpr(affected);
        const GdprStatus expected = affected ? GdprStatus::OptOut : GdprStatus::NotAffected;

        systems.Initialize();
        EXPECT_EQ(GetParam().get(contexts), expected);
        // The default is stored by the first Execute, although no one has changed the answer.
        systems.Execute();

        EXPECT_EQ(store.GetInt(GetParam().key, -1), static_cast<int>(expected));
    }
}

TEST_P(GdprStatusUserDataSystemTest, StoredAnswerLoadsAndEveryChangeIsStored) {
    _contexts.app().isUserAffectedByGdpr(true);
    _store.SetInt(GetParam().key, 1);
    _systems.Initialize();
    EXPECT_EQ(status(), GdprStatus::OptIn);

    GetParam().replace(_contexts, GdprStatus::OptOut);
    _systems.Execute();

    // Stored numbers are the enum values: 1 loaded as OptIn above, and OptOut is written as 2.
    EXPECT_EQ(stored(), 2);
}

TEST_P(GdprStatusUserDataSystemTest, UnknownStoredValueTakesTheDefaultInsteadOfCountingAsConsent) {
    _contexts.app().isUserAffectedByGdpr(true);
    // 7 matches no status. An affected player falls back to OptOut, and Execute then overwrites
    // the 7 with 2.
    _store.SetInt(GetParam().key, 7);

    _systems.Initialize();
    _systems.Execute();

    EXPECT_EQ(status(), GdprStatus::OptOut);
    EXPECT_EQ(stored(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GdprStatusUserDataSystemTest,
    ::testing::Values(GdprSystemCase{"Advertising", "Corvel.Gdpr.Consent.Advertising",
                                     Add<GdprAdvertisingUserDataSystem>,
                                     [](Contexts& c) { return c.app().gdprAdvertising().Value; },
                                     [](Contexts& c, GdprStatus s) { c.app().ReplaceGdprAdvertising(s); }},
                      GdprSystemCase{"Analytics", "Corvel.Gdpr.Consent.Analytics",
                                     Add<GdprAnalyticsUserDataSystem>,
                                     [](Contexts& c) { return c.app().gdprAnalytics().Value; },
                                     [](Contexts& c, GdprStatus s) { c.app().ReplaceGdprAnalytics(s); }},
                      GdprSystemCase{"Age", "Corvel.Gdpr.Consent.Age", Add<GdprAgeUserDataSystem>,
                                     [](Contexts& c) { return c.app().gdprAge().Value; },
                                     [](Contexts& c, GdprStatus s) { c.app().ReplaceGdprAge(s); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
