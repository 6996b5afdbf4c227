#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/JavaObject.hpp"

namespace engine {

// Stand-in for the engine's handle on a Java class: its static methods and fields. An unknown class
// logs a warning and answers every call with defaults.
class JavaClass {
public:
    explicit JavaClass(std::string_view className) : _class(JavaObject::FindClass(className)) {}

    bool isNull() const { return _class.isNull(); }
    std::string className() const { return _class.className(); }

    template <class T = void, class... Args>
    T CallStatic(std::string_view method, Args&&... args) const {
        return _class.CallStatic<T>(method, std::forward<Args>(args)...);
    }
    template <class T>
    T GetStatic(std::string_view field) const {
        return _class.GetStatic<T>(field);
    }

private:
    JavaObject _class;
};

}  // namespace engine
