#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/support/layout_state.h"
#include "core/support/support_state.h"
#include "platform/signal.h"

namespace quavface {

class Face;
class ResourceAccess;

/// All that the library keeps once per process.
struct ProcessState {
    LogState log;
    XmlDomState xmlDom;
    std::wstring hostRoot;  ///< empty until the host has been found

    std::wstring AppDirectory;
    std::wstring DataDirectory;
    std::wstring AppWindowTitle;  ///< names the log's default file and folder

    std::wstring OS_ID;
    std::wstring OS_Name;

    std::wstring g_Language;                ///< the host's two-letter language code
    std::wstring g_sActiveApplikationName;  ///< the application's name on the host's soft key

    bool DialogPermanent = false;  ///< the dialog row keeps its text
    bool SoftKeysChanged = false;  ///< the toolbar row has yet to follow
    bool InfoBoxShown = false;

    bool FirstLayoutPending = false;      ///< the next layout pass only records the design
    bool FontBaseRefreshPending = false;  ///< until the end of the first pass that scales
    StatusRowLayout g_StatusRowLayout;
    FormResizeState formResize;

    std::int32_t ScreenWidthPx = 0;
    std::int32_t ScreenHeightPx = 0;
    Subscription displayHook;

    std::shared_ptr<Face> g_FaceRef;  ///< the first Face
    std::shared_ptr<ResourceAccess> g_ResourceAccess;
    std::int32_t g_ResourceFirstId = 0;  ///< the box keys' texts follow this id

    int waitingBoxes = 0;
    int lastEventInstance = 0;
    int liveDevices = 0;
    int liveEvents = 0;
    int liveFaces = 0;

    /// A modal box waits; no mask may be removed meanwhile.
    bool ModalActive() const { return waitingBoxes > 0; }
};

namespace detail {
extern ProcessState& processState;
}

inline ProcessState& process() {
    return detail::processState;
}

/// Lets go of the first Face and forgets everything: before the library is unloaded, and between tests.
void resetProcess();

}  // namespace quavface
