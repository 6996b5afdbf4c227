#pragma once

// The content view on a screen's or popup's object: told when the view becomes interactive (at rest
// on top) and when it stops being so.
class IModalDelegate {
public:
    virtual ~IModalDelegate() = default;
    virtual void AddListeners() = 0;
    virtual void RemoveListeners() = 0;
};
