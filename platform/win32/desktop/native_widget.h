#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets.h"
#include "platform/win32/com_ptr.h"
#include "platform/win32/desktop/native_window.h"

namespace quavface::win32 {

struct DesktopResources;

/// What all widgets share. Each has a window of ours; an edit field or a control lives in a child of it.
class NativeWidget : public virtual Widget, public NativeWindow {
public:
    ~NativeWidget() override;

    /// Null for a window that is no widget.
    static NativeWidget* from(HWND window);
    /// The windows of the widgets that `window` lies in, the innermost first, itself included.
    static std::vector<HWND> enclosing(HWND window);

    void setBounds(const PixelRect& bounds) override;
    void setVisible(bool visible) override;
    void setEnabled(bool enabled) override;
    void bringToFront() override;
    void sendToBack() override;
    void setToolTip(const std::wstring& text) override;
    void focus() override;
    bool hasFocus() const override;
    void repaint(bool immediately) override;

    /// The stations of a key on its way to the focus, in their order. True takes the key.
    virtual bool previewKey(const MSG& /*key*/) { return false; }
    virtual bool translateAccelerator(MSG& /*key*/) { return false; }
    virtual bool navigate(const MSG& /*key*/) { return false; }
    virtual bool receiveKey(const MSG& /*key*/) { return false; }

    /// The foreign object whose code gets the messages of the windows inside.
    virtual ComPtr<IUnknown> occupant() const { return nullptr; }

protected:
    /// A window.
    NativeWidget(std::shared_ptr<DesktopResources> resources, DWORD style, HWND parent);
    /// A child.
    explicit NativeWidget(Widget& parent);

    const std::shared_ptr<DesktopResources>& resources() const { return resources_; }
    /// Where the keyboard and the mouse go.
    virtual HWND inputWindow() const { return handle(); }
    bool contains(HWND window) const;
    /// Hands the keyboard, if it is in here, to the widget's window.
    void yieldFocus() const;

private:
    explicit NativeWidget(const NativeWidget* parent);

    std::shared_ptr<DesktopResources> resources_;
    HWND window_;
    Subscription toolTip_;
};

}  // namespace quavface::win32
