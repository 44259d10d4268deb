#pragma once

#include <string>

#include "platform/dde.h"
#include "platform/error.h"
#include "platform/signal.h"

namespace quavface {

/// The server and topic under which the host offers all its items.
constexpr auto kHostLinkTopic = L"pravik|machineswitch";

enum class LinkCommand {
    Notify = 2,   ///< opens a hot link
    HotLink = 5,  ///< the same
    Close = 7,    ///< ends the link and forgets its data
    Read = 11,    ///< reads the item once into `Data`, without a notification; waits a moment at most
    Stop = 23,    ///< ends the notifications
};

/// The link to one item of the host. It ends with the object, which may go from inside its own events.
///
/// A hot link reports the current value first and then each new one, from the message loop and never inside
/// the command. While the host is away it keeps trying.
class DdeLink {
public:
    DdeLink() = default;
    DdeLink(const DdeLink&) = delete;
    DdeLink& operator=(const DdeLink&) = delete;

    /// "server|topic". Like the item, it takes effect at the next command.
    void SetLinkTopic(const std::wstring& serverAndTopic);
    void SetLinkItem(std::wstring item) { item_.name = std::move(item); }
    void SetLinkCommand(LinkCommand command);

    /// The latest value. Not valid when it is empty or begins with "#".
    const std::wstring& Data() const { return value_.text; }
    /// The `DdeFault` behind a "#" of our own making, else 0.
    int LastError() const { return static_cast<int>(value_.fault); }

    /// `Data` is new. A handler adds 1 to the count.
    Signal<int&> DdeNotify;
    /// The hot link could not be opened, or was lost; `Data` is "#". Raised once until it has worked again.
    Signal<const Error&> LinkFailed;

private:
    void open(const DdeItem& item);
    void fail(const DdeItem& item, DdeFault fault);
    void store(const DdeValue& value);

    DdeItem item_;
    DdeValue value_;
    bool failed_ = false;
    Subscription activity_;  ///< the hot link, or the wait for the next attempt at it
};

}  // namespace quavface
