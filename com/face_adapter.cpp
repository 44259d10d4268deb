/*
 * Offers the native Face to COM clients, with the window and soft-key members coming from the base
 * classes. A call is turned into one on the Face: in, orZero and valueOr convert the arguments,
 * and fetch or call runs the native member and gives the HRESULT. Members that need no particular
 * Face go through answer or run instead. Methods use a lambda where the arguments or the result
 * need more than the standard conversion.
 */
#include "com/adapters.h"
#include "com/face_key_members.h"
#include "com/window_members.h"
#include "platform/win32/xml_node.h"

namespace quavface::com {
namespace {

// The box that a non-modal call means when the client leaves out the id.
constexpr const wchar_t* kDefaultBoxId = L"0";

// A client may pass no array at all or a pointer to an empty one; both give null here.
SAFEARRAY* arrayOf(SAFEARRAY** argument) {
    return argument ? *argument : nullptr;
}

// Gathers the four texts that all box methods share, in the order of the fields of BoxTexts.
BoxTexts boxTexts(BSTR* prompt, BSTR* title, BSTR* helpfile, BSTR* contex) {
    return {in(prompt), in(title), in(helpfile), in(contex)};
}

class FaceAdapter final : public WindowMembers<FaceKeyMembers> {
public:
    using WindowMembers::WindowMembers;

    STDMETHODIMP FaceOpen(::FaceStyle style, BSTR title, LONG* result) override {
        return fetch(result,
                     [&](Face& face) { return face.FaceOpen(static_cast<FaceStyle>(style), in(title)); });
    }
    STDMETHODIMP FaceClose() override { return call(&Face::FaceClose); }
    STDMETHODIMP get_GetFaceStyle(short* result) override {
        // The enumeration is turned into a number first, since the client receives a short.
        return fetch(result, [](const Face& face) { return static_cast<int>(face.GetFaceStyle()); });
    }
    // The answer does not depend on the Face, so the native object is not consulted.
    STDMETHODIMP get_GetOS_ID(BSTR* result) override { return answer(result, Face::GetOS_ID); }
    STDMETHODIMP get_GetOS_Name(BSTR* result) override { return answer(result, Face::GetOS_Name); }
    STDMETHODIMP get_GetVrmVersion(BSTR* result) override { return fetch(result, &Face::GetVrmVersion); }
    STDMETHODIMP get_CommandLine(BSTR* result) override { return fetch(result, &Face::CommandLine); }
    STDMETHODIMP put_CommandLine(BSTR value) override {
        return call([&](Face& face) { face.CommandLine = in(value); });
    }
    STDMETHODIMP FaceConfiguration(IDispatch** element) override {
        return call([&](Face& face) {
            // A null pointer and a pointer to null both give a null node, which is passed on as no
            // element. An object that does not support IXMLDOMNode is a type mismatch and not a
            // missing element, hence the separate test below.
            const auto node = win32::query<IXMLDOMNode>(element ? *element : nullptr);
            if (!node && element && *element)
                throw Error(Fault::TypeMismatch, L"FaceConf is not an XML element");
            face.FaceConfiguration(win32::wrapXmlNode(node.get()));
        });
    }
    STDMETHODIMP WritePermanent(VARIANT_BOOL* permanent) override {
        // The argument belongs to a function that is not tied to one Face, so run takes it without
        // a target.
        return run(Face::WritePermanent, permanent);
    }
    STDMETHODIMP get_mnuFace_H_SK(BSTR* result) override {
        // This is a value and not a function, so a lambda has to read it at the time of the call.
        return answer(result, [] { return Face::mnuFace_H_SK; });
    }
    STDMETHODIMP get_mnuFace_V_SK(BSTR* result) override {
        return answer(result, [] { return Face::mnuFace_V_SK; });
    }

    // Modules
    STDMETHODIMP ModuleRegister(_Modul** module) override { return call(&Face::ModuleRegister, module); }
    STDMETHODIMP PreEventModuleRegister(_Modul** module, short before, short after) override {
        return call(&Face::PreEventModuleRegister, module, before, after);
    }
    STDMETHODIMP ModuleIsRegistred(_Modul** module, VARIANT_BOOL* result) override {
        return fetch(result, &Face::ModuleIsRegistred, module);
    }
    STDMETHODIMP ModuleUnregister(_Modul** module) override { return call(&Face::ModuleUnregister, module); }
    STDMETHODIMP ModuleUnregisterAll() override { return call(&Face::ModuleUnregisterAll); }

    // Events and timers
    STDMETHODIMP EventSend(LONG id, BSTR context, SAFEARRAY** tags) override {
        // The reader fetches the tags when EventSend asks for them, not before. It refers to the
        // parameter of this method and to the client's array, so it must not be kept or called
        // after EventSend has returned.
        return call([&](Face& face) {
            face.EventSend(id, win32::view(context),
                           EventQueue::TagReader([&] { return elementsOf(arrayOf(tags)); }));
        });
    }
    STDMETHODIMP TimerNew(_SystemTimer** result) override { return fetch(result, &Face::TimerNew); }
    STDMETHODIMP TimerDelete(_SystemTimer** timer) override {
        // A timer of the client's own making is as unknown as one that was deleted before.
        return call([&](Face& face) { ignoreError([&] { face.TimerDelete(in(timer)); }); });
    }

