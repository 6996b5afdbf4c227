#pragma once

// Lets code treat Game and App entities alike where it only marks them for destruction.
class IDestroyedEntity {
public:
    virtual ~IDestroyedEntity() = default;
    virtual bool isDestroyed() const = 0;
    virtual void isDestroyed(bool value) = 0;
};
