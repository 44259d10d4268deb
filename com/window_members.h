/*
 * Implements once the COM members that two interfaces share, as a layer between an adapter base
 * and the final class. `Base` supplies the native class as `Native`, along with `fetch` for
 * members with a result and `call` for the others. The methods pass the client's arguments on to
 * the matching member of `Native`. Since they override virtual functions, `Native` needs all the
 * members named here, even those that no client calls.
 */
#pragma once

#include "com/adapter.h"

namespace quavface::com {

/// The members that `_Face` and `_MainForm` have in common, as their native classes have.
template <class Base>
class WindowMembers : public Base {
    using Native = typename Base::Native;

public:
    using Base::Base;

    // Here and below `this->` is required: `fetch` and `call` come from a base that depends on the
    // template parameter, where a bare name is not looked up.
    STDMETHODIMP MaskRemoveFromTop(VARIANT_BOOL* result) override {
        return this->fetch(result, &Native::MaskRemoveFromTop);
    }
    /// Only True switches on: a caller's 1 is not True.
    STDMETHODIMP MaskFocus(VARIANT_BOOL* setFocus) override {
        // VARIANT_TRUE is -1, so -1 gives true while 0 and 1 both give false.
        return this->call([&](Native& target) { target.MaskFocus(in(setFocus) == VARIANT_TRUE); });
    }
    STDMETHODIMP GetFaceForm(IDispatch** result) override {
        return this->fetch(result, &Native::GetFaceForm);
    }

    STDMETHODIMP WriteProgressBar(short* value) override {
        return this->call(&Native::WriteProgressBar, value);
    }
    STDMETHODIMP WriteDialog(BSTR* text, short* mode) override {
        // Only `mode` goes through `orZero`; `text` is passed on as it came.
        return this->call(&Native::WriteDialog, text, orZero(mode));
    }
    STDMETHODIMP WriteVersion(BSTR* text) override { return this->call(&Native::WriteVersion, text); }
    STDMETHODIMP WriteTitelBarPC(BSTR* text) override { return this->call(&Native::WriteTitelBarPC, text); }
    STDMETHODIMP WritePicNrHMI(short* picNr) override { return this->call(&Native::WritePicNrHMI, picNr); }
    STDMETHODIMP WriteInfoBox(BSTR* text, BSTR* imgPath, VARIANT* color) override {
        // A lambda instead of a member pointer, because `color` needs a fallback, here an empty
        // value.
        return this->call(
            [&](Native& target) { target.WriteInfoBox(in(text), in(imgPath), valueOr(color, {})); });
    }

    STDMETHODIMP MenueAdd(BSTR key, BSTR caption, BSTR parent, BSTR shortcut, BSTR before,
                          BSTR after) override {
        // All six arguments are BSTRs, so the compiler would not notice two of them swapped.
        return this->call(&Native::MenueAdd, key, caption, parent, shortcut, before, after);
    }
    STDMETHODIMP MenueRemove(BSTR key) override { return this->call(&Native::MenueRemove, key); }
    // The menu properties take a key, which comes before the value in the put methods. Each getter
    // reads the native member of the same name, and its put method calls the one with `Set` in
    // front.
    STDMETHODIMP get_MenueCaption(BSTR key, BSTR* result) override {
        return this->fetch(result, &Native::MenueCaption, key);
    }
    STDMETHODIMP put_MenueCaption(BSTR key, BSTR value) override {
        return this->call(&Native::SetMenueCaption, key, value);
    }
    STDMETHODIMP get_MenueChecked(BSTR key, VARIANT_BOOL* result) override {
        return this->fetch(result, &Native::MenueChecked, key);
    }
    // The value is left to the conversion in `call`, without the comparison with VARIANT_TRUE that
    // `MaskFocus` makes.
    STDMETHODIMP put_MenueChecked(BSTR key, VARIANT_BOOL value) override {
        return this->call(&Native::SetMenueChecked, key, value);
    }
    STDMETHODIMP get_MenueEnabled(BSTR key, VARIANT_BOOL* result) override {
        return this->fetch(result, &Native::MenueEnabled, key);
    }
    STDMETHODIMP put_MenueEnabled(BSTR key, VARIANT_BOOL value) override {
        return this->call(&Native::SetMenueEnabled, key, value);
    }
    STDMETHODIMP get_MenueVisible(BSTR key, VARIANT_BOOL* result) override {
        return this->fetch(result, &Native::MenueVisible, key);
    }
    STDMETHODIMP put_MenueVisible(BSTR key, VARIANT_BOOL value) override {
        return this->call(&Native::SetMenueVisible, key, value);
    }
};

}  // namespace quavface::com
