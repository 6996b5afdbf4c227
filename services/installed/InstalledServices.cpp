/*
 * Swaps the whole set of process-wide services in one go. Install empties the accessors, completes
 * the given set with null objects and then moves each member into its static accessor, which owns
 * it from then on. Clear empties them again and is also registered with ProcessState.
 */
#include "services/installed/InstalledServices.hpp"

#include <utility>
#include <vector>

#include "engine/process/ProcessState.hpp"
#include "services/ads/NullAdProvider.hpp"
#include "services/time/FixedTimeProvider.hpp"

namespace {

[[maybe_unused]] const bool kRegistered = engine::ProcessState::Global().Register(
    engine::ProcessState::Stage::Services, "InstalledServices", [] { InstalledServices::Clear(); });

// Made in the application's order, so that a null object never needs one that is not there yet.
void FillNullObjects(Contexts& contexts, ServiceSet& services) {
    if (!services.locale) {
        services.locale = std::make_unique<LocaleService>();
    }
    // Pointers to the members let the loop fill the set itself; each gap gets its own object, all
    // on the same seed.
    for (std::unique_ptr<RandomService>* random :
         {&services.appRandom, &services.viewRandom, &services.gameRandom}) {
        if (!*random) {
            *random = std::make_unique<RandomService>(InstalledServices::NullSeed);
        }
    }
    if (!services.time) {
        services.time = std::make_unique<TimeService>(std::make_unique<FixedTimeProvider>());
    }
    if (!services.tracking) {
        services.tracking =
            std::make_unique<TrackingService>(contexts, std::vector<std::unique_ptr<ITracker>>{});
    }
    if (!services.haptics) {
        services.haptics = TapticFeedbackService::WithoutDevice();
    }
    if (!services.ads) {
        services.ads = std::make_unique<AdService>(contexts, std::make_unique<NullAdProvider>());
    }
}

}  // namespace

void InstalledServices::Install(Contexts& contexts, ServiceSet services) {
    // The services being replaced go first, in the order Clear takes them.
    Clear();
    FillNullObjects(contexts, services);
    // No member is null from here on, so no accessor is left empty once the moves are done.
    LocaleService::Instance = std::move(services.locale);
    RandomService::App = std::move(services.appRandom);
    RandomService::View = std::move(services.viewRandom);
    RandomService::Game = std::move(services.gameRandom);
    TimeService::Instance = std::move(services.time);
    TrackingService::Instance = std::move(services.tracking);
    AdService::Instance = std::move(services.ads);
    TapticFeedbackService::Instance = std::move(services.haptics);
}

// Resetting an empty pointer does nothing, so Clear may run repeatedly or before the first
// Install. A service added to ServiceSet needs a line here as well as in FillNullObjects and
// Install, or the old one survives a Clear.
void InstalledServices::Clear() {
    TapticFeedbackService::Instance.reset();
    // AdService goes before TrackingService, the reverse of the order in which Install sets them.
    AdService::Instance.reset();
    TrackingService::Instance.reset();
    LocaleService::Instance.reset();
    TimeService::Instance.reset();
    RandomService::App.reset();
    RandomService::View.reset();
    RandomService::Game.reset();
}
