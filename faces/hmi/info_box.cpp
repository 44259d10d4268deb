#include "faces/hmi/info_box.h"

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

void InfoBox::takeRoomFrom(forms::Label& dialogRow, forms::Twips room) const {
    if (!process().InfoBoxShown) return;
    dialogRow.SetWidth(dialogRow.Width() - room);
    auto bounds = Bounds();
    bounds.left = dialogRow.Left() + dialogRow.Width();
    Move(bounds);
}

}  // namespace quavface
