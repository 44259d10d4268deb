/*
 * Forwards the soft-key calls of a COM client to the native Face. Single keys are addressed by
 * number, and the native side decides what a number means and whether it is valid; nothing is
 * checked here. A whole set of keys leaves as a record in a VARIANT through KeySave and comes back
 * through one of the three restoring methods, which share one helper.
 */
#pragma once

#include "com/adapter.h"
#include "com/key_set_record.h"

namespace quavface::com {

/// The soft-key members of `_Face`.
class FaceKeyMembers : public Adapter<Face, ::Face, _Face> {
public:
    using Adapter::Adapter;

    // The tool tip comes by reference, unlike the text and the icon; call converts both forms.
    STDMETHODIMP KeySet(LONG keyIdx, LONG eventId, BSTR text, BSTR icon, BSTR* toolTip) override {
        return call(&Face::KeySet, keyIdx, eventId, text, icon, toolTip);
    }
    STDMETHODIMP KeyText(LONG key, BSTR text, BSTR toolTip) override {
        return call(&Face::KeyText, key, text, toolTip);
    }
    STDMETHODIMP KeyLayout(LONG keyIdx) override { return call(&Face::KeyLayout, keyIdx); }
    STDMETHODIMP KeyEventSend(LONG keyIdx) override { return call(&Face::KeyEventSend, keyIdx); }

    STDMETHODIMP get_KeyEventTag(LONG key, VARIANT* result) override {
        return fetch(result, &Face::KeyEventTag, key);
    }
    STDMETHODIMP put_KeyEventTag(LONG key, VARIANT value) override {
        return call(&Face::SetKeyEventTag, key, value);
    }
    STDMETHODIMP get_KeyEnabled(LONG key, VARIANT_BOOL* result) override {
        return fetch(result, &Face::KeyEnabled, key);
    }
    STDMETHODIMP put_KeyEnabled(LONG key, VARIANT_BOOL value) override {
        return call(&Face::SetKeyEnabled, key, value);
    }
    STDMETHODIMP get_KeySelected(LONG key, VARIANT_BOOL* result) override {
        return fetch(result, &Face::KeySelected, key);
    }
    STDMETHODIMP put_KeySelected(LONG key, VARIANT_BOOL value) override {
        return call(&Face::SetKeySelected, key, value);
    }
    STDMETHODIMP get_KeyIcon(LONG key, BSTR* result) override { return fetch(result, &Face::KeyIcon, key); }
    STDMETHODIMP put_KeyIcon(LONG key, BSTR value) override { return call(&Face::SetKeyIcon, key, value); }
    STDMETHODIMP get_KeyTooltip(LONG key, BSTR* result) override {
        return fetch(result, &Face::KeyTooltip, key);
    }
    STDMETHODIMP put_KeyTooltip(LONG key, BSTR value) override {
        return call(&Face::SetKeyTooltip, key, value);
    }
    // This setting takes no key: it holds for the Face as a whole.
    STDMETHODIMP get_KeyShowEtc(VARIANT_BOOL* result) override { return fetch(result, &Face::KeyShowEtc); }
    STDMETHODIMP put_KeyShowEtc(VARIANT_BOOL value) override { return call(&Face::SetKeyShowEtc, value); }

    STDMETHODIMP KeyClear(LONG key) override { return call(&Face::KeyClear, key); }
    STDMETHODIMP KeyClearAll() override { return call(&Face::KeyClearAll); }
    STDMETHODIMP KeyClearRange(short from, short to) override { return call(&Face::KeyClearRange, from, to); }

    STDMETHODIMP KeySave(VARIANT* result) override {
        // The native set is copied into a record that the client owns, so later changes to the
        // keys do not alter what was saved.
        return fetch(result, [](const Face& face) { return toRecord(face.KeySave()); });
    }
    // The three restoring methods accept the same record and differ only in the native member that
    // receives it.
    STDMETHODIMP KeyRestore(VARIANT* saved) override { return restore(&Face::KeyRestore, saved); }
    STDMETHODIMP HSKeyRestore(VARIANT* saved) override { return restore(&Face::HSKeyRestore, saved); }
    STDMETHODIMP VSKeyRestore(VARIANT* saved) override { return restore(&Face::VSKeyRestore, saved); }

    // The list is an argument passed by reference; the number that the native member returns
    // becomes the result.
    STDMETHODIMP setDisabledSK(BSTR* list, LONG* result) override {
        return fetch(result, &Face::setDisabledSK, list);
    }
    STDMETHODIMP addDisabledSK(BSTR* list, LONG* result) override {
        return fetch(result, &Face::addDisabledSK, list);
    }

private:
    // The type is written with its namespace because KeySet alone names the method inside this
    // class. The members belong to SoftKeys, a base of Face.
    HRESULT restore(void (SoftKeys::*member)(const quavface::KeySet&), const VARIANT* saved) {
        return call([&](Face& face) {
            // A missing value or one that is not a KeySet record changes no key and raises no
            // error, so a client can pass a variable that it never filled.
            if (const auto keys = fromRecord(saved)) (face.*member)(*keys);
        });
    }
};

}  // namespace quavface::com
