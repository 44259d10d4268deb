// event_dll: from EventSend to one module through the DLL, against a posted and dispatched message.

#include "bench/windows/plain_window.h"
#include "bench/windows/rows.h"

namespace bench {

Figures eventDll(OpenFace& open) {
    constexpr int kRounds = 11;
    // So many that the one wait for a master tick, before the first, hardly counts.
    constexpr int kBursts = 200;

    HWND receiver = createPlainWindow(0);
    const auto reference = [&] {
        for (int burst = 0; burst < kBursts; ++burst) {
            for (int i = 0; i < kBurst; ++i) PostMessageW(receiver, WM_APP, 0, 0);
            dispatchPending();
        }
    };
    return compare<std::nano>(
        kRounds, kBursts * kBurst, [&] { open.runBursts(kBursts); }, reference);
}

}  // namespace bench
