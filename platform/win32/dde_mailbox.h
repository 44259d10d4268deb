#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "platform/dde.h"
#include "platform/scope_exit.h"
#include "platform/win32/dde_conversation.h"
#include "platform/win32/handle.h"

namespace quavface::win32 {

using DdeLinkId = std::uint64_t;

/// All that the user-interface thread and the DDE thread share. It says what is wanted, not what to do, so
/// nothing piles up in it while the DDE thread waits for a server.
class DdeMailbox {
public:
    /// Posted to the recipient: take one report.
    static constexpr UINT kReportMessage = WM_APP;

    struct Report {
        DdeLinkId link;
        DdeBytes value;
    };

    struct Contents {
        std::map<DdeLinkId, DdeItem> links;
        std::deque<Report> reports;
        HWND recipient = nullptr;

        std::optional<DdeItem> question;  ///< stays until it is answered
        DdeBytes answer;

        bool threadRunning = false;
    };

    /// Runs `access` on the contents, under the lock. It must not wait for anything.
    template <class Access>
    auto with(Access access) {
        WaitForSingleObject(lock_.get(), INFINITE);
        const ScopeExit unlock([this] { ReleaseMutex(lock_.get()); });
        return access(contents_);
    }

    /// Set when something else is wanted.
    HANDLE changed() const { return changed_.get(); }
    /// Set when the question has been answered.
    HANDLE answered() const { return answered_.get(); }

private:
    using KernelObject = Handle<HANDLE, CloseHandle>;

    Contents contents_;
    /// A kernel mutex, as it comes free when the end of the process kills the thread that holds it.
    KernelObject lock_{CreateMutexW(nullptr, FALSE, nullptr)};
    KernelObject changed_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    KernelObject answered_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
};

}  // namespace quavface::win32
