#pragma once

#include <string>

#include "core/module_registry.h"

namespace quavface {

/// The masks of a face, bottom first. A mask that could not be created leaves an empty position, in step with
/// the window's frame, until the application removes it.
class MaskStack {
public:
    using Position = Receivers::EntryPtr;

    static constexpr int kCapacity = 32;

    explicit MaskStack(Face& face) : face_(face) {}

    ModulPtr MaskAddOnTop(const std::wstring& progId, bool fullSize, const Variant& maskTag);
    bool MaskRemoveFromTop();
    void MaskRemoveAll();

    int MaskCount() const { return static_cast<int>(masks_.size()); }
    const ModulPtr& GetTopMask() const { return top_; }
    const ModulPtr& GetSecondMask() const { return second_; }
    const Receivers& Masks() const { return masks_; }

    /// As `MaskAddOnTop`, but gives the position; null when the stack is full.
    Position push(const std::wstring& progId, bool fullSize, const Variant& maskTag);
    /// Removes a position and all above it, also while a modal box waits. Does nothing when it has gone
    /// already.
    void removeThrough(const Position& position);
    /// Removes everything, also while another face's modal box waits.
    void clear();

private:
    Position topPosition() const { return masks_[masks_.size() - 1]; }
    void logRemoval() const;
    bool removeTop();
    /// Removes what a leaving mask has put on top of itself: the window numbers its frames without gaps.
    /// False when the mask has removed itself meanwhile.
    bool uncover(const Position& position);
    void noteTopMasks();
    void announceTop(bool isNew);

    Face& face_;
    Receivers masks_;
    ModulPtr top_;
    ModulPtr second_;
    bool RemovingAllMasks = false;
};

}  // namespace quavface
