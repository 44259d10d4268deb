#pragma once

#include <memory>
#include <string>

#include "core/window/face_window.h"
#include "faces/pc/pc_traits.h"
#include "forms/menu.h"

namespace quavface {

/// The menu of a PC window: the application's items, whose keys are event ids, and a mirror of the H and V
/// keys under the two parents that the application adds for them.
class PcMenu {
public:
    PcMenu(FaceWindow& window, const PcTraits& traits) : window_(window), traits_(traits) {}

    void create(const std::shared_ptr<Face>& face);

    void MenueAdd(const std::wstring& aEvent, const std::wstring& Caption, const std::wstring& Parent,
                  const std::wstring& Shortcut = {}, const std::wstring& Before = {},
                  const std::wstring& After = {});
    void MenueRemove(const std::wstring& aEvent);
    /// Raises an `Error` for an unknown key.
    std::shared_ptr<forms::MenuItem> item(const std::wstring& aEvent) const {
        return require(UniMenu).Item(aEvent);
    }

    /// Brings the mirror up to date, and first makes its items if both parents have come.
    void KeyUpdateMenue(const Face& face);

private:
    void createMirror();
    void refreshMirror(const Face& face, int firstKey);

    FaceWindow& window_;
    const PcTraits& traits_;
    std::shared_ptr<forms::Menu> UniMenu;
    bool MirrorItemsCreated = false;
};

}  // namespace quavface
