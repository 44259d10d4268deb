// bench_client.exe ROW: a client of the registered DLL that measures one row.

#include <cstdlib>
#include <map>
#include <string_view>

#include "bench/windows/rows.h"

namespace bench {
namespace {

// The row is a template argument, not a parameter, so each instantiation is a plain `void()`
// function that fits the table below.
template <Figures (*row)(OpenFace&), FaceStyle style = WINDOWS_PC>
void onOpenFace() {
    runFace(
        [](OpenFace& open) {
            print(row(open));
            // Ends the message loop that `runFace` sits in. If the row throws, this is skipped,
            // and the handler in `runFace` closes the face instead.
            check(open.face->FaceClose());
        },
        style);
}

const std::map<std::string_view, void (*)()> kRows{
    {"event_dll", onOpenFace<eventDll>},     {"key_latency_p99", onOpenFace<keyLatency>},
    {"key_repaint", onOpenFace<keyRepaint>}, {"idle_cpu", waitWithOpenFace},
    {"box_wait_cpu", waitInModalBox},        {"language_load", [] { print(languageLoad()); }},
    {"memory_soak", onOpenFace<memorySoak>}, {"repaint_full", onOpenFace<repaintFull, OEM_FRAME>},
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    if (argc != 2 || !bench::kRows.contains(argv[1])) {
        std::fputs("usage: bench_client ROW\n", stderr);
        return EXIT_FAILURE;
    }
    OleInitialize(nullptr);
    try {
        bench::kRows.at(argv[1])();
        // `_com_error` does not derive from `std::exception`, so it needs a handler of its own.
        return EXIT_SUCCESS;
    } catch (const _com_error& error) {
        std::fprintf(stderr, "%s: a call failed with %08lX\n", argv[1], error.Error());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
    }
    return EXIT_FAILURE;
}
