#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/key_set.h"
#include "core/mask_stack.h"
#include "core/support/error_trap.h"

namespace quavface {

class usrMsgBox;

struct BoxTexts {
    std::wstring Prompt;
    std::wstring Title;
    std::wstring Helpfile;  ///< only logged
    std::wstring Contex;    ///< only logged
};

/// Message and input boxes: masks that take over the soft keys for their answers, and give them back.
/// `Face` offers these members as its own.
class Boxes {
public:
    /// 1 OK, 2 Cancel, 4 Retry, 5 Ignore, 6 Yes, 7 No; -20 when the face began to close or the thread was
    /// asked to quit meanwhile, 0 after an error.
    int MsgBoxModal(const BoxTexts& texts, std::int32_t buttons = 0);
    /// The typed text on OK, else nothing.
    std::wstring InputBoxModal(const BoxTexts& texts);

    /// The answer comes as `eMsgBoxResult`; the box stays until its end call.
    void MsgBoxNonModal(const BoxTexts& texts, std::int32_t buttons = 0, const Variant& boxId = L"0");
    void InputBoxNonModal(const BoxTexts& texts, const Variant& boxId = L"0");
    /// Removes the top mask, whatever it is, and restores the keys that the topmost non-modal box saved. A
    /// box that could not be shown takes one end call that does nothing, but not while the box shown before
    /// it is the top mask: that one is ended first.
    void MsgBoxEnd();
    void InputBoxEnd();

protected:
    explicit Boxes(Face& face) : face_(face) {}
    ~Boxes() = default;

    /// When the face closes: saved keys hold the application's tags.
    void forgetBoxes();

private:
    struct OpenBox {
        KeySet savedKeys;
        MaskStack::Position position;
    };

    /// Puts a box on the stack and has `show` fill it. When that fails, keys and masks are as before.
    template <class Show>
    std::optional<OpenBox> open(const ErrorTrap& trap, Show show);
    void close(const std::optional<OpenBox>& box);
    void keepOpen(std::optional<OpenBox> box);
    void endNonModal();
    /// The topmost shown box, while it is the top mask; else null.
    const OpenBox* shownBoxOnTop() const;
    void forgetRemovedBoxes();

    Face& face_;
    /// Bottom first; empty where a box could not be shown.
    std::vector<std::optional<OpenBox>> nonModal_;
    std::optional<KeySet> NonModalKeys;  ///< of the non-modal box that went last
};

}  // namespace quavface
