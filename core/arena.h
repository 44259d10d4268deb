#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

namespace quavface {

/// Memory that is handed out in order and taken back all at once. Taken back, it stays for the next round,
/// so that the system need not map it and fill it with zeros again.
class Arena final : public std::pmr::memory_resource {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    /// All that was handed out is free again, and is handed out anew. A block that the last round did not
    /// need goes back to the system.
    void rewind() {
        std::erase_if(blocks_, [](const Block& block) { return !block.used; });
        for (Block& block : blocks_) block.used = false;
        current_ = 0;
        used_ = 0;
    }
    /// Gives the memory back to the system.
    void release() {
        blocks_.clear();
        rewind();
    }

private:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

    struct Block {
        std::unique_ptr<std::byte[]> memory;
        std::size_t size;
        bool used = false;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        for (; current_ < blocks_.size(); ++current_, used_ = 0) {
            void* free = blocks_[current_].memory.get() + used_;
            std::size_t space = blocks_[current_].size - used_;
            if (std::align(alignment, bytes, free, space)) {
                used_ = blocks_[current_].size - space + bytes;
                blocks_[current_].used = true;
                return free;
            }
        }
        // A block for this one alone, if it is that large; the next round asks for it again at this point.
        const std::size_t size = std::max(kBlockSize, bytes + alignment);
        blocks_.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
        return do_allocate(bytes, alignment);
    }
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    std::vector<Block> blocks_;
    std::size_t current_ = 0;  ///< the block that is handed out from
    std::size_t used_ = 0;     ///< of the current block
};

}  // namespace quavface
