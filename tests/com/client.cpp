#include "tests/com/client.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace client {
namespace {

std::string debuggerOutput;

LONG CALLBACK catchDebuggerOutput(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode == DBG_PRINTEXCEPTION_C) {
        debuggerOutput += reinterpret_cast<const char*>(record.ExceptionInformation[1]);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

class Apartment : public testing::Environment {
public:
    void SetUp() override {
        ASSERT_HRESULT_SUCCEEDED(OleInitialize(nullptr));
        // The library keeps its first Face for ever; so that one is none of the tests'.
        ASSERT_TRUE(create<_Face>(L"quavface.Face"));
    }
    void TearDown() override { OleUninitialize(); }
};

const auto* const apartment = testing::AddGlobalTestEnvironment(new Apartment);

}  // namespace

ULONG references(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

std::array<int, 3> handleCounts() {
    std::array<int, 3> counts{};
    for (std::uintptr_t handle = 1; handle < 0x2000; ++handle) {
        DWORD process = 0;
        GetWindowThreadProcessId(reinterpret_cast<HWND>(handle), &process);
        counts[0] += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
        counts[1] += process == GetCurrentProcessId();
        counts[2] += IsMenu(reinterpret_cast<HMENU>(handle));
    }
    return counts;
}

bool isSame(IUnknown* a, IUnknown* b) {
    return a && query<IUnknown>(a) == query<IUnknown>(b);
}

bool pumpUntil(const std::function<bool()>& condition, DWORD ms) {
    for (const auto deadline = GetTickCount64() + ms; !condition();) {
        if (GetTickCount64() > deadline) return false;
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else {
            // Short, for conditions that another thread fulfils.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    return true;
}

VARIANT raw(VARTYPE type, LONGLONG bits) {
    VARIANT value{};
    value.vt = type;
    value.llVal = bits;
    return value;
}

VARIANT reference(VARTYPE type, void* target) {
    return raw(VT_BYREF | type, reinterpret_cast<LONG_PTR>(target));
}

OwnedVariant number(LONG value) {
    return OwnedVariant(raw(VT_I4, value));
}

OwnedVariant text(std::wstring_view value) {
    return OwnedVariant(raw(VT_BSTR, reinterpret_cast<LONG_PTR>(Bstr(value).detach())));
}

OwnedVariant object(IDispatch* value) {
    return OwnedVariant(raw(VT_DISPATCH, reinterpret_cast<LONG_PTR>(ComPtr(value).detach())));
}

OwnedVariant array(const std::vector<VARIANT>& elements, LONG lowerBound) {
    OwnedVariant value(raw(VT_ARRAY | VT_VARIANT));
    value->parray = SafeArrayCreateVector(VT_VARIANT, lowerBound, static_cast<ULONG>(elements.size()));
    for (VARIANT element : elements) {
        SafeArrayPutElement(value->parray, &lowerBound, &element);
        ++lowerBound;
    }
    return value;
}

std::wstring describe(const VARIANT& value) {
    std::wstring result = std::to_wstring(value.vt) + L':';
    if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN || value.vt == VT_ERROR) {
        return result + std::to_wstring(value.vt == VT_ERROR ? value.scode : value.llVal);
    }
    if ((value.vt & VT_ARRAY) && value.parray) {
        const SAFEARRAYBOUND bound = value.parray->rgsabound[0];
        result += std::to_wstring(bound.lLbound) + L'+' + std::to_wstring(bound.cElements);
        if (value.vt != (VT_ARRAY | VT_VARIANT)) return result;
        for (const VARIANT& element :
             std::span(static_cast<VARIANT*>(value.parray->pvData), bound.cElements)) {
            result += L' ' + describe(element);
        }
        return result;
    }
    OwnedVariant asText;
    VariantChangeType(asText.get(), const_cast<VARIANT*>(&value), 0, VT_BSTR);
    return result.append(quavface::win32::view(asText->bstrVal));
}

Outcome invoke(IDispatch* target, DISPID id, WORD flags, std::vector<VARIANT> arguments) {
    std::ranges::reverse(arguments);
    DISPID assigned = DISPID_PROPERTYPUT;
    const bool assigns = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) && !arguments.empty();
    DISPPARAMS parameters{arguments.data(), &assigned, static_cast<UINT>(arguments.size()), assigns};
    EXCEPINFO exception{};
    Outcome outcome;
    outcome.status = target->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                    outcome.result.get(), &exception, &outcome.badArgument);
    outcome.isException = outcome.status == DISP_E_EXCEPTION;
    if (outcome.isException) outcome.status = exception.scode;
    outcome.description = quavface::win32::view(exception.bstrDescription);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrSource);
    return outcome;
}

