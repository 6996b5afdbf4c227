#pragma once

#include "services/installed/ServiceSet.hpp"

class Contexts;

// The one door to the process-wide services: the application installs them all before anything runs
// and clears them at tear-down, and tests install their fakes and null objects the same way. While a
// set is installed every accessor holds a service, so no caller asks whether there is one.
class InstalledServices {
public:
    InstalledServices() = delete;

    // Replaces every installed service with the set's, filling what it leaves empty with the null
    // objects: a locale service, random services on a fixed seed, time that stands still, a tracking
    // service without trackers and an ad service over a back end that never has an ad. The null ad and
    // tracking services work on the given contexts, which must outlive them.
    static void Install(Contexts& contexts, ServiceSet services);

    // Leaves every accessor empty, the ad and tracking services first: they hold entities of the
    // contexts, which the caller may be about to replace.
    static void Clear();

    // The seed of the null random services.
    static constexpr int NullSeed = 0;
};
