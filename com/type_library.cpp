/*
 * Loads the DLL's type library on first use and turns the interface descriptions in it into
 * `Member` lists. `membersOf` looks in a cache; on a miss `readMembers` goes to the vtable half of
 * the dual interface and describes its functions and their parameters. Library and cache live in
 * one object that `releaseTypeLibrary` deletes. References from `typeLibrary` and `membersOf` must
 * not be used after that, and the next call loads everything again.
 */
#include "com/type_library.h"

#include <oleauto.h>

#include <list>
#include <span>
#include <utility>

#include "com/server.h"
#include "platform/scope_exit.h"
#include "platform/win32/bstr.h"
#include "platform/win32/com_error.h"

namespace quavface::com {
namespace {

using win32::check;
using win32::ComPtr;

struct LoadedLibrary {
    ComPtr<ITypeLib> library;
    // A list, because `membersOf` returns references into it: adding an interface to a vector
    // could move the earlier ones.
    std::list<std::pair<IID, std::vector<Member>>> interfaces;
};

LoadedLibrary* loaded = nullptr;

LoadedLibrary& load() {
    if (!loaded) {
        ComPtr<ITypeLib> library;
        // `REGKIND_NONE` loads without registering. If this throws, `loaded` is still null and the
        // next call tries again.
        check(LoadTypeLibEx(libraryPath().c_str(), REGKIND_NONE, library.put()));
        loaded = new LoadedLibrary{std::move(library)};
    }
    return *loaded;
}

ComPtr<ITypeInfo> referredType(ITypeInfo& owner, HREFTYPE reference) {
    ComPtr<ITypeInfo> type;
    check(owner.GetRefTypeInfo(reference, type.put()));
    return type;
}

// Strips the pointers off the type and counts them. `BSTR*` has one, which gives VT_BSTR by
// reference.
Parameter describe(ITypeInfo& owner, const ELEMDESC& element) {
    Parameter parameter;
    const TYPEDESC* type = &element.tdesc;
    int pointers = 0;
    for (; type->vt == VT_PTR; type = type->lptdesc) ++pointers;

    // An array is described as one of variants, whatever element type it declares.
    parameter.type = type->vt == VT_SAFEARRAY ? VARTYPE{VT_ARRAY | VT_VARIANT} : type->vt;
    if (type->vt == VT_USERDEFINED) {
        const TYPEATTR referred = attributesOf(*referredType(owner, type->hreftype));
        // A reference to a dual interface may lead to either of its halves.
        const bool isInterface = referred.typekind == TKIND_DISPATCH || referred.typekind == TKIND_INTERFACE;
        parameter.type = isInterface ? VT_DISPATCH : VT_I4;
        if (isInterface) {
            parameter.iid = referred.guid;
            // An interface is already a pointer, so the first level belongs to the type: `_Face*`
            // leaves 0 and is by value, `_Face**` leaves 1 and is by reference.
            --pointers;
        }
    }
    parameter.byReference = pointers > 0;

    const PARAMDESC& usage = element.paramdesc;
    parameter.optional = usage.wParamFlags & PARAMFLAG_FOPT;
    VARIANT number{};
    // A default that cannot be converted to a number leaves `defaultNumber` at 0.
    if ((usage.wParamFlags & PARAMFLAG_FHASDEFAULT) &&
        SUCCEEDED(VariantChangeType(&number, &usage.pparamdescex->varDefaultValue, 0, VT_I4))) {
        parameter.defaultNumber = number.lVal;
    }
    return parameter;
}

Member describe(ITypeInfo& owner, const FUNCDESC& function) {
    Member member{function.memid, function.invkind, static_cast<ULONG_PTR>(function.oVft)};
    for (const ELEMDESC& element : std::span(function.lprgelemdescParam, function.cParams)) {
        // The parameter marked as the return value becomes `result` and is not counted among the
        // arguments a caller passes.
        if (element.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
            member.result = describe(owner, element).type;
        } else {
            member.parameters.push_back(describe(owner, element));
        }
    }
    return member;
}

std::vector<Member> readMembers(REFIID dualInterface) {
    constexpr UINT kVtableHalf = static_cast<UINT>(-1);
    const auto dispatchHalf = typeInfo(dualInterface);
    HREFTYPE reference = 0;
    // The index -1 leads from the dispatch half of a dual interface to its vtable half, where the
    // return value is still a parameter with its own flag.
    check(dispatchHalf->GetRefTypeOfImplType(kVtableHalf, &reference));
    const auto type = referredType(*dispatchHalf, reference);

    std::vector<Member> members;
    for (UINT index = 0, count = attributesOf(*type).cFuncs; index < count; ++index) {
        FUNCDESC* function = nullptr;
        check(type->GetFuncDesc(index, &function));
        // Released at the end of each round, even if `describe` throws.
        const ScopeExit release([&] { type->ReleaseFuncDesc(function); });
        members.push_back(describe(*type, *function));
    }
    return members;
}

}  // namespace

ITypeLib& typeLibrary() {
    return *load().library;
}

void releaseTypeLibrary() {
    delete std::exchange(loaded, nullptr);
}

std::wstring libraryPath() {
    constexpr DWORD kLongestPath = 32767;
    std::vector<wchar_t> path(kLongestPath + 1);
    // The returned length sets the size of the string; on failure it is 0 and the path is empty.
    return {path.data(), GetModuleFileNameW(server::module(), path.data(), kLongestPath)};
}

ComPtr<ITypeInfo> typeInfo(REFGUID guid) {
    ComPtr<ITypeInfo> type;
    check(typeLibrary().GetTypeInfoOfGuid(guid, type.put()));
    return type;
}

std::wstring nameOf(ITypeInfo& type) {
    win32::Bstr name;
    type.GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr);
    return name.str();
}

TYPEATTR attributesOf(ITypeInfo& type) {
    TYPEATTR* attributes = nullptr;
    check(type.GetTypeAttr(&attributes));
    const ScopeExit release([&] { type.ReleaseTypeAttr(attributes); });
    // Copied before the release runs. Pointers inside the copy, such as those in `tdescAlias`,
    // must not be followed afterwards.
    return *attributes;
}

const std::vector<Member>& membersOf(REFIID dualInterface) {
    auto& interfaces = load().interfaces;
    for (const auto& [iid, members] : interfaces) {
        if (iid == dualInterface) return members;
    }
    // `readMembers` finishes before the list grows, so a failure leaves no incomplete entry in the
    // cache.
    return interfaces.emplace_back(dualInterface, readMembers(dualInterface)).second;
}

}  // namespace quavface::com
