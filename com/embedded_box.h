#pragma once

#include <windows.h>

#include <memory>

#include "core/modul.h"

namespace quavface::com {

/// The box as a container of another maker sees it: a module all along, and a child window while it is
/// active.
class EmbeddedBox final : public Modul {
public:
    std::wstring TypeName() const override { return L"usrMsgBox"; }

    void init(const std::shared_ptr<Face>& f, const Variant& MaskTag) override;
    void Free() override;
    void EventCatch(const std::shared_ptr<Event>& e) override;

    /// `place` is in the pixels of the parent's client area.
    void show(HWND parent, const RECT& place);
    void move(const RECT& place);
    void close();
    /// Null unless it is shown.
    HWND window() const;

private:
    class BoxForm;

    std::shared_ptr<BoxForm> form_;
    std::shared_ptr<Face> face_;
};

}  // namespace quavface::com
