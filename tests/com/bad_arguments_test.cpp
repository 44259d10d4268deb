/*
 * Calls the members of the COM interfaces with arguments they cannot use and checks that they fail
 * in an orderly way. For each member found in the type information, walk goes through IDispatch
 * with wrong counts and types, and then straight through the vtable with nulls. The tests do this
 * before a face is opened, while its window is open, and after it is closed. Modal boxes would
 * block the walk, so with an open window they get a pass of their own, with a module that answers
 * them.
 */
#include <bit>
#include <set>
#include <span>

#include "tests/com/client.h"

namespace client {
namespace {

using Names = std::set<std::wstring>;

// The variant type that fills exactly one pointer-sized argument slot in DispCallFunc.
constexpr VARTYPE kPointerSized = sizeof(void*) == 8 ? VARTYPE{VT_I8} : VARTYPE{VT_I4};

/// An array of `type` that is allocated, its elements empty.
OwnedVariant emptyArray(VARTYPE type, std::vector<SAFEARRAYBOUND> bounds) {
    OwnedVariant value(raw(VT_ARRAY | type));
    // Each bound is a count and a lower index: {2, 0} makes elements 0 and 1.
    value->parray = SafeArrayCreate(type, static_cast<UINT>(bounds.size()), bounds.data());
    return value;
}

/// Sends every answer of a box whenever a mask comes to the top, so that a modal box returns.
class Answerer : public Module {
public:
    Answerer() {
        firstKeptId = eFaceMaskOnTop;
        onEvent = [this](_Event& event) {
            // Drops the recorded events, so that they do not pile up over the many boxes.
            events.clear();
            LONG id = 0;
            event.get_Id(&id);
            if (id == eFaceMaskOnTop) ++tops;
            // Other events send nothing, as the condition also tests the id. Every value from eOk
            // to eNo is sent, because the boxes differ in the answers they accept.
            for (LONG answer = eOk; id == eFaceMaskOnTop && answer <= eNo; ++answer) {
                SAFEARRAY* tags = nullptr;
                face->EventSend(answer, Bstr(L"answer").get(), &tags);
            }
            return S_OK;
        };
    }

    // Counts the masks that came to the top, so that a test can tell whether a box opened at all.
    int tops = 0;
};

/// Calls every member of the type library with what it cannot use. A crash ends the test program.
class BadArguments : public FaceTest {
protected:
    /// With `only`, just those members.
    template <class Interface>
    void walk(IUnknown* object, const Names& except = {}, const Names& only = {}) {
        const auto target = query<Interface>(object);
        // Ends just this walk, not the test that called it.
        ASSERT_TRUE(target);
        forEachSlot(target.get(), __uuidof(Interface),
                    [&](const std::wstring& name, const FUNCDESC& function) {
                        if (except.contains(name) || (!only.empty() && !only.contains(name))) return;
                        // Adds the member's name to each failure reported while it is being
                        // called.
                        SCOPED_TRACE(name);
                        callByName(target.get(), function);
                        // Called twice: first with a valid place for the result, then with null
                        // there too.
                        callWithNulls(target.get(), function, true);
                        callWithNulls(target.get(), function, false);
                    });
    }

private:
    static bool isResult(const ELEMDESC& parameter) {
        // Marks the parameter that carries the return value, which a caller through IDispatch does
        // not pass.
        return parameter.paramdesc.wParamFlags & PARAMFLAG_FRETVAL;
    }

