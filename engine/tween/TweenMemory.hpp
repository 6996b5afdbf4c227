#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Recycled memory for tweens and their handle tokens. Games make short tweens all the time (a marble's
// deceleration at every hit, a punch at every tap); after the first few of each size the memory of
// finished ones is reused, so that making a tween in a steady frame allocates nothing. Main thread only,
// like the tweens themselves. Blocks larger than the recycled sizes go to the global allocator.
class TweenMemory {
public:
    TweenMemory() = delete;

    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;

    // For std::allocate_shared: the control block of a handle token comes from the same free lists.
    template <class T>
    struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <class U>
        Allocator(const Allocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)
        T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
        void deallocate(T* block, std::size_t n) noexcept { Release(block, n * sizeof(T)); }
        template <class U>
        bool operator==(const Allocator<U>&) const noexcept {
            return true;
        }
    };
};

}  // namespace engine
