#pragma once

// A configuration some of whose values can be replaced by the fetched remote configuration.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // Applies the remote values that are active now.
    virtual void ActivateFetched() = 0;
};
