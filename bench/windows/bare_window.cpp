// The reference of idle_cpu, box_wait_cpu and memory_open: a window with a 10 ms timer, until it is killed.

#include "bench/windows/plain_window.h"

int main() {
    SetTimer(bench::createPlainWindow(WS_VISIBLE), 1, 10, nullptr);
    bench::dispatchPending();
    bench::announceReady();
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
}
