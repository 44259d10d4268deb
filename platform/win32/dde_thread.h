#pragma once

#include <memory>

#include "platform/win32/dde_mailbox.h"

namespace quavface::win32 {

/// Has the DDE thread look into the mailbox, and starts it if need be. Nobody ever waits for that thread to
/// end: it does so by itself when nothing is wanted, and keeps the library loaded until then.
void wakeDdeThread(const std::shared_ptr<DdeMailbox>& mailbox);

}  // namespace quavface::win32
