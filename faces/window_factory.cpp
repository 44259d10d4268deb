#include "faces/window_factory.h"

#include "faces/pc/pc_window.h"
#include "platform/error.h"

namespace quavface {

std::shared_ptr<MainForm> createFaceWindow(FaceStyle style) {
    switch (style) {
    case FaceStyle::WINDOWS_PC: return std::make_shared<PcWindow>(kPCFace);
    case FaceStyle::PC_TRANSP: return std::make_shared<PcWindow>(kPCTransponder);
    default: throw Error(Fault::CannotCreateObject);
    }
}

}  // namespace quavface
