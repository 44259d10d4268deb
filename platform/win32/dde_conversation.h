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

/// Makes the calling thread a DDEML client.
class DdeInstance {
public:
    DdeInstance();
    DdeInstance(const DdeInstance&) = delete;
    DdeInstance& operator=(const DdeInstance&) = delete;
    ~DdeInstance();

    DWORD id() const { return id_; }

private:
    DWORD id_ = 0;
};

/// A conversation with one topic of a server. Every call waits for that server, and the constructor, without
/// any limit, for every top-level window on the desktop: this is not for the user-interface thread.
class DdeConversation {
public:
    using Receiver = std::function<void(const std::wstring& item, const DdeBytes&)>;

    /// `receiver` gets the values of the hot links, from the thread's messages and during any call.
    DdeConversation(const DdeInstance& instance, const std::wstring& service, const std::wstring& topic,
                    Receiver receiver);
    DdeConversation(const DdeConversation&) = delete;
    DdeConversation& operator=(const DdeConversation&) = delete;
    ~DdeConversation();

    /// Why the conversation is of no more use, if so.
    DdeFault fault() const;

    DdeBytes request(const std::wstring& item);
    DdeFault startAdvise(const std::wstring& item);
    void stopAdvise(const std::wstring& item);

private:
    friend DdeInstance;
    static HDDEDATA CALLBACK onTransaction(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item,
                                           HDDEDATA data, ULONG_PTR, ULONG_PTR) noexcept;

    /// Null when it failed.
    HDDEDATA transact(UINT type, const std::wstring& item);
    DdeFault failure() const;

    DWORD instance_;
    Receiver receiver_;
    HCONV handle_ = nullptr;
    HWND server_ = nullptr;
    DdeFault fault_ = DdeFault::NoServer;
};

}  // namespace quavface::win32
