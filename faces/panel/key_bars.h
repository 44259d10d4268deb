#pragma once

#include <memory>

#include "core/face.h"
#include "forms/controls.h"
#include "forms/frame.h"

namespace quavface {

/// The frames of the H keys and of the V keys. They share one place, and the vertical bar is the normal one.
class KeyBars {
public:
    void create(forms::Controls& controls, const forms::Rect& place);
    forms::Frame& frameOf(int keyIdx) const { return isHKey(keyIdx) ? *fraHSKeys : *fraVSKeys; }

    bool horizontalShown() const { return m_bHSKeysShown; }

    /// Leaves ETC as it is.
    void showVertical() { show(false); }
    /// ETC belongs to the horizontal bar, and so goes off.
    void returnToVertical(Face& face);
    void showHorizontal(Face& face, bool withEtc);
    /// What F1 does; false when there is no bar to switch from.
    bool toggle(Face& face, bool withEtc);
    /// Sends the key at `position`, 0 to 7, of the bar that is shown. An H key returns to the vertical bar
    /// and takes ETC away; a V key takes it away only when `etcOffForVKey` says so.
    void press(Face& face, int position, bool etcOffForVKey);

private:
    void show(bool horizontal);

    std::shared_ptr<forms::Frame> fraHSKeys;
    std::shared_ptr<forms::Frame> fraVSKeys;
    bool m_bHSKeysShown = false;
};

}  // namespace quavface
