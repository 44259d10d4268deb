/*
 * Turns a face style into a new window, of which the caller gets shared ownership. Several styles
 * may lead to one class: two share `HMIFace`, and two make a `PcWindow` that differs only in its
 * traits.
 */
#include "faces/window_factory.h"

#include "faces/hmi/hmi_face.h"
#include "faces/hmi/hmi_pure_face.h"
#include "faces/hmi/hmi_transponder.h"
#include "faces/panel/btv40_face.h"
#include "faces/panel/mtx_face.h"
#include "faces/pc/pc_window.h"
#include "platform/error.h"

namespace quavface {

std::shared_ptr<MainForm> createFaceWindow(FaceStyle style) {
    switch (style) {
    case FaceStyle::OEM_FRAME:
    case FaceStyle::ZUL_Offline: return std::make_shared<HMIFace>();
    case FaceStyle::HMI_PURE: return std::make_shared<HMI_PureFace>();
    case FaceStyle::HMI_TRANSP: return std::make_shared<HMITransponder>();
    case FaceStyle::WINDOWS_PC: return std::make_shared<PcWindow>(kPCFace);
    case FaceStyle::PC_TRANSP: return std::make_shared<PcWindow>(kPCTransponder);
    case FaceStyle::BoschRexrothBTV40: return std::make_shared<BTV40Face>();
    case FaceStyle::MTX: return std::make_shared<MTXFace>();
    }
    // Reached by a value without a case above, such as a number cast to `FaceStyle`, so the caller
    // never gets an empty pointer.
    throw Error(Fault::CannotCreateObject);
}

}  // namespace quavface
