#include "faces/hmi/info_box.h"

#include <cmath>

#include "core/face_settings.h"
#include "core/support/dialog_row.h"
#include "core/support/process_state.h"

namespace quavface {

void InfoBox::create(forms::Controls& controls) {
    lblInfo = controls.add<forms::Label>(L"lblInfo", nullptr, TextLayout::Centred);
    lblInfo->SetVisible(false);
    lblInfo->SetFont({kDefaultFont, 8.25, true});
    ImgInfo = controls.add<forms::Image>(L"ImgInfo", nullptr);
    ImgInfo->SetVisible(false);
}

void InfoBox::write(const std::wstring& Text, const std::wstring& ImgPath, const Variant& Color) const {
    FaceTools::Glob_InfoBox(Text, ImgPath, Color, *lblInfo, *ImgInfo);
}

void InfoBox::Move(const forms::Rect& bounds) const {
    lblInfo->Move(bounds);
    ImgInfo->Move(bounds);
}

void InfoBox::ZOrder() const {
    lblInfo->ZOrder();
    ImgInfo->ZOrder();
}

void InfoBox::placeBeside(forms::Label& dialogRow, bool etcEnabled, forms::Twips etcWidth) const {
    // In whole twips: the row is taken as it stands, and where it changes, it changes to them.
    const forms::Twips left = std::rint(dialogRow.Left());
    const forms::Twips width = std::rint(etcEnabled ? dialogRow.Width() : dialogRow.Width() - etcWidth);
    if (!process().InfoBoxShown) {
        if (!etcEnabled) dialogRow.Move({left, dialogRow.Top(), width + etcWidth, dialogRow.Height()});
        return;
    }
    auto bounds = Bounds();
    if (etcEnabled) {
        // Left of ETC, at the right end of the row.
        bounds.left = left + width - bounds.width;
        dialogRow.SetWidth(width - bounds.width);
    } else {
        // In the room of ETC.
        bounds.left = left + width;
        dialogRow.Move({left, dialogRow.Top(), width, dialogRow.Height()});
    }
    Move(bounds);
}

}  // namespace quavface
