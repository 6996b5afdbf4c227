#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

// The owners retaining one entity. The first few sit in a small array searched in full (a bounded
// search, as cheap as it gets for the many entities that only their context and a group or two
// retain); beyond that they move to an open-addressed table (linear probing, deletion by shifting back
// the entries that follow), so that retaining and releasing cost the same however many groups and
// systems hold the entity. The table is at most half full; it grows, and only then allocates, when an
// entity gains more owners than it ever had.
class OwnerSet {
public:
    int count() const { return _count; }

    bool Contains(const void* owner) const {
        if (_capacity == 0) {
            for (int i = 0; i < _count; ++i) {
                if (_few[static_cast<std::size_t>(i)] == owner) {
                    return true;
                }
            }
            return false;
        }
        for (std::size_t i = Home(owner);; i = Next(i)) {
            if (_slots[i] == owner) {
                return true;
            }
            if (_slots[i] == nullptr) {
                return false;
            }
        }
    }

    // False when the owner was already in the set.
    bool Insert(const void* owner) {
        if (_capacity == 0) {
            if (Contains(owner)) {
                return false;
            }
            if (_count < kFew) {
                _few[static_cast<std::size_t>(_count++)] = owner;
                return true;
            }
        }
        if (static_cast<std::size_t>(_count + 1) * 2 > _capacity) {
            Grow();
        }
        std::size_t i = Home(owner);
        for (; _slots[i] != nullptr; i = Next(i)) {
            if (_slots[i] == owner) {
                return false;
            }
        }
        _slots[i] = owner;
        ++_count;
        return true;
    }

    // False when the owner was not in the set.
    bool Erase(const void* owner) {
        if (_capacity == 0) {
            for (int i = 0; i < _count; ++i) {
                if (_few[static_cast<std::size_t>(i)] == owner) {
                    _few[static_cast<std::size_t>(i)] = _few[static_cast<std::size_t>(--_count)];
                    return true;
                }
            }
            return false;
        }
        std::size_t hole = Home(owner);
        for (; _slots[hole] != owner; hole = Next(hole)) {
            if (_slots[hole] == nullptr) {
                return false;
            }
        }
        // Every entry after the hole whose home lies at or before the hole moves into it, so that no
        // probe sequence is cut short.
        for (std::size_t i = Next(hole); _slots[i] != nullptr; i = Next(i)) {
            const std::size_t home = Home(_slots[i]);
            if (((i - home) & _mask) >= ((i - hole) & _mask)) {
                _slots[hole] = _slots[i];
                hole = i;
            }
        }
        _slots[hole] = nullptr;
        --_count;
        return true;
    }

private:
    static constexpr int kFew = 4;
    static constexpr std::size_t kInitialCapacity = 16;

    std::size_t Home(const void* owner) const {
        auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(owner));
        bits ^= bits >> 29;
        bits *= 0xbf58476d1ce4e5b9ULL;
        bits ^= bits >> 32;
        return static_cast<std::size_t>(bits) & _mask;
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & _mask; }

    void Grow() {
        const std::size_t capacity = _capacity == 0 ? kInitialCapacity : _capacity * 2;
        std::unique_ptr<const void*[]> old = std::move(_slots);
        const std::size_t oldCapacity = _capacity;
        const int oldCount = _count;
        _slots = std::make_unique<const void*[]>(capacity);
        _capacity = capacity;
        _mask = capacity - 1;
        _count = 0;
        if (oldCapacity == 0) {
            for (int i = 0; i < oldCount; ++i) {
                Insert(_few[static_cast<std::size_t>(i)]);
            }
        }
        for (std::size_t i = 0; i < oldCapacity; ++i) {
            if (old[i] != nullptr) {
                Insert(old[i]);
            }
        }
    }

    std::array<const void*, kFew> _few{};
    std::unique_ptr<const void*[]> _slots;
    std::size_t _capacity = 0;
    std::size_t _mask = 0;
    int _count = 0;
};

}  // namespace engine
