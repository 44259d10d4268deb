#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/modul.h"
#include "forms/frame.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/text_box.h"
#include "forms/user_control.h"

namespace quavface {

/// The mask that shows a message or input box, and offers its answers on the lowest V keys. One serves one
/// box.
class usrMsgBox final : public forms::UserControl, public Modul {
public:
    static constexpr const wchar_t* kProgId = L"quavface.usrMsgBox";
    static constexpr forms::Twips DesignWidth = 4710;
    static constexpr forms::Twips DesignHeight = 2685;

    usrMsgBox();

    std::wstring TypeName() const override { return L"usrMsgBox"; }

    void init(const std::shared_ptr<Face>& f, const Variant& MaskTag) override;
    void Free() override { m_Face.reset(); }
    void EventCatch(const std::shared_ptr<Event>& e) override;

    int MsgBoxModal(const std::wstring& prompt, std::int32_t buttons, const std::wstring& title);
    std::wstring InputBoxModal(const std::wstring& prompt, const std::wstring& title);
    void MsgBoxNonModal(const std::wstring& prompt, std::int32_t buttons, const std::wstring& title,
                        const Variant& boxId);
    void InputBoxNonModal(const std::wstring& prompt, const std::wstring& title, const Variant& boxId);

private:
    /// Where a control stands, and how large its text is, at the design size.
    struct Design {
        std::shared_ptr<forms::Control> control;
        forms::Rect bounds;
        double fontSize;  ///< 0: the font is not scaled
    };

    void createControls() override;
    void UserControl_Resize() override;

    void showMessage(const std::wstring& prompt, std::int32_t buttons, const std::wstring& title);
    void showInput(const std::wstring& prompt, const std::wstring& title);
    void SetMsgBoxKeys();
    void SetMsgBoxIcon();
    void SetMsgText();
    /// The id of the answer event; 0 when the wait ended without one.
    std::int32_t waitForAnswer();
    std::wstring typedText(std::int32_t answerId) const;
    forms::Rect scaled(const forms::Rect& design) const;

    std::shared_ptr<Face> m_Face;
    std::int32_t Buttons = 0;
    bool NonModalPending = false;
    bool IsInputBox = false;
    Variant BoxId;

    std::vector<Design> designs_;
    bool LayoutPending = true;
    bool FirstScalingPending = true;

    std::shared_ptr<forms::Frame> fraMsgBox;
    std::shared_ptr<forms::Image> Image1;
    /// Critical, question, exclamation, information: one of them shows, in the place of the first.
    std::array<std::shared_ptr<forms::Image>, 4> icons_;
    std::shared_ptr<forms::Label> lblUniTitel;
    std::shared_ptr<forms::Label> lblUniMsgText;
    std::shared_ptr<forms::TextBox> txtInputbox;
    /// Holds the keyboard out of sight on the operator panels.
    std::shared_ptr<forms::TextBox> txtFocus;
};

}  // namespace quavface