Outcome invoke(IDispatch* target, const wchar_t* name, std::vector<VARIANT> arguments, WORD flags) {
    DISPID id = DISPID_UNKNOWN;
    EXPECT_HRESULT_SUCCEEDED(target->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&name), 1, 0, &id));
    return invoke(target, id, flags, std::move(arguments));
}

void forEachSlot(IDispatch* object, REFIID dualInterface,
                 const std::function<void(const std::wstring&, const FUNCDESC&)>& visit) {
    ComPtr<ITypeInfo> own, dispatchHalf, type;
    ComPtr<ITypeLib> library;
    HREFTYPE vtableHalf = 0;
    ASSERT_HRESULT_SUCCEEDED(object->GetTypeInfo(0, 0, own.put()));
    ASSERT_HRESULT_SUCCEEDED(own->GetContainingTypeLib(library.put(), nullptr));
    ASSERT_HRESULT_SUCCEEDED(library->GetTypeInfoOfGuid(dualInterface, dispatchHalf.put()));
    ASSERT_HRESULT_SUCCEEDED(dispatchHalf->GetRefTypeOfImplType(static_cast<UINT>(-1), &vtableHalf));
    ASSERT_HRESULT_SUCCEEDED(dispatchHalf->GetRefTypeInfo(vtableHalf, type.put()));

    UINT index = 0;
    for (FUNCDESC* function; SUCCEEDED(type->GetFuncDesc(index, &function)); ++index) {
        Bstr name;
        type->GetDocumentation(function->memid, name.put(), nullptr, nullptr, nullptr);
        visit(name.str(), *function);
        type->ReleaseFuncDesc(function);
    }
    EXPECT_GT(index, 0u);
}

HRESULT Module::init(_Face** f, VARIANT tag) {
    face = ComPtr(*f);
    maskTag = describe(tag);
    return S_OK;
}

HRESULT Module::Free() {
    face.reset();
    ++frees;
    return S_OK;
}

HRESULT Module::EventCatch(_Event** e) {
    LONG id = 0;
    (*e)->get_Id(&id);
    if (id < firstKeptId) return S_OK;
    events.emplace_back(*e);
    return onEvent ? onEvent(**e) : S_OK;
}

LogWatch::LogWatch() : handler_(AddVectoredExceptionHandler(TRUE, catchDebuggerOutput)) {
    debuggerOutput.clear();
}

LogWatch::~LogWatch() {
    RemoveVectoredExceptionHandler(handler_);
}

const std::string& LogWatch::text() const {
    return debuggerOutput;
}

void FaceTest::SetUp() {
    face = create<_Face>(L"quavface.Face");
    ASSERT_TRUE(face);
}

void FaceTest::TearDown() {
    if (face) face->FaceClose();
    probe->events.clear();
    face.reset();
    EXPECT_EQ(references(probe.get()), 1u);
}

void FaceTest::open() {
    LONG result = -1;
    face->FaceOpen(HMI_PURE, Bstr(L"com_tests").get(), &result);
    if (result != 0) throw std::runtime_error("the window did not open");
}

ComPtr<_SystemTimer> FaceTest::newTimer() {
    ComPtr<_SystemTimer> timer;
    EXPECT_HRESULT_SUCCEEDED(face->TimerNew(timer.put()));
    return timer;
}

void FaceTest::add(_Modul* module) {
    EXPECT_HRESULT_SUCCEEDED(face->ModuleRegister(&module));
}

HRESULT FaceTest::send(LONG id, SAFEARRAY* tags) {
    return face->EventSend(id, Bstr(L"test").get(), &tags);
}

}  // namespace client
