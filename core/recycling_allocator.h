#pragma once

#include <array>
#include <cstddef>
#include <memory>

namespace quavface {

/// Keeps the blocks of objects that come and go in bursts, such as events, for the next ones.
///
/// Bursts of a hundred outrun the general allocator's per-size caches, and what spills over costs more than
/// the rest of an event's way. Only the user-interface thread allocates through it. Sanitized builds take
/// every block from the general allocator, so that a use after free is still caught.
template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    explicit(false) RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count == 1) {
            if (void* block = shelf().take()) return static_cast<T*>(block);
        }
        return std::allocator<T>{}.allocate(count);
    }

    void deallocate(T* block, std::size_t count) noexcept {
        if (count == 1 && shelf().keep(block)) return;
        std::allocator<T>{}.deallocate(block, count);
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }

private:
    /// Enough for the longest burst that is worth keeping memory for.
    static constexpr std::size_t kKept = 256;

#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kRecycles = false;
#elif defined(__has_feature)
    static constexpr bool kRecycles = !__has_feature(address_sanitizer);
#else
    static constexpr bool kRecycles = true;
#endif

    /// Plain data, so that no destructor runs at exit: an object may give its block back after that.
    struct Shelf {
        void* take() noexcept { return count > 0 ? blocks[--count] : nullptr; }
        bool keep(void* block) noexcept {
            if (!kRecycles || count == kKept) return false;
            blocks[count++] = block;
            return true;
        }

        std::array<void*, kKept> blocks;
        std::size_t count;
    };

    static Shelf& shelf() noexcept {
        static constinit Shelf shelf{};
        return shelf;
    }
};

}  // namespace quavface
