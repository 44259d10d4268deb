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
    /// Once anything has been written: takes that much from the right end of the dialog row, and stands
    /// there.
    void takeRoomFrom(forms::Label& dialogRow, forms::Twips room) const;

private:
    std::shared_ptr<forms::Label> lblInfo;
    std::shared_ptr<forms::Image> ImgInfo;
};

}  // namespace quavface
