#include "platform/win32/dde_thread.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/error.h"

namespace quavface::win32 {
namespace {

/// How soon a crashed server is noticed.
constexpr DWORD kWatchIntervalMs = 500;
/// Outlasts the pause between two attempts at a link.
constexpr DWORD kLingerMs = 3000;

/// As DDE compares names.
bool sameName(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

/// Keeps the conversations and their hot links as the mailbox wants them.
class Client {
public:
    explicit Client(DdeMailbox& mailbox) : mailbox_(mailbox) {}

    void run() {
        do {
            dispatchMessages();
            failBrokenLinks();
            answerQuestion();
            updateLinks();
            std::erase_if(conversations_, [this](const auto& entry) { return !hasLink(entry.second); });
        } while (waitForWork());
    }

private:
    struct Link {
        DdeConversation* conversation;
        std::wstring item;
    };

    static void dispatchMessages() {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    }

    /// False when the thread is to end.
    bool waitForWork() {
        const bool closed = mailbox_.with([](auto& mail) { return mail.closed; });
        const DWORD timeout = !links_.empty() ? kWatchIntervalMs : closed ? 0 : kLingerMs;
        const HANDLE changed = mailbox_.changed();
        const DWORD woken =
            MsgWaitForMultipleObjectsEx(1, &changed, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken != WAIT_TIMEOUT || !links_.empty()) return true;
        return mailbox_.with([](auto& mail) {
            mail.threadRunning = !mail.links.empty() || mail.question;
            return mail.threadRunning;
        });
    }

    void answerQuestion() {
        const auto item = mailbox_.with([](auto& mail) { return mail.question; });
        if (!item) return;
        DdeBytes answer = conversationFor(*item).request(item->name);
        mailbox_.with([&](auto& mail) {
            mail.answer = std::move(answer);
            mail.question.reset();
        });
        SetEvent(mailbox_.answered());
    }

    void updateLinks() {
        const auto wanted = mailbox_.with([](auto& mail) { return mail.links; });
        for (const auto& [id, item] : wanted) {
            if (!links_.contains(id)) open(id, item);
        }
        for (const auto& [id, link] : std::map(links_)) {
            if (!wanted.contains(id)) close(id, link);
        }
    }

    void open(DdeLinkId id, const DdeItem& item) {
        DdeConversation& conversation = conversationFor(item);
        const DdeFault fault =
            hasLink(conversation, item.name) ? DdeFault::None : conversation.startAdvise(item.name);
        if (fault != DdeFault::None) return report(id, {.fault = fault});

        links_.emplace(id, Link{&conversation, item.name});
        // A server sends changes only; the current value has to be asked for.
        const DdeBytes current = conversation.request(item.name);
        if (current.fault == DdeFault::None) report(id, current);
    }

    void close(DdeLinkId id, const Link& link) {
        links_.erase(id);
        // The last link ends with its conversation.
        DdeConversation& conversation = *link.conversation;
        if (hasLink(conversation) && !hasLink(conversation, link.item)) conversation.stopAdvise(link.item);
    }

    void failBrokenLinks() {
        for (const auto& conversation : conversations_ | std::views::values) {
            const DdeFault fault = conversation.fault();
            if (fault == DdeFault::None) continue;
            for (const auto& [id, link] : links_ | std::views::reverse) {
                if (link.conversation == &conversation) report(id, {.fault = fault});
            }
            std::erase_if(links_,
                          [&](const auto& link) { return link.second.conversation == &conversation; });
        }
        // Ending a conversation may take long, so the links have heard first.
        std::erase_if(conversations_, [this](const auto& entry) { return !hasLink(entry.second); });
    }

    DdeConversation& conversationFor(const DdeItem& item) {
        const Topic topic{item.service, item.topic};
        const auto receiver = [this, topic](const std::wstring& name, const DdeBytes& value) {
            for (const auto& [id, link] : links_) {
                if (link.conversation == &conversations_.at(topic) && sameName(link.item, name)) {
                    report(id, value);
                }
            }
        };
        return conversations_.try_emplace(topic, instance_, item.service, item.topic, receiver).first->second;
    }

    bool hasLink(const DdeConversation& conversation, const std::optional<std::wstring>& item = {}) const {
        return std::ranges::any_of(links_ | std::views::values, [&](const Link& link) {
            return link.conversation == &conversation && (!item || sameName(link.item, *item));
        });
    }

    void report(DdeLinkId id, const DdeBytes& value) {
        mailbox_.with([&](auto& mail) {
            if (!mail.links.contains(id)) return;
            if (value.fault != DdeFault::None) mail.links.erase(id);
            if (mail.reports.empty()) PostMessageW(mail.recipient, DdeMailbox::kReportMessage, 0, 0);
            mail.reports.push_back({id, value});
        });
    }

    using Topic = std::pair<std::wstring, std::wstring>;

    DdeMailbox& mailbox_;
    DdeInstance instance_;
    std::map<DdeLinkId, Link> links_;
    std::map<Topic, DdeConversation> conversations_;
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
