#include "platform/win32/win32_dde.h"

#include <windows.h>

#include <map>
#include <optional>
#include <utility>

#include "platform/error.h"
#include "platform/locale.h"
#include "platform/platform.h"
#include "platform/win32/com_error.h"
#include "platform/win32/dde_mailbox.h"
#include "platform/win32/dde_thread.h"
#include "platform/win32/handle.h"

namespace quavface::win32 {
namespace {

DdeValue decode(const DdeBytes& value) {
    return {platform().locale->decode(value.text, kAnsiCodePage), value.fault};
}

/// Waits for an event until the deadline. Messages that other threads send are answered meanwhile, as in any
/// `SendMessage`: the DDE thread's call for servers goes to this thread's windows too.
bool waitUntil(HANDLE event, ULONGLONG deadline) {
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    MsgWaitForMultipleObjects(1, &event, FALSE, static_cast<DWORD>(deadline - now), QS_SENDMESSAGE);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    return true;
}

}  // namespace

/// The listeners of the hot links, and the window through which the reports reach them.
class Win32Dde::Listeners : public std::enable_shared_from_this<Listeners> {
public:
    explicit Listeners(std::shared_ptr<DdeMailbox> mailbox)
        : mailbox_(std::move(mailbox)),
          window_(CreateWindowExW(0, L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                  nullptr)) {
        if (!window_) throw Error(Fault::OutOfMemory);
        SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetWindowLongPtrW(window_.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&windowProcedure));
        mailbox_->with([this](auto& mail) {
            mail.recipient = window_.get();
            mail.reports.clear();
        });
    }

    void add(DdeLinkId id, const DdeItem& item, Listener listener) {
        listeners_.emplace(id, std::move(listener));
        mailbox_->with([&](auto& mail) { mail.links.emplace(id, item); });
    }

    void remove(DdeLinkId id) {
        listeners_.erase(id);
        mailbox_->with([&](auto& mail) { mail.links.erase(id); });
        SetEvent(mailbox_->changed());
    }

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != DdeMailbox::kReportMessage) {
            // The class frees, at the window's end, what it allocated at its creation.
            const auto stock = reinterpret_cast<WNDPROC>(GetClassLongPtrW(window, GCLP_WNDPROC));
            return CallWindowProcW(stock, window, message, wParam, lParam);
        }
        auto* const self = reinterpret_cast<Listeners*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        boundary([&] { self->shared_from_this()->deliverOne(); });
        return 0;
    }

    /// One report to a message keeps the order also when a listener runs a loop of its own.
    void deliverOne() {
        const auto report = mailbox_->with([](auto& mail) -> std::optional<DdeMailbox::Report> {
            if (mail.reports.empty()) return {};
            auto oldest = std::move(mail.reports.front());
            mail.reports.pop_front();
            if (!mail.reports.empty()) PostMessageW(mail.recipient, DdeMailbox::kReportMessage, 0, 0);
            return oldest;
        });
        if (!report || !listeners_.contains(report->link)) return;
        // A copy, since the listener may drop its link.
        const Listener listener = listeners_.at(report->link);
        listener(decode(report->value));
    }

    std::shared_ptr<DdeMailbox> mailbox_;
    std::map<DdeLinkId, Listener> listeners_;
    Handle<HWND, DestroyWindow> window_;
};

Win32Dde::Win32Dde() : mailbox_(std::make_shared<DdeMailbox>()) {}

Subscription Win32Dde::advise(const DdeItem& item, Listener listener) {
    auto listeners = listeners_.lock();
    if (!listeners) listeners_ = listeners = std::make_shared<Listeners>(mailbox_);

    const DdeLinkId id = ++lastLink_;
    listeners->add(id, item, std::move(listener));
    Subscription link(listeners.get(),
                      [listeners, id](void*) mutable { std::exchange(listeners, {})->remove(id); });
    wakeDdeThread(mailbox_);
    return link;
}

DdeValue Win32Dde::request(const DdeItem& item, std::int32_t timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    // A server that still owes an earlier answer is not waited for again.
    const bool asked = mailbox_->with([&](auto& mail) {
        if (mail.question) return false;
        mail.question = item;
        return true;
    });
    wakeDdeThread(mailbox_);

    while (asked && waitUntil(mailbox_->answered(), deadline)) {
        const auto answer = mailbox_->with(
            [](auto& mail) { return mail.question ? std::nullopt : std::optional(mail.answer); });
        if (answer) return decode(*answer);
    }
    return {.fault = DdeFault::TimedOut};
}

}  // namespace quavface::win32
