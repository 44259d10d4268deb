#pragma once

#include <memory>

#include "core/device.h"
#include "core/event.h"
#include "core/face.h"
#include "core/main_form.h"
#include "core/modul.h"
#include "core/resource_access.h"
#include "core/system_timer.h"
#include "platform/win32/com_ptr.h"

namespace quavface::com {

// New adapters. Only `identityOf` calls these, so that no object gets two. The only `Modul` of the library's
// own that is no window is the box.
win32::ComPtr<IUnknown> adapt(std::shared_ptr<Device> device);
win32::ComPtr<IUnknown> adapt(std::shared_ptr<Event> event);
win32::ComPtr<IUnknown> adapt(std::shared_ptr<Face> face);
win32::ComPtr<IUnknown> adapt(std::shared_ptr<MainForm> window);
win32::ComPtr<IUnknown> adapt(std::shared_ptr<Modul> box);
win32::ComPtr<IUnknown> adapt(std::shared_ptr<ResourceAccess> texts);
win32::ComPtr<IUnknown> adapt(std::shared_ptr<SystemTimer> timer);

/// The ActiveX control "quavface.usrMsgBox".
win32::ComPtr<IUnknown> createBoxControl();

// The classes that have no native object.
win32::ComPtr<IUnknown> createFaceRef();
win32::ComPtr<IUnknown> createModul();
win32::ComPtr<IUnknown> createSystemLogWrapper();

}  // namespace quavface::com
