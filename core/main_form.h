#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/face_style.h"
#include "core/modul.h"

namespace quavface {

/// What `Face` asks of its window. Each member may raise an `Error`.
class MainForm : public virtual Object {
public:
    /// A modal window returns only when it has closed.
    virtual std::int32_t FaceOpen(const std::shared_ptr<Face>& face, const std::wstring& AppWindowTitle) = 0;
    virtual std::int32_t FaceClose() = 0;
    virtual void KeyUpdate(int KeyIdx, const std::wstring& KeyText, bool IsEnabled, bool IsSelected) = 0;

    /// Null when the control could not be made; its frame stays until it is removed.
    virtual ModulPtr MaskAddOnTop(const std::wstring& Control_MaskName, int MaskNumber, bool FullSize) = 0;
    virtual void MaskFocus(bool SetFocus) = 0;
    virtual std::shared_ptr<Object> GetFaceForm() = 0;
    /// Removes mask number `Face::MaskCount`.
    virtual bool MaskRemoveFromTop() = 0;

    virtual void WriteProgressBar(int Value) = 0;
    virtual void WriteDialog(const std::wstring& DialogText, int iMode) = 0;
    virtual void WriteVersion(const std::wstring& VersionText) = 0;
    virtual void WriteTitelBarPC(const std::wstring& Text) = 0;
    virtual void WritePicNrHMI(int PicNr) = 0;

    virtual void MenueAdd(const std::wstring& aEvent, const std::wstring& Caption, const std::wstring& Parent,
                          const std::wstring& Shortcut, const std::wstring& Before,
                          const std::wstring& After) = 0;
    virtual void MenueRemove(const std::wstring& aEvent) = 0;
    virtual std::wstring MenueCaption(const std::wstring& aEvent) = 0;
    virtual void SetMenueCaption(const std::wstring& aEvent, const std::wstring& value) = 0;
    virtual bool MenueChecked(const std::wstring& aEvent) = 0;
    virtual void SetMenueChecked(const std::wstring& aEvent, bool value) = 0;
    virtual bool MenueEnabled(const std::wstring& aEvent) = 0;
    virtual void SetMenueEnabled(const std::wstring& aEvent, bool value) = 0;
    virtual bool MenueVisible(const std::wstring& aEvent) = 0;
    virtual void SetMenueVisible(const std::wstring& aEvent, bool value) = 0;

    /// `Color` is empty when the application gave none.
    virtual void WriteInfoBox(const std::wstring& Text, const std::wstring& ImgPath,
                              const Variant& Color) = 0;
};

/// Makes the window of one of the eight styles.
using WindowFactory = std::function<std::shared_ptr<MainForm>(FaceStyle)>;

}  // namespace quavface
