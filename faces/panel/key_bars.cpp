/*
 * Switches between two frames that share one place: show() makes one visible, hides the other and
 * records the choice in a flag. create() must run before any switch, because the frames are used
 * unchecked. ETC is set separately, by the methods that call show().
 */
#include "faces/panel/key_bars.h"

namespace quavface {

void KeyBars::create(forms::Controls& controls, const forms::Rect& place) {
    const auto addBar = [&](const wchar_t* name) {
        auto frame = controls.add<forms::Frame>(name, nullptr);
        frame->SetBorder(true);
        frame->Move(place);
        return frame;
    };
    fraVSKeys = addBar(L"fraVSKeys");
    fraHSKeys = addBar(L"fraHSKeys");
}

void KeyBars::returnToVertical(Face& face) {
    show(false);
    face.SetKeyEnabled(KEY_ETC, false);
}

void KeyBars::showHorizontal(Face& face, bool withEtc) {
    show(true);
    face.SetKeyEnabled(KEY_ETC, withEtc);
}

bool KeyBars::toggle(Face& face, bool withEtc) {
    // The frames are asked here, not the flag, since only they can tell that neither bar is
    // visible.
    if (fraHSKeys->Visible()) {
        returnToVertical(face);
    } else if (fraVSKeys->Visible()) {
        showHorizontal(face, withEtc);
    } else {
        return false;
    }
    return true;
}

void KeyBars::press(Face& face, int position, bool etcOffForVKey) {
    if (m_bHSKeysShown) {
        // The bar changes before the event goes out, and ETC goes off after it. Position 2 sends
        // KEY_H0 + 2 here, but KEY_V0 + 2 from the vertical bar.
        show(false);
        face.KeyEventSend(KEY_H0 + position);
        face.SetKeyEnabled(KEY_ETC, false);
    } else {
        face.KeyEventSend(KEY_V0 + position);
        if (etcOffForVKey) face.SetKeyEnabled(KEY_ETC, false);
    }
}

void KeyBars::show(bool horizontal) {
    fraHSKeys->SetVisible(horizontal);
    fraVSKeys->SetVisible(!horizontal);
    m_bHSKeysShown = horizontal;
}

}  // namespace quavface
