#pragma once

#include <utility>
#include <vector>

#include "services/random/RandomService.hpp"

// Random picks and shuffles of lists. They draw from RandomService::App, so their results follow that
// service's seed. Kept beside the service so that the entity model stays free of services.
class ListExtensions {
public:
    ListExtensions() = delete;

    // A uniformly drawn element, list[App.Int(0, count)]; the list must not be empty (an empty one
    // logs and gives the default value).
    template <class T>
    static T Random(const std::vector<T>& list) {
        return RandomService::App->Element(list);
    }

    // In place, from the end: each step swaps the last unshuffled element with one drawn among those
    // not yet placed.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::size_t n = list.size();
        while (n > 1) {
            const auto k = static_cast<std::size_t>(RandomService::App->Int(static_cast<int>(n)));
            T value = std::move(list[k]);
            n = n - 1;
            list[k] = std::move(list[n]);
            list[n] = std::move(value);
        }
    }
};
