/*
 * Creates the COM object that presents a native box to clients as `_Modul`.
 */
#include "com/adapters.h"
#include "com/modul_members.h"

namespace quavface::com {

win32::ComPtr<IUnknown> adapt(std::shared_ptr<Modul> box) {
    return create<ModulMembers<Adapter<Modul, ::usrMsgBox, _Modul>>>(std::move(box));
}

}  // namespace quavface::com
