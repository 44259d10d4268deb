#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "forms/controls.h"
#include "platform/desktop.h"

namespace quavface::forms {

// Who asks a form to close.
constexpr int kUnloadByUser = 0;
constexpr int kUnloadByCode = 1;
constexpr int kUnloadByQuit = 2;

/// The name of the form that was activated last; empty when there is none, or it is unloaded.
std::wstring activeFormName();

/// A window with controls; its name is its type name. It loads when a property is first touched, which must
/// be after its constructor. Once unloaded it stays so, and keeps its properties to no effect.
class Form : public virtual Object, private WindowEvents {
public:
    ~Form() override;

    /// Touches the form.
    void Load();
    bool IsLoaded() const { return window_ != nullptr; }
    /// A modal show returns when the form is unloaded.
    void Show(bool modal = false);
    /// Raises the close request, then destroys the window. Does nothing while a request is being handled.
    void Unload() { close(kUnloadByCode); }

    forms::Controls& Controls() { return loaded().controls_; }
    /// The object whose font stands for that of `control`.
    virtual Control& GetActiveControl(Control& control) { return control; }

    const std::wstring& Caption() { return loaded().caption_; }
    void SetCaption(const std::wstring& caption);
    void SetIcon(const PicturePtr& icon);
    Color BackColor() { return loaded().backColor_; }
    void SetBackColor(Color color);
    bool Visible() { return loaded().visible_; }
    void SetVisible(bool visible);
    bool Enabled() { return loaded().enabled_; }
    void SetEnabled(bool enabled);
    /// Takes effect when the form is next shown.
    void SetTaskbarButton(bool shown);

    /// The outer rectangle, on the screen.
    Rect Bounds() { return loaded().bounds_; }
    Twips Left() { return Bounds().left; }
    Twips Top() { return Bounds().top; }
    Twips Width() { return Bounds().width; }
    Twips Height() { return Bounds().height; }
    /// The client area.
    Twips ScaleWidth() { return loaded().size_.scaleWidth; }
    Twips ScaleHeight() { return loaded().size_.scaleHeight; }
    /// Raises `Fault::CannotMove` while the form is minimised or maximised.
    void Move(Rect bounds);
    void SetLeft(Twips left) { Move({left, Top(), Width(), Height()}); }
    void SetTop(Twips top) { Move({Left(), top, Width(), Height()}); }
    void SetWidth(Twips width) { Move({Left(), Top(), width, Height()}); }
    void SetHeight(Twips height) { Move({Left(), Top(), Width(), height}); }
    quavface::WindowState WindowState() { return loaded().size_.state; }
    void SetWindowState(quavface::WindowState state);

    /// 0 once the form is unloaded.
    std::uintptr_t hWnd();
    /// See `WindowWidget::hookMessages`.
    [[nodiscard]] Subscription hookMessages(std::function<bool(const WindowMessage&)> filter);

protected:
    explicit Form(const WindowOptions& options = {}) : options_(options) {}

    /// Adds the designed controls, before `Form_Load`.
    virtual void createControls() {}
    virtual void Form_Load() {}
    /// The outer size, the client area or the state has changed.
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    /// Before the menu's shortcuts and the focused control; setting `KeyCode` to 0 consumes the key.
    virtual void Form_KeyDown(int& /*KeyCode*/, int /*Shift*/) {}
    virtual void Form_QueryUnload(int /*UnloadMode*/) {}

private:
    friend class Menu;
    friend class SysInfo;

    enum class Phase { New, Designing, Loaded, Closing, Unloaded };

    /// Whatever raises Resize when it changes.
    struct Size {
        Twips width = 0;
        Twips height = 0;
        Twips scaleWidth = 0;
        Twips scaleHeight = 0;
        quavface::WindowState state = quavface::WindowState::Normal;

        bool operator==(const Size&) const = default;
    };

    void geometryChanged() final;
    void activated(bool fromSameApplication) final;
    void closeRequested() final { close(kUnloadByUser); }
    void previewKey(int& keyCode, int shift) final;
    void tabPressed(bool backwards) final;
    void menuChosen(int id) final;
    void displayChanged() final;

    Form& loaded();
    bool raisesEvents() const { return phase_ == Phase::Loaded || phase_ == Phase::Closing; }
    void withWindow(const std::function<void(WindowWidget&)>& action);
    void showFirst();
    void close(int unloadMode);
    void destroy();

    WindowOptions options_;
    Phase phase_ = Phase::New;
    std::shared_ptr<WindowWidget> window_;
    forms::Controls controls_;
    Subscription modal_;

    std::wstring caption_;
    PicturePtr icon_;
    Color backColor_ = kButtonFace;
    Rect bounds_;
    Size size_;
    bool visible_ = false;
    bool enabled_ = true;
    bool shownBefore_ = false;
    bool activatedBefore_ = false;

    Signal<int&, int> keyOffered_;
    Signal<int> menuChosen_;
    Signal<> displayChanged_;
};

}  // namespace quavface::forms