    void callByName(IDispatch* target, const FUNCDESC& function) {
        const auto word = text(L"word");
        const auto stranger = object(probe.get());
        const auto strangers = array({*stranger}, -1);
        const auto mute = makeCom<Untyped<IDispatch>>();  // an object, but none of the interfaces asked for
        const auto bare = makeCom<ComObject<IUnknown>>();
        const auto texts = emptyArray(VT_BSTR, {{2, 0}});
        const auto grid = emptyArray(VT_VARIANT, {{2, 0}, {2, 0}});
        OwnedVariant keys;  // a record
        ASSERT_HRESULT_SUCCEEDED(face->KeySave(keys.get()));
        // What the references below point to; a member may change it.
        LONG number = 1000;
        auto referredWord = text(L"word");
        Bstr noText;
        ComPtr<IDispatch> noObject;
        SAFEARRAY* noArray = nullptr;
        // These are plain copies that own nothing. The variables above keep the texts, objects and
        // arrays alive and free them, so they must outlast this list.
        const std::vector<VARIANT> values = {
            raw(VT_ERROR, DISP_E_PARAMNOTFOUND),
            raw(VT_EMPTY),
            raw(VT_NULL),
            raw(VT_BSTR),
            raw(VT_DISPATCH),
            raw(VT_ARRAY | VT_VARIANT),
            raw(VT_ARRAY | VT_BSTR),
            raw(VT_I2, -32768),
            raw(VT_I4, 2147483647),
            raw(VT_TYPEMASK),
            raw(VT_BOOL, VARIANT_TRUE),
            raw(VT_R8, std::bit_cast<LONGLONG>(1e300)),
            raw(VT_UNKNOWN),
            reference(VT_VARIANT, nullptr),
            reference(VT_BSTR, nullptr),
            reference(VT_I4, &number),
            reference(VT_VARIANT, referredWord.get()),
            reference(VT_BSTR, noText.put()),
            reference(VT_DISPATCH, noObject.put()),
            reference(VT_ARRAY | VT_VARIANT, &noArray),
            *word,
            *stranger,
            *strangers,
            raw(VT_DISPATCH, reinterpret_cast<LONG_PTR>(static_cast<IDispatch*>(mute.get()))),
            raw(VT_UNKNOWN, reinterpret_cast<LONG_PTR>(static_cast<IUnknown*>(bare.get()))),
            *texts,
            *grid,
            *keys};
        // A member with three parameters, one of them its result, counts 2.
        const std::size_t count =
            function.cParams -
            std::ranges::count_if(std::span(function.lprgelemdescParam, function.cParams), isResult);

        // A call may fail, but not as E_UNEXPECTED or as an unknown member, and a description must
        // be there exactly when an exception was raised.
        const auto expectSound = [&](const std::vector<VARIANT>& arguments) {
            const auto outcome =
                invoke(target, function.memid, static_cast<WORD>(function.invkind), arguments);
            EXPECT_NE(outcome.status, E_UNEXPECTED);
            EXPECT_NE(outcome.status, DISP_E_MEMBERNOTFOUND);
            EXPECT_EQ(outcome.description.empty(), !outcome.isException);
        };
        // Runs from no argument to one too many: a member that takes 2 is called with 0, 1, 2 and
        // 3.
        for (std::size_t given = 0; given <= count + 1; ++given)
            expectSound(std::vector(given, raw(VT_EMPTY)));
        // One at a time, among arguments that pass, so that each gets as far as it can.
        for (std::size_t position = 0; position < count; ++position) {
            for (const VARIANT& value : values) {
                std::vector<VARIANT> arguments;
                // Takes the first count parameters, which relies on the result parameter being the
                // last.
                for (const ELEMDESC& parameter : std::span(function.lprgelemdescParam, count)) {
                    arguments.push_back(raw(nullTypeOf(parameter.tdesc)));
                }
                // With two parameters, the first round sends each bad value beside an accepted
                // second argument, and the second round swaps the roles.
                arguments[position] = value;
                expectSound(arguments);
            }
        }
        // A member may have stored an array through the reference. This is a bare pointer, so
        // nothing else would free it.
        if (noArray) SafeArrayDestroy(noArray);
    }

    /// The type of a zeroed VARIANT that a parameter accepts.
    static VARTYPE nullTypeOf(const TYPEDESC& type) {
        // A pointer to an interface is sent as a null object; other pointers are followed to what
        // they point to, so BSTR* gives VT_BSTR.
        if (type.vt == VT_PTR)
            return type.lptdesc->vt == VT_USERDEFINED ? VARTYPE{VT_DISPATCH} : nullTypeOf(*type.lptdesc);
        if (type.vt == VT_SAFEARRAY) return VT_ARRAY | VT_VARIANT;
        // An enumeration or a VARIANT is sent as VT_EMPTY, and a simple type stands for itself.
        return type.vt == VT_USERDEFINED || type.vt == VT_VARIANT ? VARTYPE{VT_EMPTY} : type.vt;
    }

