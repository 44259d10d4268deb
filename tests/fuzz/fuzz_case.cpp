#include "tests/fuzz/fuzz_case.h"

#include <cstdint>
#include <cstdlib>

#include "core/support/process_state.h"
#include "faces/window_factory.h"

namespace quavface {

FuzzCase::FuzzCase() : face(Face::create(createFaceWindow)) {
    machine.system.setLibraryFolder(folder);
    // Every line is written, so that what the files say is also formatted, converted and written to the log;
    // the small size makes the log roll over too.
    put(L"SystemLog.xml",
        R"(<Log fileName="Fuzz" fileSize="100000"><ModuleId idFrom="-32768" idTo="32767"/></Log>)");
}

FuzzCase::~FuzzCase() {
    face.reset();
    resetProcess();
    if (machine.loop.stalled() || !machine.desktop.windows().empty()) std::abort();
}

void FuzzCase::run(FaceStyle style, const std::function<void()>& body) {
    bool done = false;
    machine.loop.post(
        [&] {
            body();
            face->FaceClose();
            done = true;
        },
        2001);
    face->FaceOpen(style, L"Fuzz");
    if (!done) machine.loop.runFor(2001);
}

}  // namespace quavface

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quavface::FuzzCase test;
    quavface::fuzz(test, std::string(data, data + size));
    return 0;
}
