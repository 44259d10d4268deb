// Each mask stands in a frame of its own, which has the mask's number.

#include "core/usr_msg_box.h"
#include "core/window/face_window.h"
#include "forms/hosted_control.h"

namespace quavface {
namespace {

std::shared_ptr<forms::Control> createMask(forms::Controls& controls, const std::wstring& progId, int n,
                                           forms::Frame& frame) {
    // The library's own control needs no round trip through the registry.
    if (equalsIgnoringCase(progId, usrMsgBox::kProgId))
        return controls.add<usrMsgBox>(join(L"Mask", n), &frame);
    return controls.add<forms::HostedControl>(join(L"Mask", n), &frame, progId);
}

}  // namespace

ModulPtr FaceWindow::MaskAddOnTop(const std::wstring& Control_MaskName, int MaskNumber, bool FullSize) {
    const auto self = share(this);
    trace(L".MainForm_MaskAddOnTop(Control_MaskName :", Control_MaskName, L" , MaskNumber :", MaskNumber,
          L" , FullSize :", FullSize, L" ) ");
    const auto adding = trap(traits_.maskAddError, L".MainForm_MaskAddOnTop() ", traits_.maskAddWording);
    return adding.valueOr(ModulPtr(), [&] {
        // Held here: the control's own code runs during each of these steps, and may remove it.
        const auto frame = share(&fraMaskWindow.Load(MaskNumber));
        const auto mask = createMask(Controls(), Control_MaskName, MaskNumber, *frame);
        if (FullSize) {
            mask->Move({0, 0, frame->Width(), frame->Height()});
        } else {
            placeMask(*frame, *mask);
        }
        frame->ZOrder();
        mask->ZOrder();
        frame->SetVisible(true);
        activateMask(mask, MaskNumber);

        auto modul = std::dynamic_pointer_cast<Modul>(mask->OwnObject());
        if (!modul) throw Error(Fault::TypeMismatch);
        return modul;
    });
}

void FaceWindow::placeMask(forms::Frame& frame, forms::Control& mask) {
    frame.Move(centredInMaskArea(mask.Width(), mask.Height()));
}

forms::Rect FaceWindow::centredInMaskArea(forms::Twips width, forms::Twips height) const {
    const forms::Rect area = fraMaskWindow(0).Bounds();
    return {area.left + (area.width - width) / 2, area.top + (area.height - height) / 2, width, height};
}

void FaceWindow::activateMask(const std::shared_ptr<forms::Control>& mask, int n) {
    mask->SetVisible(true);
    mask->SetFocus();
    if (n > 1 && fraMaskWindow.contains(n - 1)) fraMaskWindow(n - 1).SetEnabled(false);
}

bool FaceWindow::MaskRemoveFromTop() {
    const auto self = share(this);
    const auto removing = trap(7, L".MainForm_MaskRemoveFromTop() ");
    trace(removing.procedure);
    const int n = face()->MaskCount();
    // The frame of a control that could not be made goes too, or its number could never be used again.
    const bool removed = removing.step([&] { removeMaskControl(n); });
    if (n > 0 && fraMaskWindow.contains(n)) fraMaskWindow.Unload(n);
    if (n > 1 && fraMaskWindow.contains(n - 1)) fraMaskWindow(n - 1).SetEnabled(true);
    return removed;
}

}  // namespace quavface
