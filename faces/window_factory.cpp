#include "faces/window_factory.h"

#include "platform/error.h"

namespace quavface {

std::shared_ptr<MainForm> createFaceWindow(FaceStyle style) {
    switch (style) {
    default: throw Error(Fault::CannotCreateObject);
    }
}

}  // namespace quavface
