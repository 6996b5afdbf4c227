#pragma once

// A cache of loaded assets of one element type.
class IAssetCache {
public:
    virtual ~IAssetCache() = default;
};
