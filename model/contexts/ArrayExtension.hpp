#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>

// Reading arrays that repeat: index 3 of a three-element array is its first element again.
class ArrayExtension {
public:
    ArrayExtension() = delete;

    // array[index mod length] of any random-access range (vector, std::array, span); the default
    // value for an empty one. A negative index counts from the end the same way (-1 is the last).
    template <std::ranges::random_access_range R>
    static std::ranges::range_value_t<R> GetAtIndexWrapped(const R& array, int index) {
        const auto length = static_cast<long long>(std::ranges::size(array));
        if (length == 0) {
            return std::ranges::range_value_t<R>{};
        }
        const long long wrapped = ((index % length) + length) % length;
        return *std::next(std::ranges::begin(array), static_cast<std::ptrdiff_t>(wrapped));
    }
};
