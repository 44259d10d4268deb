#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics.h"
#include "platform/widgets.h"

namespace quavface {

struct ScreenMetrics {
    PixelSize size;
    PixelRect workArea;
};

struct TwipsPerPixel {
    double x = 15;
    double y = 15;
};

struct WindowOptions {
    bool framed = true;          ///< title bar, close box and sizing border
    std::uintptr_t embedIn = 0;  ///< the native window of another container, to become its child
};

enum class EditKind { TextBox, ComboBox };
enum class StockIcon { Critical, Question, Exclamation, Information };

/// The screen and its widgets. A widget is destroyed before its parent and before its `events`.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual std::unique_ptr<WindowWidget> createWindow(const WindowOptions& options,
                                                       WindowEvents& events) = 0;
    /// A surface that the toolkit paints. A click leaves the focus where it is.
    virtual std::unique_ptr<Widget> createCanvas(Widget& parent, WidgetEvents& events) = 0;
    virtual std::unique_ptr<EditWidget> createEdit(Widget& parent, EditKind kind, WidgetEvents& events) = 0;
    /// Raises an `Error` when the ProgID gives no control.
    virtual std::unique_ptr<HostedWidget> createHosted(Widget& parent, const std::wstring& progId) = 0;

    virtual ScreenMetrics screen() const = 0;
    /// Unlike `screen`, cheap enough to ask at every move.
    virtual TwipsPerPixel twipsPerPixel() const = 0;
    /// BMP, JPEG, GIF or ICO; raises an `Error` when the file gives no picture.
    virtual PicturePtr loadPicture(const std::wstring& path) = 0;
    virtual PicturePtr stockIcon(StockIcon icon) = 0;
    /// Whether a font of that name, in any case, is installed.
    virtual bool hasFont(const std::wstring& name) const = 0;
    /// Brings another program's top-level window to the front: the one with that title, else one whose title
    /// begins so. Raises an `Error` when there is none.
    virtual void activateByTitle(const std::wstring& title) = 0;
};

}  // namespace quavface
