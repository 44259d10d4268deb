/*
 * Keeps the list of masks in step with the window's frames. A position is entered before the
 * window creates the control and dropped only after the window was told to remove its frame, so
 * MaskCount() is the number of the frame in both calls. Creating, initialising and freeing a mask
 * run code that may call back into this stack, so the steps check afterwards whether their
 * position has left.
 */
#include "core/mask_stack.h"

#include <utility>

#include "core/face.h"
#include "core/face_trap.h"
#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "platform/scope_exit.h"

namespace quavface {
namespace {

constexpr int kMaskTrace = 9521;
constexpr auto kAddTrap = faceTrap(2, L".FrameAddOnTop() ");
constexpr auto kRemoveTrap = faceTrap(3, L".MaskRemoveFromTop() ");

}  // namespace

ModulPtr MaskStack::MaskAddOnTop(const std::wstring& progId, bool fullSize, const Variant& maskTag) {
    const auto position = push(progId, fullSize, maskTag);
    return position ? position->item : nullptr;
}

MaskStack::Position MaskStack::push(const std::wstring& progId, bool fullSize, const Variant& maskTag) {
    const auto face = share(&face_);
    LogInfo(kFaceModule, L"Face.MaskAddOnTop( Control_MaskName:", progId, L" MaskNr. ", MaskCount() + 1,
            L") ");
    if (MaskCount() == kCapacity) return nullptr;

    // Entered first, so that the window gets the new mask's own number: 1 for the first mask.
    auto position = masks_.append(nullptr);
    kAddTrap.step([&] {
        const auto mask = require(face->window()).MaskAddOnTop(progId, MaskCount(), fullSize);
        // Both the control's creation and its init may call back, and remove it again.
        if (!mask || position->left) return;
        position->item = mask;
        noteTopMasks();
        LogInfo(kMaskTrace, L"Init: -> ", progId);
        mask->init(face, maskTag);
        // A mask that removed itself during init must not be announced, as top_ may be another
        // mask by now.
        if (!position->left) announceTop(true);
    });
    return position;
}

bool MaskStack::MaskRemoveFromTop() {
    logRemoval();
    if (MaskCount() == 0) return false;
    if (process().ModalActive()) {
        LogInfo(kMaskTrace,
                L"Modale Funktion (MsgBox) aktiv. Entladen von Masken Controls wurde verhindert!");
        LogInfo(kFaceModule, L"Modale Funktion aktiv. Entladen von Masken Controls verhindern.");
        return false;
    }
    return removeTop();
}

void MaskStack::MaskRemoveAll() {
    const auto keepFace = share(&face_);
    const auto quietly = scopedValue(RemovingAllMasks, true);
    // Counts down from the initial number instead of waiting for an empty stack: while a modal box
    // is active nothing is removed, and such a loop would not end.
    for (int count = MaskCount(); count > 0; --count) MaskRemoveFromTop();
}

void MaskStack::removeThrough(const Position& position) {
    const auto keepFace = share(&face_);
    while (masks_.contains(position)) {
        // With masks A, B, C and D and the position of B, D and C go quietly; only the removal of
        // B announces A, unless the caller has already asked for silence.
        const auto quietly = scopedValue(RemovingAllMasks, RemovingAllMasks || topPosition() != position);
        logRemoval();
        removeTop();
    }
}

void MaskStack::clear() {
    const auto keepFace = share(&face_);
    const auto quietly = scopedValue(RemovingAllMasks, true);
    if (MaskCount() > 0) removeThrough(Position(masks_[0]));
}

void MaskStack::logRemoval() const {
    LogInfo(kFaceModule, L"Face.MaskRemoveFromTop(): MaskNr. ", MaskCount());
}

bool MaskStack::removeTop() {
    const auto face = share(&face_);
    const auto position = topPosition();
    const auto mask = position->item;
    // Marked before the call, so that a removal from within Free does not free the mask a second
    // time.
    if (!std::exchange(position->left, true)) {
        LogInfo(kMaskTrace, L"Free: ");
        kRemoveTrap.step([&] { require(mask).Free(); });
    }

    // When Free has led to the removal of this very position, the nested call has also dealt with
    // the window's frame.
    if (!uncover(position)) return true;

    // The window removes the frame with number MaskCount, so the position has to be in the list
    // still.
    const bool removed =
        kRemoveTrap.valueOr(false, [&] { return require(face->window()).MaskRemoveFromTop(); });
    // The control's code has run once more, as it lost the focus and was closed.
    if (!uncover(position)) return removed;
    // The position goes even when the window reported a failure.
    masks_.remove(position);
    noteTopMasks();
    if (MaskCount() > 0 && !RemovingAllMasks) announceTop(false);
    return removed;
}

bool MaskStack::uncover(const Position& position) {
    const auto quietly = scopedValue(RemovingAllMasks, true);
    while (masks_.contains(position) && topPosition() != position) removeThrough(topPosition());
    return masks_.contains(position);
}

void MaskStack::noteTopMasks() {
    // With three positions top_ is element 2 and second_ element 1; either is null if its position
    // has no control.
    const auto count = masks_.size();
    // The former two are dropped last: a client's destructor may call back.
    const auto formerSecond = std::exchange(second_, count > 1 ? masks_[count - 2]->item : nullptr);
    const auto formerTop = std::exchange(top_, count > 0 ? masks_[count - 1]->item : nullptr);
}

void MaskStack::announceTop(bool isNew) {
    face_.EventSend(eFaceMaskOnTop, L"Face.cls", {Variant(Variant::ObjectRef(top_)), isNew});
}

}  // namespace quavface
