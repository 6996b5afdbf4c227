/*
 * Registers the migration and the three answer systems, in the order in which they depend on each
 * other.
 */
#include "services/consent/GdprFeature.hpp"

#include "services/consent/GdprAdvertisingUserDataSystem.hpp"
#include "services/consent/GdprAgeUserDataSystem.hpp"
#include "services/consent/GdprAnalyticsUserDataSystem.hpp"
#include "services/consent/GdprMigration0390System.hpp"

GdprFeature::GdprFeature(Contexts& contexts) {
    // Stays first: it writes the preference keys that the systems below load from.
    Emplace<GdprMigration0390System>();
    Emplace<GdprAdvertisingUserDataSystem>(contexts);
    Emplace<GdprAnalyticsUserDataSystem>(contexts);
    Emplace<GdprAgeUserDataSystem>(contexts);
}
