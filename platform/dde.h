#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/signal.h"

namespace quavface {

/// An item of another program's DDE server.
struct DdeItem {
    std::wstring service;
    std::wstring topic;
    std::wstring name;
};

/// Why an item has no value. The numbers are DDEML's own, as they appear in the log.
enum class DdeFault {
    None = 0,
    TimedOut = 0x4002,
    LowMemory = 0x4007,  ///< the value, the link or the read found no memory
    TooLong = 0x4008,
    Refused = 0x4009,
    NoServer = 0x400a,
    ServerDied = 0x400e,
};

struct DdeValue {
    std::wstring text;
    DdeFault fault = DdeFault::None;
};

/// The client side of DDE. However a server behaves, only `request` ever waits for it.
class Dde {
public:
    using Listener = std::function<void(const DdeValue&)>;

    virtual ~Dde() = default;

    /// Opens a hot link. `listener` gets the item's current value and then each new one, always from the
    /// message loop, and may drop the link. A fault is the last thing it gets.
    [[nodiscard]] virtual Subscription advise(const DdeItem& item, Listener listener) = 0;

    /// Reads an item, waiting `timeoutMs` at most. No timer, input or listener runs meanwhile.
    virtual DdeValue request(const DdeItem& item, std::int32_t timeoutMs) = 0;
};

}  // namespace quavface
