/*
 * Serves a fixed list of elements through a COM enumeration interface. The position next_ is
 * shared by all calls and never exceeds the number of items, which Skip relies on when it
 * subtracts.
 */
#pragma once

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "com/hand_out.h"
#include "com/server.h"
#include "platform/win32/com_object.h"

namespace quavface::com {

/// One of COM's `IEnum` interfaces over a snapshot. `Item::element()` gives an element with its own
/// reference.
template <class Interface, class Item>
class Enumerator final : public win32::ComObject<Interface> {
    using Element = decltype(std::declval<Item>().element());

public:
    explicit Enumerator(std::vector<Item> items, std::size_t next = 0)
        : items_(std::move(items)), next_(next) {}

    STDMETHODIMP Next(ULONG wanted, Element* elements, ULONG* fetched) override {
        // COM lets fetched be null only when a single element is wanted.
        if (!elements || (!fetched && wanted != 1)) return E_POINTER;
        ULONG count = 0;
        while (count < wanted && next_ < items_.size()) elements[count++] = items_[next_++].element();
        if (fetched) *fetched = count;
        // With five items and next_ at 3, a request for 4 delivers 2, sets fetched to 2 and
        // returns S_FALSE.
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG wanted) override {
        const auto count = std::min<std::size_t>(wanted, items_.size() - next_);
        next_ += count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        next_ = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** copy) override {
        // The copy gets its own items and starts at the current position, so the two then advance
        // independently.
        return handOut(copy, [&] { return win32::makeCom<Enumerator>(items_, next_); });
    }

private:
    server::Lock lock_;
    std::vector<Item> items_;
    std::size_t next_;
};

}  // namespace quavface::com
