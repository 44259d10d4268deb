// memory_soak: resident memory after 100,000 events, 5,000 masks and 5,000 boxes, against that after a tenth.

#include <windows.h>

#include <psapi.h>

#include <stdexcept>

#include "bench/windows/plain_window.h"
#include "bench/windows/rows.h"
#include "common/ids.h"
#include "common/ui.h"

namespace bench {
namespace {

double residentKiB() {
    PROCESS_MEMORY_COUNTERS memory{};
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return static_cast<double>(memory.WorkingSetSize) / 1024;
}

/// One of the sample's ActiveX controls, painted before it goes.
void showMask(const sample::Ui& ui) {
    if (!ui.addMask(sample::kOverviewMask, true, {1L, true, true})) {
        throw std::runtime_error("the sample's masks are not registered");
    }
    dispatchPending();
    ui.removeTopMask();
}

/// The four kinds take turns.
void showBox(const sample::Ui& ui, int turn) {
    using namespace sample;
    const bool input = turn % 2 == 0;
    if (turn % 4 < 2) {
        // The answer is in the queue already. The wait lets the box be painted before it takes it.
        ui.send(eOk);
        input ? void(ui.askForText(kToolText, kToolNamePrompt))
              : void(ui.ask(kExit, kExitQuestion, kQuestion));
    } else {
        input ? ui.beginInput(kToolText, kToolNamePrompt) : ui.beginMessage(kExit, kExitQuestion, kQuestion);
        dispatchPending();
        ui.endBox();
    }
}

}  // namespace

Figures memorySoak(OpenFace& open) {
    const sample::Ui ui(open.face.Get());
    const auto work = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            open.runBursts(1);
            for (int i = 0; i < 5; ++i) {
                showMask(ui);
                showBox(ui, round + i);
            }
        }
        return residentKiB();
    };
    const double afterATenth = work(100);
    return {work(900), afterATenth};
}

}  // namespace bench
