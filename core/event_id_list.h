#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace quavface {

/// Event ids as an application wrote them. Every number counts as an entry, but only a plain decimal one
/// matches.
class EventIdList {
public:
    /// What is no 32-bit number, or is there already, is skipped.
    void add(std::wstring_view text);
    bool contains(std::int32_t eventId) const;
    std::int32_t size() const { return static_cast<std::int32_t>(entries_.size()); }
    void clear() { entries_.clear(); }

private:
    std::set<std::wstring> entries_;
};

}  // namespace quavface
