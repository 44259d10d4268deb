// idle_cpu, box_wait_cpu and memory_open: a face with nothing to do.

#include "bench/windows/plain_window.h"
#include "bench/windows/rows.h"

namespace bench {

void waitWithOpenFace() {
    // In the face's own message loop, as in any application.
    runFace([](OpenFace&) { announceReady(); });
}

void waitInModalBox() {
    runFace([](OpenFace& open) {
        open.onEvent = [&] {
            announceReady();
            short answer = 0;
            check(open.face->MsgBoxModal(Bstr(L"Go on?").ref(), nullptr, nullptr, nullptr, nullptr, &answer));
        };
        open.send(1);
    });
}

}  // namespace bench
