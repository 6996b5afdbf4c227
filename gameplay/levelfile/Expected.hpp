#pragma once

#include <optional>
#include <string>
#include <utility>

// A value or the message that says why there is none. Readers and converters return it instead of
// throwing, so that broken input ends as a log line and a missing asset.
template <class T>
class Expected {
public:
    static Expected Success(T value) {
        Expected result;
        result._value = std::move(value);
        return result;
    }
    static Expected Failure(std::string error) {
        Expected result;
        result._error = std::move(error);
        return result;
    }

    bool has_value() const { return _value.has_value(); }
    explicit operator bool() const { return has_value(); }
    const T& value() const& { return *_value; }
    T& value() & { return *_value; }
    T&& value() && { return std::move(*_value); }
    const T* operator->() const { return &*_value; }
    // Empty when there is a value.
    const std::string& error() const { return _error; }

private:
    Expected() = default;

    std::optional<T> _value;
    std::string _error;
};
