/*
 * Drives the face and its window through IDispatch, the way script and late-bound clients do.
 * Calls go by name through the invoke helper or, where the raw argument layout matters, straight
 * to GetIDsOfNames and Invoke. The tests cover argument conversion, named arguments, the status
 * for wrong calls, and a member that one kind of window answers and another refuses. Results are
 * compared as text of the form type:value, so 8:12 is a string and 11:-1 a true Boolean.
 */
#include "tests/com/client.h"

namespace client {
namespace {

using Dispatch = FaceTest;

TEST_F(Dispatch, ConvertsWhatIsPassedByReferenceAndLeavesItAlone) {
    auto index = text(L"1");
    LONG size = 12;
    EXPECT_EQ(invoke(face.get(), L"ActiveFontSize",
                     {reference(VT_VARIANT, index.get()), reference(VT_I4, &size)}, DISPATCH_PROPERTYPUT)
                  .status,
              S_OK);
    // The string index was converted to a number for the call, yet the caller's variable is still
    // a string.
    EXPECT_EQ(describe(*index), L"8:1");
    EXPECT_EQ(size, 12);
    EXPECT_EQ(describe(*invoke(face.get(), L"activefontsize", {*number(1)}).result), L"8:12");
}

TEST_F(Dispatch, TakesNamedArgumentsInAnyOrder) {
    const wchar_t* names[] = {L"KeySet", L"KeyText", L"ToolTip", L"EventId"};
    DISPID ids[4];
    ASSERT_HRESULT_SUCCEEDED(face->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names), 4, 0, ids));
    const auto tip = text(L"tip");
    // Named arguments come first, in the order of ids + 1: an empty KeyText, the tip, and 1001 as
    // EventId. The one positional argument, key 3, follows them, so 3 of the 4 are named.
    VARIANT arguments[] = {raw(VT_BSTR), *tip, raw(VT_I2, 1001), raw(VT_I2, 3)};
    DISPPARAMS parameters{arguments, ids + 1, 4, 3};
    EXPECT_EQ(face->Invoke(ids[0], IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr),
              S_OK);
    EXPECT_EQ(describe(*invoke(face.get(), L"KeyTooltip", {*number(1001)}).result), L"8:tip");
}

TEST_F(Dispatch, SaysWhatIsWrongWithACall) {
    const auto word = text(L"word");
    const auto noModule = object(face.get());
    const VARIANT one = raw(VT_I4, 1);
    // In the two KeyClearRange rows the first of two arguments is wrong, which is index 1 counted
    // from the end. 32768 is one more than a short can hold, so it overflows instead of
    // mismatching.
    const struct {
        const wchar_t* member;
        std::vector<VARIANT> arguments;
        HRESULT status;
        UINT badArgument = 0;  // counted from the last
    } cases[] = {
        {L"KeyClear", {}, DISP_E_BADPARAMCOUNT},
        {L"KeyClear", {one, one}, DISP_E_BADPARAMCOUNT},
        {L"KeyClear", {raw(VT_ERROR, DISP_E_PARAMNOTFOUND)}, DISP_E_PARAMNOTOPTIONAL},
        {L"KeyClearRange", {*word, one}, DISP_E_TYPEMISMATCH, 1},
        {L"KeyClearRange", {raw(VT_I4, 32768), one}, DISP_E_OVERFLOW, 1},
        {L"ModuleRegister", {*noModule}, DISP_E_TYPEMISMATCH},
        {L"EventSend", {one, *word, *word}, DISP_E_TYPEMISMATCH},
        {L"Release", {}, DISP_E_MEMBERNOTFOUND},
    };
    for (const auto& [member, arguments, status, badArgument] : cases) {
        const auto outcome = invoke(face.get(), member, arguments);
        EXPECT_EQ(outcome.status, status) << member;
        EXPECT_EQ(outcome.badArgument, badArgument) << member;
    }
    // The member exists as a method, but there is nothing to assign to, so a property put does not
    // find it.
    EXPECT_EQ(invoke(face.get(), L"GetOS_ID", {*word}, DISPATCH_PROPERTYPUT).status, DISP_E_MEMBERNOTFOUND);
}

TEST_F(Dispatch, TheWindowAnswersByNameForAllItsInterfaces) {
    // Without an open window the answer is a null object, not an error.
    EXPECT_EQ(describe(*invoke(face.get(), L"GetFaceForm").result), L"9:0");
    open();
    ComPtr<IDispatch> window;
    ASSERT_HRESULT_SUCCEEDED(face->GetFaceForm(window.put()));
    EXPECT_TRUE(isSame(invoke(window.get(), L"GetFaceForm").result->pdispVal, window.get()));
    EXPECT_TRUE(isSame(invoke(window.get(), L"GetActiveControl", {*object(probe.get())}).result->pdispVal,
                       probe.get()));
    EXPECT_EQ(describe(*invoke(face.get(), L"ModuleIsRegistred", {*object(window.get())}).result), L"11:-1");
}

TEST_F(Dispatch, OnlyHMIFaceLaysItselfOutAgainByName) {
    constexpr DISPID kInvokeResize = 5;  // as the type library numbers it
    // By name, by its id and through the interface.
    const auto resize = [](IDispatch* window) {
        const wchar_t* name = L"invokeresize";
        DISPID id = 0;
        return std::tuple(window->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&name), 1, 0, &id),
                          invoke(window, kInvokeResize, DISPATCH_METHOD).status,
                          query<_FaceForm>(window)->invokeResize());
    };
    const auto windowOf = [&] {
        ComPtr<IDispatch> window;
        EXPECT_HRESULT_SUCCEEDED(face->GetFaceForm(window.put()));
        return window;
    };
    open();
    EXPECT_EQ(resize(windowOf().get()),
              std::tuple(DISP_E_UNKNOWNNAME, DISP_E_MEMBERNOTFOUND, MAKE_HRESULT(1, FACILITY_CONTROL, 438)));
    face->FaceClose();

    std::tuple<HRESULT, HRESULT, HRESULT> offline{};
    probe->firstKeptId = eFaceStartup;
    // FaceOpen is followed directly by the check, so the handler has to run within that call;
    // closing the face lets it return.
    probe->onEvent = [&](_Event&) {
        offline = resize(windowOf().get());
        return face->FaceClose();
    };
    add(probe.get());
    LONG result = -1;
    face->FaceOpen(ZUL_Offline, Bstr(L"com_tests").get(), &result);
    EXPECT_EQ(offline, std::tuple(S_OK, S_OK, S_OK));
}

TEST_F(Dispatch, OnlyTrueEnablesThePureFace) {
    open();
    const HWND window = FindWindowW(L"quavface.Window", L"com_tests");
    ASSERT_TRUE(window);
    // Only -1 enables: 1 is neither VARIANT_TRUE nor VARIANT_FALSE and must disable the window.
    // The values alternate, so each one after the first has to change the state left by the one
    // before.
    for (const VARIANT_BOOL value : {VARIANT_FALSE, VARIANT_TRUE, VARIANT_BOOL{1}, VARIANT_TRUE}) {
        VARIANT_BOOL focus = value;
        EXPECT_HRESULT_SUCCEEDED(face->MaskFocus(&focus));
        EXPECT_EQ(IsWindowEnabled(window) != FALSE, value == VARIANT_TRUE) << value;
        EXPECT_EQ(focus, value);
    }
}

}  // namespace
}  // namespace client
