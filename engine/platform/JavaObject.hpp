#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/platform/JavaValue.hpp"

namespace engine {

class JavaObject;

inline JavaValue ToJavaValue(bool value) {
    return value;
}
template <std::integral I>
requires(!std::same_as<I, bool>) JavaValue ToJavaValue(I value) {
    if constexpr (sizeof(I) <= sizeof(std::int32_t)) {
        return static_cast<std::int32_t>(value);
    } else {
        return static_cast<std::int64_t>(value);
    }
}
inline JavaValue ToJavaValue(float value) {
    return value;
}
inline JavaValue ToJavaValue(double value) {
    return value;
}
inline JavaValue ToJavaValue(const char* value) {
    return std::string(value ? value : "");
}
inline JavaValue ToJavaValue(std::string_view value) {
    return std::string(value);
}
inline JavaValue ToJavaValue(const std::string& value) {
    return value;
}
JavaValue ToJavaValue(const JavaObject& value);

// Stand-in for the engine's handle on a Java object, so that game code calls the device as it would
// on a phone: `JavaObject("com.dovrin.cvlocale.Locale").CallStatic<std::string>("GetCountry")`.
// Classes come from `JavaRegistry::Global()`. An unknown class, constructor, method or field, a
// call on a null object and a result of the wrong type each log a warning and give the type's
// default (false, 0, "", a null object); nothing throws.
class JavaObject {
public:
    // The null object.
    JavaObject() = default;
    explicit JavaObject(JavaObjectRef ref) : _ref(std::move(ref)) {}
    // Constructs an object of a known class.
    template <class... Args>
    explicit JavaObject(std::string_view className, Args&&... args)
        : _ref(Construct(className, Values(std::forward<Args>(args)...))) {}

    bool isNull() const { return _ref == nullptr; }
    const JavaObjectRef& ref() const { return _ref; }
    std::string className() const;

    template <class T = void, class... Args>
    T Call(std::string_view method, Args&&... args) const {
        return As<T>(Invoke(Member::Method, method, Values(std::forward<Args>(args)...)), method);
    }
    template <class T = void, class... Args>
    T CallStatic(std::string_view method, Args&&... args) const {
        return As<T>(Invoke(Member::StaticMethod, method, Values(std::forward<Args>(args)...)), method);
    }
    template <class T>
    T GetStatic(std::string_view field) const {
        return As<T>(Invoke(Member::StaticField, field, {}), field);
    }

    // The class itself, for static access; null with a warning when it is not known.
    static JavaObject FindClass(std::string_view className);

private:
    enum class Member { Method, StaticMethod, StaticField };

    // On the caller's stack, so that a call with primitive arguments (a vibration every hit) allocates
    // nothing.
    template <class... Args>
    static std::array<JavaValue, sizeof...(Args)> Values(Args&&... args) {
        return {ToJavaValue(std::forward<Args>(args))...};
    }

    static JavaObjectRef Construct(std::string_view className, const JavaArgs& args);
    // Nothing when the member cannot be reached (already reported).
    std::optional<JavaValue> Invoke(Member member, std::string_view name, const JavaArgs& args) const;
    void ReportWrongType(std::string_view member) const;

    template <class T>
    T As(std::optional<JavaValue> result, std::string_view member) const {
        if constexpr (std::is_void_v<T>) {
            return;
        } else {
            if (!result) {
                return T{};
            }
            if constexpr (std::is_same_v<T, JavaObject>) {
                if (const auto* object = std::get_if<JavaObjectRef>(&*result)) {
                    return JavaObject(*object);
                }
                if (std::holds_alternative<std::monostate>(*result)) {
                    return JavaObject();  // Java's null
                }
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                if (const std::optional<std::int64_t> value = JavaLong(*result)) {
                    return *value;
                }
            } else if constexpr (std::is_same_v<T, double>) {
                if (const auto* f = std::get_if<float>(&*result)) {
                    return *f;
                }
                if (const auto* d = std::get_if<double>(&*result)) {
                    return *d;
                }
            } else {
                if (const auto* value = std::get_if<T>(&*result)) {
                    return *value;
                }
            }
            ReportWrongType(member);
            return T{};
        }
    }

    JavaObjectRef _ref;
};

inline JavaValue ToJavaValue(const JavaObject& value) {
    return value.ref();
}

}  // namespace engine
