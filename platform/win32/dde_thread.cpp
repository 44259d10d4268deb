#include "platform/win32/dde_thread.h"

#include <map>
#include <utility>

#include "platform/error.h"

namespace quavface::win32 {
namespace {

/// How soon a crashed server is noticed.
constexpr DWORD kWatchIntervalMs = 500;

/// Holds a conversation for each link that the mailbox wants. All of them end in this thread's one message
/// queue, so the values of different items keep the order in which the server sent them.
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
    /// each failed attempt leaves a window behind, which goes only with its thread.
    bool waitForWork() {
        if (links_.empty()) {
            return mailbox_.with([](auto& mail) {
                mail.threadRunning = !mail.links.empty() || mail.question;
                return mail.threadRunning;
            });
        }
        const HANDLE changed = mailbox_.changed();
        MsgWaitForMultipleObjectsEx(1, &changed, kWatchIntervalMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        return true;
    }

    void answerQuestion() {
        const auto item = mailbox_.with([](auto& mail) { return mail.question; });
        if (!item) return;
        DdeConversation conversation(*item);
        DdeBytes answer = conversation.request();
        mailbox_.with([&](auto& mail) {
            mail.answer = std::move(answer);
            mail.question.reset();
        });
        SetEvent(mailbox_.answered());
    }

    void updateLinks() {
        const auto wanted = mailbox_.with([](auto& mail) { return mail.links; });
        std::erase_if(links_, [&](const auto& link) { return !wanted.contains(link.first); });
        for (const auto& [id, item] : wanted) {
            if (!links_.contains(id)) open(id, item);
        }
    }

    void open(DdeLinkId id, const DdeItem& item) {
        DdeConversation& conversation = links_.try_emplace(id, item).first->second;
        const DdeFault fault =
            conversation.startAdvise([this, id](const DdeBytes& value) { report(id, value); });
        if (fault != DdeFault::None) {
            report(id, {.fault = fault});
            links_.erase(id);
            return;
        }
        // A server sends changes only; the current value has to be asked for.
        const DdeBytes current = conversation.request();
        if (current.fault == DdeFault::None) report(id, current);
    }

    void failBrokenLinks() {
        for (const auto& [id, conversation] : links_) {
            const DdeFault fault = conversation.fault();
            if (fault != DdeFault::None) report(id, {.fault = fault});
        }
    }

    /// A link is no longer wanted after a fault.
    void report(DdeLinkId id, const DdeBytes& value) {
        mailbox_.with([&](auto& mail) {
            if (!mail.links.contains(id)) return;
            if (value.fault != DdeFault::None) mail.links.erase(id);
            if (mail.reports.empty()) PostMessageW(mail.recipient, DdeMailbox::kReportMessage, 0, 0);
            mail.reports.push_back({id, value});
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
