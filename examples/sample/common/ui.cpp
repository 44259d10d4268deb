/*
 * Wraps the face's COM calls so that modules can work with C++ strings, text ids and `Tags`. Texts
 * are looked up in the current language, so `loadTexts` has to run again after a language change,
 * as `Module::EventCatch` does. Failed calls leave as `_com_error`, which `guarded` turns back
 * into an HRESULT at the COM boundary.
 */
#include "common/ui.h"

#include "common/report.h"

namespace sample {
namespace {

/// Tags as the SAFEARRAY that the face takes.
class TagArray {
public:
    explicit TagArray(const Tags& tags) {
        array_.parray = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(tags.size()));
        // Set before the loop: if an element fails, the destructor of `array_` still frees the
        // array.
        array_.vt = VT_ARRAY | VT_VARIANT;
        LONG index = 0;
        // A plain VARIANT copy has no destructor, so `tags` keeps ownership; SafeArrayPutElement
        // stores a copy of its own.
        for (VARIANT tag : tags) {
            check(SafeArrayPutElement(array_.parray, &index, &tag));
            ++index;
        }
    }

    SAFEARRAY** ref() { return &array_.parray; }

private:
    _variant_t array_;
};

}  // namespace

std::wstring toText(const _variant_t& tag) {
    // Numbers are converted to text; a value that cannot be converted throws `_com_error`.
    const _bstr_t text(tag);
    // An empty `_bstr_t` may hold a null pointer, from which no std::wstring may be built.
    return text.length() ? static_cast<const wchar_t*>(text) : L"";
}

std::wstring installedFile(const std::wstring& name) {
    std::wstring program(MAX_PATH, L'\0');
    program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
    return program.substr(0, program.rfind(L'\\') + 1) + name;
}

// `loadTexts` asks the face for its language, so `face_` must be set and the source selected
// before it runs.
Ui::Ui(_Face* face) : face_(face), texts_(create<_ResourceAccess>(__uuidof(ResourceAccess))) {
    LONG missing = 0;
    check(texts_->SelectSource(VARIANT_TRUE, Bstr(installedFile(kTextsFile)), nullptr, &missing));
    loadTexts();
}

bool Ui::isPc() const {
    short style = 0;
    check(face_->get_GetFaceStyle(&style));
    return style == WINDOWS_PC || style == PC_TRANSP;
}

bool Ui::isOnTop(_Modul* mask) const {
    ComPtr<_Modul> top;
    check(face_->get_GetTopMask(&top));
    // Without the first test, a null `mask` would count as on top whenever the face has no top
    // mask.
    return mask && top.Get() == mask;
}

std::wstring Ui::language() const {
    Bstr code;
    check(face_->get_ActiveLanguage(code.ref()));
    return code.str();
}

void Ui::loadTexts() const {
    LONG missing = 0;
    check(texts_->SelectLanguage(Bstr(language()), VARIANT_TRUE, &missing));
}

std::wstring Ui::text(long id) const {
    Bstr text;
    check(texts_->GetTextById(id, text.ref()));
    return text.str();
}

void Ui::setKey(KeyCodes key, long event, const std::wstring& icon, bool enabled) const {
    // The event id is also the text id, so an event put on a key needs a text of the same number.
    const std::wstring caption = text(event);
    const std::wstring file = icon.empty() ? L"" : installedFile(L"images\\" + icon + L".bmp");
    check(face_->KeySet(key, event, Bstr(caption), Bstr(file), Bstr(caption).ref()));
    if (!enabled) check(face_->put_KeyEnabled(key, VARIANT_FALSE));
}

void Ui::send(long event, const Tags& tags) const {
    // The temporary array lives until EventSend returns, then frees its elements.
    check(face_->EventSend(event, Bstr(L"sample"), TagArray(tags).ref()));
}

ComPtr<_Modul> Ui::addMask(const std::wstring& progId, bool fullSize, const Tags& tags) const {
    VARIANT_BOOL fillsArea = fullSize ? VARIANT_TRUE : VARIANT_FALSE;
    ComPtr<_Modul> mask;
    check(face_->MaskAddOnTop(Bstr(progId).ref(), &fillsArea, TagArray(tags).ref(), &mask));
    // A mask that could not be created leaves an empty place, which no event gets past.
    if (!mask) removeTopMask();
    // May be null, so callers have to test it before use.
    return mask;
}

void Ui::removeTopMask() const {
    VARIANT_BOOL removed = VARIANT_FALSE;
    check(face_->MaskRemoveFromTop(&removed));
}

void Ui::writeDialog(long message, DialogMode mode) const {
    auto colors = static_cast<short>(mode);
    check(face_->WriteDialog(Bstr(text(message)).ref(), &colors));
}

Answer Ui::ask(long title, long prompt, long style) const {
    report(L"box ", prompt);
    // Stays 0 unless the face writes an answer.
    short answer = 0;
    check(face_->MsgBoxModal(Bstr(text(prompt)).ref(), &style, Bstr(text(title)).ref(), nullptr, nullptr,
                             &answer));
    // No member is used once the box has closed, as the module may have been freed during the
    // wait.
    report(L"answer ", answer);
    return Answer{answer};
}

std::wstring Ui::askForText(long title, long prompt) const {
    report(L"box ", prompt);
    Bstr answer;
    check(face_->InputBoxModal(Bstr(text(prompt)).ref(), Bstr(text(title)).ref(), nullptr, nullptr,
                               answer.ref()));
    report(L"answer '", answer.str(), L"'");
    return answer.str();
}

void Ui::beginMessage(long title, long prompt, long style) const {
    report(L"box ", prompt);
    // The prompt's text id serves as the id of the box too.
    _variant_t boxId(prompt);
    short unused = 0;
    check(face_->MsgBoxNonModal(Bstr(text(prompt)).ref(), &style, Bstr(text(title)).ref(), nullptr, nullptr,
                                &boxId, &unused));
}

void Ui::beginInput(long title, long prompt) const {
    report(L"box ", prompt);
    _variant_t boxId(prompt);
    check(face_->InputBoxNonModal(Bstr(text(prompt)).ref(), Bstr(text(title)).ref(), nullptr, nullptr, &boxId,
                                  Bstr().ref()));
}

void Ui::endBox() const {
    // InputBoxEnd does the same.
    short unused = 0;
    check(face_->MsgBoxEnd(&unused));
}

}  // namespace sample