    // Masks
    STDMETHODIMP MaskAddOnTop(BSTR* progId, VARIANT_BOOL* fullSize, SAFEARRAY** tags,
                              _Modul** result) override {
        // Here the array goes through wholeArray, while EventSend takes it apart with elementsOf,
        // so the two are not interchangeable.
        return fetch(result, [&](Face& face) {
            return face.MaskAddOnTop(in(progId), in(fullSize), wholeArray(arrayOf(tags)));
        });
    }
    STDMETHODIMP MaskRemoveAll() override { return call(&Face::MaskRemoveAll); }
    STDMETHODIMP get_GetTopMask(_Modul** result) override { return fetch(result, &Face::GetTopMask); }
    STDMETHODIMP get_GetSecondMask(_Modul** result) override { return fetch(result, &Face::GetSecondMask); }

    // Language, fonts and access level
    STDMETHODIMP ResourceSelectSource(LONG firstId, VARIANT_BOOL useXml, BSTR location, BSTR location2,
                                      _ResourceAccess** result) override {
        return fetch(result, &Face::ResourceSelectSource, firstId, useXml, location, location2);
    }
    STDMETHODIMP ChangeLanguage(BSTR* language) override { return call(&Face::ChangeLanguage, language); }
    STDMETHODIMP get_ActiveLanguage(BSTR* result) override { return fetch(result, &Face::ActiveLanguage); }
    // The property takes its value by reference, as the type library's signature demands; call
    // converts it like the argument of ChangeLanguage.
    STDMETHODIMP put_ActiveLanguage(BSTR* value) override { return call(&Face::SetActiveLanguage, value); }
    STDMETHODIMP get_ActiveFont(BSTR* result) override { return fetch(result, &Face::ActiveFont); }
    STDMETHODIMP put_ActiveFont(BSTR* value) override { return call(&Face::SetActiveFont, value); }
    STDMETHODIMP get_ActiveFontSize(short* index, BSTR* result) override {
        return fetch(result, &Face::ActiveFontSize, index);
    }
    STDMETHODIMP put_ActiveFontSize(short* index, BSTR* value) override {
        return call(&Face::SetActiveFontSize, index, value);
    }
    STDMETHODIMP get_ActiveLevel(short* result) override { return fetch(result, &Face::ActiveLevel); }
    STDMETHODIMP put_ActiveLevel(short value) override { return call(&Face::SetActiveLevel, value); }

    // Boxes
    STDMETHODIMP MsgBoxModal(BSTR* prompt, LONG* buttons, BSTR* title, BSTR* helpfile, BSTR* contex,
                             short* result) override {
        return fetch(result, [&](Face& face) {
            // Without a buttons argument the native box gets 0.
            return face.MsgBoxModal(boxTexts(prompt, title, helpfile, contex), orZero(buttons));
        });
    }
    STDMETHODIMP InputBoxModal(BSTR* prompt, BSTR* title, BSTR* helpfile, BSTR* contex,
                               BSTR* result) override {
        return fetch(result, [&](Face& face) {
            return face.InputBoxModal(boxTexts(prompt, title, helpfile, contex));
        });
    }
    STDMETHODIMP MsgBoxNonModal(BSTR* prompt, LONG* buttons, BSTR* title, BSTR* helpfile, BSTR* contex,
                                VARIANT* boxId, short* result) override {
        return fetch(result, [&](Face& face) {
            // If boxId is left out, the box gets the id 0 as text, so two such calls name the same
            // box.
            face.MsgBoxNonModal(boxTexts(prompt, title, helpfile, contex), orZero(buttons),
                                valueOr(boxId, kDefaultBoxId));
            // The native call returns no answer, but the signature has a result to fill, so the
            // client gets 0 and not the button that was pressed.
            return 0;
        });
    }
    STDMETHODIMP InputBoxNonModal(BSTR* prompt, BSTR* title, BSTR* helpfile, BSTR* contex, VARIANT* boxId,
                                  BSTR* result) override {
        return fetch(result, [&](Face& face) {
            face.InputBoxNonModal(boxTexts(prompt, title, helpfile, contex), valueOr(boxId, kDefaultBoxId));
            // As with MsgBoxNonModal there is no answer yet to hand out, so the result is an empty
            // text.
            return L"";
        });
    }
    STDMETHODIMP MsgBoxEnd(short* result) override { return endBox(result, &Face::MsgBoxEnd); }
    STDMETHODIMP InputBoxEnd(short* result) override { return endBox(result, &Face::InputBoxEnd); }

private:
    // Both members that end a box have the same shape. They are declared in Boxes, a base of Face,
    // hence the type of the pointer.
    HRESULT endBox(short* result, void (Boxes::*member)()) {
        return fetch(result, [&](Face& face) {
            (face.*member)();
            // The native members return nothing; 0 fills the result that the signature demands.
            return 0;
        });
    }
};

}  // namespace

// identityOf comes here when a Face has no COM identity so far.
win32::ComPtr<IUnknown> adapt(std::shared_ptr<Face> face) {
    return create<FaceAdapter>(std::move(face));
}

}  // namespace quavface::com
