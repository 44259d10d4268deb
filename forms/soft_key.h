#pragma once

#include "forms/drawing.h"
#include "forms/painted_control.h"

namespace quavface::forms {

/// A soft key of up to two lines. It raises `Click` in every state, and leaves the focus where it is.
class SoftKey final : public PaintedControl {
public:
    static constexpr int kNormal = 0;
    static constexpr int kSelected = 1;
    static constexpr int kDisabled = 2;

    SoftKey() : PaintedControl({.hasFont = true, .backColor = 0xD0D0D0, .foreColor = kBlack}) {}

    std::wstring TypeName() const override { return L"QoSoftKeyUnicode"; }

    /// CR LF starts the second line.
    const std::wstring& Caption() const { return caption_; }
    void SetCaption(const std::wstring& caption) { restyle(caption_, caption); }
    int State() const { return state_; }
    void SetState(int state) { restyle(state_, state); }
    /// Behind the caption.
    const PicturePtr& Picture() const { return picture_; }
    void SetPicture(const PicturePtr& picture) { restyle(picture_, picture); }

    /// The colours of a selected key.
    void SetActiveBackColor(Color color) { restyle(activeBackColor_, color); }
    void SetActiveForeColor(Color color) { restyle(activeForeColor_, color); }
    /// A selected key takes the machine's highlight colours instead of its own.
    void SetVRMColoring(bool on) { restyle(vrmColoring_, on); }
    /// In pixels; a small key keeps its border thinner, to leave room for the text.
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width) { restyle(borderWidth_, width); }

private:
    struct Look {
        Color face;
        Color text;
        Relief relief;
    };

    Look look() const;
    void draw(Painter& painter, const PixelRect& area) const override;
    void pressedChanged() override { Refresh(); }

    std::wstring caption_;
    int state_ = kNormal;
    PicturePtr picture_;
    Color activeBackColor_ = 0x808000;
    Color activeForeColor_ = kWhite;
    bool vrmColoring_ = false;
    int borderWidth_ = 2;
};

}  // namespace quavface::forms