    // Calls the member through its vtable slot, past the conversions of IDispatch, so the nulls
    // reach the code itself.
    static void callWithNulls(IDispatch* target, const FUNCDESC& function, bool takeResult) {
        OwnedVariant result;
        std::vector<VARTYPE> types;
        // Sized in advance, because addresses keeps pointers into it that a growing vector would
        // invalidate.
        std::vector<VARIANT> values(function.cParams);
        std::vector<VARIANT*> addresses;
        for (const ELEMDESC& parameter : std::span(function.lprgelemdescParam, function.cParams)) {
            // The size of types is the index of the current parameter, as its own entry is added
            // just below.
            VARIANT& value = values[types.size()];
            // Every other parameter is a pointer or an integer of at most a pointer's size, each taking one
            // slot: a wider one would shift the stack of an x86 callee.
            types.push_back(parameter.tdesc.vt == VT_VARIANT ? VARTYPE{VT_VARIANT} : kPointerSized);
            addresses.push_back(&value);
            // What is skipped here stays zeroed: a null pointer, a zero or an empty VARIANT.
            if (!isResult(parameter) || !takeResult) continue;
            // Setting the type before the call lets OwnedVariant release what the member stores.
            result->vt = nullTypeOf(parameter.tdesc);
            // A VARIANT result is written over the whole variable, another one into its data part:
            // for a BSTR* the member fills the field that bstrVal shares with byref.
            value.byref = result->vt == VT_EMPTY ? static_cast<void*>(result.get()) : &result->byref;
        }
        VARIANT status{};
        // Clears what an earlier call left, so that error information found afterwards stems from
        // this one.
        SetErrorInfo(0, nullptr);
        // The assertion covers the making of the call; the member's own HRESULT arrives in status.
        ASSERT_HRESULT_SUCCEEDED(DispCallFunc(target, function.oVft, CC_STDCALL, VT_ERROR, function.cParams,
                                              types.data(), addresses.data(), &status));
        ComPtr<IErrorInfo> description;
        // A failing member must leave an error object. GetErrorInfo answers S_FALSE when there is
        // none, which SUCCEEDED would let pass.
        EXPECT_TRUE(SUCCEEDED(status.scode) || GetErrorInfo(0, description.put()) == S_OK);
    }
};

// No window is open yet, so the members that show boxes are walked here without an exception.
TEST_F(BadArguments, BeforeFaceOpen) {
    walk<_SystemTimer>(newTimer().get());
    walk<_Face>(face.get());
    walk<_Device>(create<IUnknown>(L"quavface.Device").get());
    walk<_FaceRef>(create<IUnknown>(L"quavface.FaceRef").get());
    walk<_Modul>(create<IUnknown>(L"quavface.Modul").get());
    walk<_ResourceAccess>(create<IUnknown>(L"quavface.ResourceAccess").get());

    const auto log = create<_SystemLogWrapper>(L"quavface.SystemLogWrapper");
    walk<_SystemLogWrapper>(log.get());
    walk<_Modul>(create<IUnknown>(L"quavface.usrMsgBox").get());
    // The walk has called the log's members with odd values, so these two get definite ones again.
    log->LogInfoSetModuleId(nullptr);
    log->LogInfoFileNameSet(Bstr(L"com_tests").address(), 65536);
}

TEST_F(BadArguments, WithAnOpenWindowAndAfterFaceClose) {
    const auto timer = newTimer();
    const auto device = create<_Device>(L"quavface.Device");
    add(probe.get());
    open();
    ASSERT_HRESULT_SUCCEEDED(device->init(face.get()));
    send(1001);
    // An event object is obtained by receiving one, so the walk of _Event waits until the probe
    // has been sent something.
    ASSERT_TRUE(pumpUntil([&] { return !probe->events.empty(); }));
    walk<_Event>(probe->events[0].get());

    ComPtr<IDispatch> window;
    ASSERT_HRESULT_SUCCEEDED(face->GetFaceForm(window.put()));
    // The exceptions go to the face and its main form; the other objects are walked in full.
    const auto walkAll = [&](const Names& except) {
        walk<_Face>(face.get(), except);
        walk<_MainForm>(window.get(), except);
        walk<_FaceForm>(window.get(), {L"invokeResize"});  // offered by HMIFace alone
        walk<_Modul>(window.get());
        walk<_SystemTimer>(timer.get());
        walk<_Device>(device.get());
    };
    const Names modal = {L"MsgBoxModal", L"InputBoxModal"};
    {  // A modal box waits for its answer; first, while nothing else has touched the window.
        const auto answerer = makeCom<Answerer>();
        add(answerer.get());
        walk<_Face>(face.get(), {}, modal);
        // Without a box the walk would pass and prove nothing about the modal members.
        EXPECT_GT(answerer->tops, 0) << "no box opened";
        _Modul* module = answerer.get();
        // Takes the answerer out again, so that it does not react to masks in the walks that
        // follow. The call wants the address of a pointer, hence the variable.
        face->ModuleUnregister(&module);
    }
    // FaceClose would take away the window that the rest of the walk needs, and nobody answers a
    // modal box any more.
    walkAll({L"FaceClose", L"MsgBoxModal", L"InputBoxModal"});
    face->FaceClose();
    // With the face closed, FaceClose and the box members are called as well, on the same objects
    // as before.
    walkAll({});
}

}  // namespace
}  // namespace client
