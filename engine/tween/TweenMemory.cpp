#include "engine/tween/TweenMemory.hpp"

#include <array>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROLLWAY_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ROLLWAY_ADDRESS_SANITIZER 1
#endif

#if defined(ROLLWAY_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#define ROLLWAY_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define ROLLWAY_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define ROLLWAY_POISON(block, size) ((void)(block), (void)(size))
#define ROLLWAY_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargest = 1024;

// One free list per size class, linked through the free blocks themselves, so that keeping a block
// costs nothing. A block waiting here stays poisoned under the address sanitizer, all but its link, which
// the leak checker must see to know the rest of the list is kept: a tween used after its end is still
// caught.
struct FreeBlock {
    FreeBlock* next;
};
std::array<FreeBlock*, kLargest / kGranule> gFree{};

std::size_t ClassOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* TweenMemory::Allocate(std::size_t size) {
    if (size == 0 || size > kLargest) {
        return ::operator new(size == 0 ? 1 : size);
    }
    FreeBlock*& head = gFree[ClassOf(size)];
    if (head == nullptr) {
        // The whole class's size, so that any size of the class may take the block later.
        return ::operator new((ClassOf(size) + 1) * kGranule);
    }
    FreeBlock* block = head;
    head = block->next;
    ROLLWAY_UNPOISON(block, (ClassOf(size) + 1) * kGranule);
    return block;
}

void TweenMemory::Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    if (size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = gFree[ClassOf(size)];
    auto* free = static_cast<FreeBlock*>(block);
    free->next = head;
    head = free;
    ROLLWAY_POISON(static_cast<char*>(block) + sizeof(FreeBlock),
                   (ClassOf(size) + 1) * kGranule - sizeof(FreeBlock));
}

}  // namespace engine
