#pragma once

#include "bench/measure.h"
#include "bench/windows/open_face.h"

namespace bench {

/// Nanoseconds for one event.
Figures eventDll(OpenFace& open);
/// Milliseconds.
Figures keyLatency(OpenFace& open);
/// Microseconds for all 16 keys.
Figures keyRepaint(OpenFace& open);
/// Milliseconds for the file.
Figures languageLoad();
/// Resident KiB.
Figures memorySoak(OpenFace& open);
/// Microseconds, in a face of the style OEM_FRAME.
Figures repaintFull(OpenFace& open);

// These two only wait, for bench.sh to watch the process and then kill it.
void waitWithOpenFace();
void waitInModalBox();

}  // namespace bench
