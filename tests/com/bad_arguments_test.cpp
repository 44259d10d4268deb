#include <set>
#include <span>

#include "tests/com/client.h"

namespace client {
namespace {

using Names = std::set<std::wstring>;

/// Calls every member of the type library with what it cannot use. A crash ends the test program.
class BadArguments : public FaceTest {
protected:
    template <class Interface>
    void walk(IUnknown* object, const Names& except = {}) {
        const auto target = query<Interface>(object);
        ASSERT_TRUE(target);
        forEachSlot(target.get(), __uuidof(Interface),
                    [&](const std::wstring& name, const FUNCDESC& function) {
                        if (except.contains(name)) return;
                        SCOPED_TRACE(name);
                        callByName(target.get(), function);
                        callWithNulls(target.get(), function, true);
                        callWithNulls(target.get(), function, false);
                    });
    }

private:
    static bool isResult(const ELEMDESC& parameter) {
        return parameter.paramdesc.wParamFlags & PARAMFLAG_FRETVAL;
    }

    void callByName(IDispatch* target, const FUNCDESC& function) {
        const auto word = text(L"word");
        const auto stranger = object(probe.get());
        const auto strangers = array({*stranger}, -1);
        const std::vector<VARIANT> values = {raw(VT_ERROR, DISP_E_PARAMNOTFOUND),
                                             raw(VT_EMPTY),
                                             raw(VT_NULL),
                                             raw(VT_BSTR),
                                             raw(VT_DISPATCH),
                                             raw(VT_ARRAY | VT_VARIANT),
                                             raw(VT_ARRAY | VT_BSTR),
                                             raw(VT_I2, -32768),
                                             raw(VT_I4, 2147483647),
                                             raw(VT_TYPEMASK),
                                             reference(VT_VARIANT, nullptr),
                                             reference(VT_BSTR, nullptr),
                                             *word,
                                             *stranger,
                                             *strangers};
        const std::size_t count =
            function.cParams -
            std::ranges::count_if(std::span(function.lprgelemdescParam, function.cParams), isResult);

        const auto expectSound = [&](const std::vector<VARIANT>& arguments) {
            const auto outcome =
                invoke(target, function.memid, static_cast<WORD>(function.invkind), arguments);
            EXPECT_NE(outcome.status, E_UNEXPECTED);
            EXPECT_NE(outcome.status, DISP_E_MEMBERNOTFOUND);
            EXPECT_EQ(outcome.description.empty(), !outcome.isException);
        };
        for (std::size_t given = 0; given <= count + 1; ++given)
            expectSound(std::vector(given, raw(VT_EMPTY)));
        // One at a time, among arguments that pass, so that each gets as far as it can.
        for (std::size_t position = 0; position < count; ++position) {
            for (const VARIANT& value : values) {
                std::vector<VARIANT> arguments;
                for (const ELEMDESC& parameter : std::span(function.lprgelemdescParam, count)) {
                    arguments.push_back(raw(nullTypeOf(parameter.tdesc)));
                }
                arguments[position] = value;
                expectSound(arguments);
            }
        }
    }

    /// The type of a zeroed VARIANT that a parameter accepts.
    static VARTYPE nullTypeOf(const TYPEDESC& type) {
        if (type.vt == VT_PTR)
            return type.lptdesc->vt == VT_USERDEFINED ? VARTYPE{VT_DISPATCH} : nullTypeOf(*type.lptdesc);
        if (type.vt == VT_SAFEARRAY) return VT_ARRAY | VT_VARIANT;
        return type.vt == VT_USERDEFINED || type.vt == VT_VARIANT ? VARTYPE{VT_EMPTY} : type.vt;
    }

    static void callWithNulls(IDispatch* target, const FUNCDESC& function, bool takeResult) {
        OwnedVariant result;
        std::vector<VARTYPE> types;
        std::vector<VARIANT> values(function.cParams);
        std::vector<VARIANT*> addresses;
        for (const ELEMDESC& parameter : std::span(function.lprgelemdescParam, function.cParams)) {
            VARIANT& value = values[types.size()];
            types.push_back(parameter.tdesc.vt == VT_VARIANT ? VT_VARIANT : VT_I8);
            addresses.push_back(&value);
            if (!isResult(parameter) || !takeResult) continue;
            result->vt = nullTypeOf(parameter.tdesc);
            value.byref = result->vt == VT_EMPTY ? static_cast<void*>(result.get()) : &result->byref;
        }
        VARIANT status{};
        SetErrorInfo(0, nullptr);
        ASSERT_HRESULT_SUCCEEDED(DispCallFunc(target, function.oVft, CC_STDCALL, VT_ERROR, function.cParams,
                                              types.data(), addresses.data(), &status));
        ComPtr<IErrorInfo> description;
        EXPECT_TRUE(SUCCEEDED(status.scode) || GetErrorInfo(0, description.put()) == S_OK);
    }
};

TEST_F(BadArguments, BeforeFaceOpen) {
    walk<_SystemTimer>(newTimer().get());
    walk<_Face>(face.get());
    walk<_Device>(create<IUnknown>(L"quavface.Device").get());
    walk<_FaceRef>(create<IUnknown>(L"quavface.FaceRef").get());
    walk<_Modul>(create<IUnknown>(L"quavface.Modul").get());
    walk<_ResourceAccess>(create<IUnknown>(L"quavface.ResourceAccess").get());

    const auto log = create<_SystemLogWrapper>(L"quavface.SystemLogWrapper");
    walk<_SystemLogWrapper>(log.get());
    log->LogInfoSetModuleId(nullptr);
    log->LogInfoFileNameSet(Bstr(L"com_tests").address(), 65536);
}

TEST_F(BadArguments, WithAnOpenWindowAndAfterFaceClose) {
    add(probe.get());
    open();
    send(1001);
    ASSERT_TRUE(pumpUntil([&] { return !probe->events.empty(); }));
    walk<_Event>(probe->events[0].get());

    ComPtr<IDispatch> window;
    ASSERT_HRESULT_SUCCEEDED(face->GetFaceForm(window.put()));
    const auto walkAll = [&](const Names& except) {
        walk<_Face>(face.get(), except);
        walk<_MainForm>(window.get(), except);
        walk<_FaceForm>(window.get());
        walk<_Modul>(window.get());
    };
    walkAll({L"FaceClose", L"MsgBoxModal", L"InputBoxModal"});  // a modal box would wait for its answer
    face->FaceClose();
    walkAll({});
}

}  // namespace
}  // namespace client
