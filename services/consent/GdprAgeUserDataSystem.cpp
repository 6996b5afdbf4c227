/*
 * Binds the shared answer handling to the GdprAge component by matcher, index and preference key,
 * with a getter and a setter for its value.
 */
#include "services/consent/GdprAgeUserDataSystem.hpp"

#include "model/app/AppComponentsLookup.hpp"
#include "model/app/AppMatcher.hpp"
#include "model/contexts/Contexts.hpp"
#include "services/userdata/PreferenceKeys.hpp"

GdprAgeUserDataSystem::GdprAgeUserDataSystem(Contexts& contexts)
    : GdprStatusUserDataSystem(contexts.app(), AppMatcher::GdprAge(), AppComponentsLookup::GdprAge,
                               PreferenceKeys::GdprAge) {}

// The component must exist when this is called.
GdprStatus GdprAgeUserDataSystem::status() const {
    return _context.gdprAge().Value;
}

void GdprAgeUserDataSystem::status(GdprStatus value) {
    _context.SetGdprAge(value);
}
