#include "platform/win32/dde_thread.h"

#include <map>
#include <utility>

#include "platform/error.h"
#include "platform/win32/completes.h"

namespace quavface::win32 {
namespace {

/// How soon a crashed server is noticed.
constexpr DWORD kWatchIntervalMs = 500;

/// Holds a conversation for each link that the mailbox wants. All of them end in this thread's one message
/// queue, so the values of different items keep the order in which the server sent them.
///
/// Memory may run out at any allocation here. What fails for it is the link's, or the read's: the link fails
/// as when the host is away, and its owner makes it anew; what could not even be begun is tried at the next
/// pass.
class Client {
public:
    explicit Client(DdeMailbox& mailbox) : mailbox_(mailbox) {}

    void run() {
        do {
            dispatchMessages();
            failBrokenLinks();
            answerQuestion();
            updateLinks();
        } while (waitForWork());
    }

private:
    static void dispatchMessages() {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    }

    /// False when the thread is to end. It does not stay for the next attempt at a missing server: under Wine
    /// each failed attempt leaves a window behind, which goes only with its thread. Whatever is wanted
    /// meanwhile sets the event, so the wait holds up nothing; it only keeps a pass that memory failed from
    /// the next.
    bool waitForWork() {
        if (links_.empty()) {
            const bool wanted = mailbox_.with([](auto& mail) {
                mail.threadRunning = !mail.links.empty() || mail.question;
                return mail.threadRunning;
            });
            if (!wanted) return false;
        }
        const HANDLE changed = mailbox_.changed();
        MsgWaitForMultipleObjectsEx(1, &changed, kWatchIntervalMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        return true;
    }

    /// A question that memory cannot hold, or its answer, is answered with that fault.
    void answerQuestion() {
        if (!mailbox_.with([](auto& mail) { return mail.question.has_value(); })) return;
        DdeBytes answer{.fault = DdeFault::LowMemory};
        completes([&] {
            // Only this thread takes the question away.
            const DdeItem item = *mailbox_.with([](auto& mail) { return mail.question; });
            answer = DdeConversation(item).request();
        });
        mailbox_.with([&](auto& mail) {
            mail.answer = std::move(answer);
            mail.question.reset();
        });
        SetEvent(mailbox_.answered());
    }

    void updateLinks() {
        std::map<DdeLinkId, DdeItem> wanted;
        if (!completes([&] { wanted = mailbox_.with([](auto& mail) { return mail.links; }); })) return;
        std::erase_if(links_, [&](const auto& link) { return !wanted.contains(link.first); });
        for (const auto& [id, item] : wanted) {
            if (!links_.contains(id)) open(id, item);
        }
    }

    void open(DdeLinkId id, const DdeItem& item) {
        DdeConversation* conversation = nullptr;
        if (!completes([&] { conversation = &links_.try_emplace(id, item).first->second; })) return;
        const bool opened = completes([&] {
            const DdeFault fault =
                conversation->startAdvise([this, id](const DdeBytes& value) { report(id, value); });
            // At once, so that the reports keep the order of what happened; the conversation goes at the
            // next pass.
            if (fault != DdeFault::None) return report(id, {.fault = fault});
            // A server sends changes only; the current value has to be asked for.
            const DdeBytes current = conversation->request();
            if (current.fault == DdeFault::None) report(id, current);
        });
        if (!opened) conversation->fail(DdeFault::LowMemory);
    }

    /// Reports each link whose conversation is of no more use, and lets it go. A report that memory cannot
    /// hold is made at the next pass.
    void failBrokenLinks() {
        std::erase_if(links_, [&](const auto& link) {
            const DdeFault fault = link.second.fault();
            return fault != DdeFault::None && completes([&] { report(link.first, {.fault = fault}); });
        });
    }

    /// A link is no longer wanted after a fault. Where memory runs out, nothing has changed.
    void report(DdeLinkId id, const DdeBytes& value) {
        mailbox_.with([&](auto& mail) {
            if (!mail.links.contains(id)) return;
            mail.reports.push_back({id, value});
            if (mail.reports.size() == 1) PostMessageW(mail.recipient, DdeMailbox::kReportMessage, 0, 0);
            if (value.fault != DdeFault::None) mail.links.erase(id);
        });
    }

    DdeMailbox& mailbox_;
    std::map<DdeLinkId, DdeConversation> links_;
};

struct ThreadStart {
    std::shared_ptr<DdeMailbox> mailbox;
    Handle<HMODULE, FreeLibrary> library;
};

HMODULE serve(std::unique_ptr<ThreadStart> start) {
    Client(*start->mailbox).run();
    return start->library.release();
}

DWORD WINAPI threadMain(void* start) {
    // Every object is gone by then: the call does not return, and may unload this very code.
    const HMODULE library = serve(std::unique_ptr<ThreadStart>(static_cast<ThreadStart*>(start)));
    FreeLibraryAndExitThread(library, 0);
}

void startThread(const std::shared_ptr<DdeMailbox>& mailbox) {
    HMODULE library = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&threadMain),
                       &library);
    auto start = std::make_unique<ThreadStart>(mailbox, Handle<HMODULE, FreeLibrary>(library));
    const Handle<HANDLE, CloseHandle> thread(CreateThread(nullptr, 0, threadMain, start.get(), 0, nullptr));
    if (!thread) throw Error(Fault::OutOfMemory);
    static_cast<void>(start.release());
}

}  // namespace

void wakeDdeThread(const std::shared_ptr<DdeMailbox>& mailbox) {
    mailbox->with([&](auto& mail) {
        if (!mail.threadRunning) startThread(mailbox);
        mail.threadRunning = true;
    });
    SetEvent(mailbox->changed());
}

}  // namespace quavface::win32
