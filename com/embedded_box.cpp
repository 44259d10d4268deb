/*
 * Shows the box inside a window of a foreign container and passes the module calls on to it. The
 * face is kept apart from the form, so init and show may come in either order: whichever is second
 * hands the face to the box. Without a form, the module calls reach no box, and window gives null.
 */
#include "com/embedded_box.h"

#include <utility>

#include "core/usr_msg_box.h"
#include "forms/form.h"

namespace quavface::com {

/// A form that the box fills.
class EmbeddedBox::BoxForm final : public forms::Form {
public:
    explicit BoxForm(HWND parent)
        : Form({.framed = false, .embedIn = reinterpret_cast<std::uintptr_t>(parent)}) {}

    std::wstring TypeName() const override { return box->TypeName(); }

    const std::shared_ptr<usrMsgBox> box = std::make_shared<usrMsgBox>();

private:
    void createControls() override {
        Controls().insert(box, L"Box", std::nullopt, nullptr);
        box->SetVisible(true);
    }
    void Form_Resize() override { box->Move({0, 0, ScaleWidth(), ScaleHeight()}); }
};

void EmbeddedBox::init(const std::shared_ptr<Face>& f, const Variant& MaskTag) {
    face_ = f;
    if (const auto form = form_) form->box->init(f, MaskTag);
}

void EmbeddedBox::Free() {
    face_.reset();
    if (const auto form = form_) form->box->Free();
}

void EmbeddedBox::EventCatch(const std::shared_ptr<Event>& e) {
    if (const auto form = form_) form->box->EventCatch(e);
}

void EmbeddedBox::show(HWND parent, const RECT& place) {
    // A form that was unloaded stays so, hence a new one each time.
    const auto form = form_ = std::make_shared<BoxForm>(parent);
    move(place);
    form->Show();
    // Only the face was kept, so the box gets an empty mask tag here.
    if (face_) form->box->init(face_, {});
}

void EmbeddedBox::move(const RECT& place) {
    if (!form_) return;
    const double x = forms::Screen::TwipsPerPixelX();
    const double y = forms::Screen::TwipsPerPixelY();
    // Pixels become twips. At 15 twips per pixel, left 10 and right 110 give a left of 150 and a
    // width of 1500.
    form_->Move(
        {place.left * x, place.top * y, (place.right - place.left) * x, (place.bottom - place.top) * y});
}

void EmbeddedBox::close() {
    // form_ is emptied before Unload, so a call that comes in meanwhile finds no form.
    if (const auto form = std::exchange(form_, nullptr)) form->Unload();
}

HWND EmbeddedBox::window() const {
    return form_ ? reinterpret_cast<HWND>(form_->hWnd()) : nullptr;
}

}  // namespace quavface::com
