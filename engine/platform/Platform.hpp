#pragma once

namespace engine {

class IPlatform;

// The device services of the running program, for the code that is built without being handed them.
// The program installs its platform at start-up and tests their fake; the installer keeps ownership.
class Platform {
public:
    // A desktop platform with default options until something is installed.
    static IPlatform& Current();
    static void Use(IPlatform* platform);
};

}  // namespace engine
