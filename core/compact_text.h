#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quavface {

/// A text that lives inside its owner when it is short, and on the heap only when it is not.
///
/// An event's context is nearly always a short name, and the event's own block is recycled: kept inline, the
/// context costs a burst of events no allocation.
template <std::size_t InlineCapacity>
class CompactText {
public:
    explicit CompactText(std::wstring_view text) : size_(text.size()) {
        if (size_ <= InlineCapacity) {
            text.copy(inline_.data(), size_);
        } else {
            long_ = text;
        }
    }
    CompactText(const CompactText&) = delete;
    CompactText& operator=(const CompactText&) = delete;

    std::wstring_view view() const {
        return size_ <= InlineCapacity ? std::wstring_view(inline_.data(), size_) : std::wstring_view(long_);
    }

private:
    std::size_t size_;
    std::array<wchar_t, InlineCapacity> inline_;  ///< only the first `size_` are set
    std::wstring long_;
};

}  // namespace quavface
