#include "core/boxes.h"

#include <algorithm>
#include <utility>

#include "core/face.h"
#include "core/face_trap.h"
#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "core/usr_msg_box.h"

namespace quavface {
namespace {

/// `buttons` and `boxId` are null where the call's line does not have them.
void logCall(const wchar_t* member, const BoxTexts& texts, const std::int32_t* buttons,
             const std::wstring* boxId) {
    if (!LogInfoIsEnabled(kFaceModule)) return;
    auto line = join(L"Face.", member, L"( Prompt:", texts.Prompt);
    if (buttons) line += join(L",  Buttons:", *buttons);
    line += join(L",  Title:", texts.Title, L",  Helpfile:", texts.Helpfile, L",  Contex:", texts.Contex);
    if (boxId) line += join(L",  BoxId:", *boxId);
    LogInfo(kFaceModule, line, L") ");
}

}  // namespace

template <class Show>
std::optional<Boxes::OpenBox> Boxes::open(const ErrorTrap& trap, Show show) {
    std::optional<OpenBox> box = OpenBox{face_.KeySave()};
    face_.KeyClearAll();
    box->position = face_.masks().push(usrMsgBox::kProgId, false, {});
    const bool shown = trap.step([&] {
        const auto control = std::dynamic_pointer_cast<usrMsgBox>(require(box->position).item);
        show(require(control));
    });
    if (!shown) close(std::exchange(box, std::nullopt));
    return box;
}

void Boxes::close(const std::optional<OpenBox>& box) {
    if (!box) return;
    face_.masks().removeThrough(box->position);
    face_.KeyClearAll();
    face_.KeyRestore(box->savedKeys);
}

int Boxes::MsgBoxModal(const BoxTexts& texts, std::int32_t buttons) {
    const auto keepFace = share(&face_);
    logCall(L"MsgBoxModal", texts, &buttons, nullptr);
    int answer = 0;
    close(open(faceTrap(7, L".MsgBoxModal() "),
               [&](usrMsgBox& box) { answer = box.MsgBoxModal(texts.Prompt, buttons, texts.Title); }));
    return answer;
}

std::wstring Boxes::InputBoxModal(const BoxTexts& texts) {
    const auto keepFace = share(&face_);
    logCall(L"InputBoxModal", texts, nullptr, nullptr);
    std::wstring answer;
    close(open(faceTrap(7, L".InputBoxModal() "),
               [&](usrMsgBox& box) { answer = box.InputBoxModal(texts.Prompt, texts.Title); }));
    return answer;
}

void Boxes::MsgBoxNonModal(const BoxTexts& texts, std::int32_t buttons, const Variant& boxId) {
    const auto keepFace = share(&face_);
    logCall(L"MsgBoxNonModal", texts, &buttons, nullptr);
    keepOpen(open(faceTrap(12, L".MsgBoxNonModal() "),
                  [&](usrMsgBox& box) { box.MsgBoxNonModal(texts.Prompt, buttons, texts.Title, boxId); }));
}

void Boxes::InputBoxNonModal(const BoxTexts& texts, const Variant& boxId) {
    const auto keepFace = share(&face_);
    constexpr auto trap = faceTrap(12, L".InputBoxNonModal() ");
    // The line names the id, so an id without a text form ends the call before anything has changed.
    std::wstring idText;
    if (!trap.step([&] { idText = boxId.text(); })) return keepOpen(std::nullopt);
    logCall(L"InputBoxNonModal", texts, nullptr, &idText);
    keepOpen(open(trap, [&](usrMsgBox& box) { box.InputBoxNonModal(texts.Prompt, texts.Title, boxId); }));
}

void Boxes::MsgBoxEnd() {
    LogInfo(kFaceModule, L"Face.MsgBoxEnd() ");
    endNonModal();
}

void Boxes::InputBoxEnd() {
    LogInfo(kFaceModule, L"Face.InputBoxEnd() ");
    endNonModal();
}

void Boxes::keepOpen(std::optional<OpenBox> box) {
    forgetRemovedBoxes();
    // Kept also when the box could not be shown, for its end call: the top mask and the keys then are the
    // application's own.
    nonModal_.push_back(std::move(box));
}

void Boxes::endNonModal() {
    const auto keepFace = share(&face_);
    forgetRemovedBoxes();
    const OpenBox* box = nullptr;
    if (!nonModal_.empty()) {
        box = nonModal_.back() ? &*nonModal_.back() : shownBoxOnTop();
        // The call is taken for the box that could not be shown: it has nothing to give back.
        if (!box) return nonModal_.pop_back();
    }
    const auto keys = box ? std::optional(box->savedKeys) : NonModalKeys;
    face_.MaskRemoveFromTop();
    // The removal was refused, and the keys are the only way to answer the box that waits.
    if (process().ModalActive()) return;
    face_.KeyClearAll();
    if (keys) face_.KeyRestore(*keys);
}

// A box that was never shown never answers, so a client that ends each box on its answer ends only the one
// shown before it. While that one is still the top mask, an end call is therefore taken for it, as it would
// be without the other; the failed boxes above it keep their entries for the end calls that a client makes
// for every box it opened.
const Boxes::OpenBox* Boxes::shownBoxOnTop() const {
    const auto shown =
        std::find_if(nonModal_.rbegin(), nonModal_.rend(), [](const auto& box) { return box.has_value(); });
    const Receivers& masks = face_.masks().Masks();
    if (shown == nonModal_.rend() || masks.size() == 0 || masks[masks.size() - 1] != (*shown)->position)
        return nullptr;
    return &**shown;
}

// A shown box has ended once its mask has gone, by its end call or otherwise; the failed boxes above it still
// wait for theirs. Of several, the keys of the lowest are given back by an end call that finds no box open.
void Boxes::forgetRemovedBoxes() {
    for (auto box = nonModal_.end(); box != nonModal_.begin();) {
        --box;
        if (!*box || !(*box)->position->left) continue;
        auto keys = std::move((*box)->savedKeys);
        box = nonModal_.erase(box);
        std::exchange(NonModalKeys, std::move(keys));
    }
}

void Boxes::forgetBoxes() {
    std::exchange(nonModal_, {});
    std::exchange(NonModalKeys, std::nullopt);
}

}  // namespace quavface
