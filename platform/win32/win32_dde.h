#pragma once

#include <memory>

#include "platform/dde.h"

namespace quavface::win32 {

class DdeMailbox;

/// DDE on DDEML. Connecting asks every window on the desktop and waits for good on one that hangs, so the
/// conversations are held by a thread of their own, and what they bring is posted to the caller's thread.
class Win32Dde final : public Dde {
public:
    Win32Dde();

    Subscription advise(const DdeItem& item, Listener listener) override;
    DdeValue request(const DdeItem& item, std::int32_t timeoutMs) override;

private:
    class Listeners;

    std::shared_ptr<DdeMailbox> mailbox_;
    std::weak_ptr<Listeners> listeners_;  ///< kept by the links
    std::uint64_t lastLink_ = 0;
};

}  // namespace quavface::win32
