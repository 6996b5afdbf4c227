#pragma once

// Something that is told when it goes into a pool and when it comes out.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnPush() = 0;
    virtual void OnPull() = 0;
};
