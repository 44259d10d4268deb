#pragma once

#include "common/ids.h"
#include "masks/canvas.h"
#include "masks/control.h"

namespace sample {

/// One screen: a title, what a subclass draws below it, and the V keys while it is on top.
///
/// Our masks keep to V1..V6, since HMI_PURE has no other keys, and the toolbar view no H keys.
class Mask : public Control {
public:
    static constexpr SIZE kFullSize{560, 330};

    /// `design` is the size that it is drawn for, and `title` a text's id.
    Mask(const wchar_t* name, long title, SIZE design = kFullSize)
        : Control(name, design), title_(title), design_(design) {}

protected:
    Scale scale() const { return {design_, window()}; }
    bool isOnTop() { return ui().isOnTop(this); }
    /// Call it when a key's state may have changed.
    void refreshKeys();

    virtual void setKeys() = 0;
    virtual void draw(const Canvas& canvas) const = 0;
    virtual void handle(long id, const Tags& tags) = 0;

private:
    void onEvent(long id, const Tags& tags) final;
    void onPaint(HDC dc) final;

    long title_;
    SIZE design_;
};

}  // namespace sample
