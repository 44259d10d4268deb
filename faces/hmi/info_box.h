#pragma once

#include <memory>
#include <string>

#include "forms/controls.h"
#include "forms/label.h"
#include "platform/variant.h"

namespace quavface {

/// A sign at the right end of the dialog row: a short text on a colour, or a picture in its place.
class InfoBox {
public:
    /// Adds its two controls, hidden.
    void create(forms::Controls& controls);

    void write(const std::wstring& Text, const std::wstring& ImgPath, const Variant& Color) const;
    forms::Rect Bounds() const { return lblInfo->Bounds(); }
    void Move(const forms::Rect& bounds) const;
    void ZOrder() const;
    /// Once anything has been written, it stands at the right end of the dialog row: left of ETC while ETC is
    /// enabled, else in the room of ETC, which is `etcWidth` wide. The row gives up that room.
    void placeBeside(forms::Label& dialogRow, bool etcEnabled, forms::Twips etcWidth) const;

private:
    std::shared_ptr<forms::Label> lblInfo;
    std::shared_ptr<forms::Image> ImgInfo;
};

}  // namespace quavface
