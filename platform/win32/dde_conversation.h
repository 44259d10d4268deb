#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/dde.h"

namespace quavface::win32 {

/// A value as it travels: ANSI text.
struct DdeBytes {
    std::string text;
    DdeFault fault = DdeFault::None;
};

/// A conversation about one item: one `request`, or `startAdvise` and then one `request`. It is not used for
/// more because some servers acknowledge a request once too often, and DDEML takes that for the next answer.
///
/// Every call waits for the server, and the constructor, without any limit, for every top-level window on the
/// desktop: this is not for the user-interface thread.
class DdeConversation {
public:
    using Receiver = std::function<void(const DdeBytes&)>;

    explicit DdeConversation(DdeItem item);
    DdeConversation(const DdeConversation&) = delete;
    DdeConversation& operator=(const DdeConversation&) = delete;
    ~DdeConversation();

    /// Why the conversation is of no more use, if so.
    DdeFault fault() const;

    DdeBytes request();
    /// `receiver` gets each new value, from the thread's messages and during the calls of any conversation. A
    /// value that it cannot take, for lack of memory, ends the conversation's use. So does a refusal.
    DdeFault startAdvise(Receiver receiver);

    /// Ends the conversation's use, for a reason of the caller's, unless it has ended already.
    void fail(DdeFault fault);

private:
    static HDDEDATA CALLBACK onTransaction(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item,
                                           HDDEDATA data, ULONG_PTR, ULONG_PTR) noexcept;

    /// Null when it failed.
    HDDEDATA transact(UINT type);
    DdeFault failure() const;

    DWORD instance_ = 0;  ///< its own, as Wine allows an instance one conversation with a topic
    DdeItem item_;
    Receiver receiver_;
    HCONV handle_ = nullptr;
    HWND server_ = nullptr;
    DdeFault fault_ = DdeFault::NoServer;
};

}  // namespace quavface::win32
