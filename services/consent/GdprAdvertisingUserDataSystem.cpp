/*
 * Binds the shared consent handling to the GdprAdvertising component: the constructor passes its
 * matcher, index and preference key, and the status overloads read and write its value.
 */
#include "services/consent/GdprAdvertisingUserDataSystem.hpp"

#include "model/app/AppComponentsLookup.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/PreferenceKeys.hpp"

GdprAdvertisingUserDataSystem::GdprAdvertisingUserDataSystem(Contexts& contexts)
    : GdprStatusUserDataSystem(contexts.app(), AppMatcher::GdprAdvertising(),
                               AppComponentsLookup::GdprAdvertising, PreferenceKeys::GdprAdvertising) {}

// Reads without a presence check, so the component must exist.
GdprStatus GdprAdvertisingUserDataSystem::status() const {
    return _context.gdprAdvertising().Value;
}

void GdprAdvertisingUserDataSystem::status(GdprStatus value) {
    _context.SetGdprAdvertising(value);
}
