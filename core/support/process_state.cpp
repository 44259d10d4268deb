#include "core/support/process_state.h"

namespace quavface {

// Never destroyed: when the process ends, the clients' objects that the first Face holds may be gone already.
ProcessState& detail::processState = *new ProcessState;

void resetProcess() {
    // These log as they go, so they go while the log is still configured.
    process().g_FaceRef.reset();
    process().g_ResourceAccess.reset();
    process() = {};
}

}  // namespace quavface
