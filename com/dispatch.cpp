/*
 * Carries out a late-bound call on a dual interface. findMember() picks the member, and invoke()
 * sorts the caller's arguments, converts each into a Slot, calls the vtable method and hands back
 * changed texts and the result. Arguments that do not fit end the call before the member runs, by
 * a BadArgument that invoke() turns into its reason. A failure of the member itself is reported as
 * an exception with the current error information.
 */
#include "com/dispatch.h"

#include <algorithm>
#include <vector>

#include "com/variants.h"
#include "platform/win32/com_error.h"

namespace quavface::com {
namespace {

constexpr VARTYPE kVariantArray = VT_ARRAY | VT_VARIANT;

/// Why an argument cannot be passed.
struct BadArgument {
    HRESULT reason;
    const VARIANT* argument = nullptr;
};

/// The caller's arguments in the order of the parameters; null where none was given.
std::vector<VARIANT*> inParameterOrder(const Member& member, const DISPPARAMS& given) {
    std::vector<VARIANT*> arguments(member.parameters.size());
    if (given.cArgs > arguments.size()) throw BadArgument{DISP_E_BADPARAMCOUNT};
    // DISPPARAMS lists the named arguments first and then the positional ones from last to first.
    // For f(a, b, c), index 0 holds c and goes to position 3 - 1 - 0 = 2, while index 2 holds a
    // and goes to 0.
    for (UINT index = given.cNamedArgs; index < given.cArgs; ++index) {
        arguments[given.cArgs - 1 - index] = &given.rgvarg[index];
    }
    const bool assigns = member.kind & (INVOKE_PROPERTYPUT | INVOKE_PROPERTYPUTREF);
    for (UINT index = 0; index < given.cNamedArgs; ++index) {
        const DISPID name = given.rgdispidNamedArgs[index];
        // The new value of a property comes under the name DISPID_PROPERTYPUT and belongs to the
        // last parameter. Otherwise the name is itself the position of the parameter.
        const std::size_t position = assigns && name == DISPID_PROPERTYPUT ? arguments.size() - 1 : name;
        // A negative name has become a huge unsigned position and is caught here as well, as is a
        // parameter that was given twice.
        if (position >= arguments.size() || arguments[position]) {
            throw BadArgument{DISP_E_PARAMNOTFOUND, &given.rgvarg[index]};
        }
        arguments[position] = &given.rgvarg[index];
    }
    return arguments;
}

OwnedVariant defaultOf(const Parameter& parameter) {
    OwnedVariant value;
    // A missing variant is marked in the usual COM way, as VT_ERROR with DISP_E_PARAMNOTFOUND, so
    // the member can tell it from an empty one.
    value->vt = parameter.type == VT_VARIANT ? VARTYPE{VT_ERROR} : parameter.type;
    // A short and a Boolean lie in the low half; a text's default is null, which is empty.
    value->lVal = parameter.type == VT_VARIANT ? DISP_E_PARAMNOTFOUND : parameter.defaultNumber;
    return value;
}

// Works on a copy, so the caller's argument keeps its type and value.
OwnedVariant converted(const VARIANT& argument, const Parameter& parameter) {
    OwnedVariant value = copyOf(argument);
    if (parameter.type == VT_DISPATCH) {
        OwnedVariant object;
        // The vtable method expects a pointer to exactly the declared interface, so any other
        // pointer has to be queried for it. A null object passes without a query.
        if ((value->vt != VT_DISPATCH && value->vt != VT_UNKNOWN) ||
            (value->punkVal && FAILED(value->punkVal->QueryInterface(parameter.iid, &object->byref)))) {
            throw BadArgument{DISP_E_TYPEMISMATCH, &argument};
        }
        // Set only after the query has succeeded, so that a failure leaves an empty variant with
        // nothing to release.
        object->vt = VT_DISPATCH;
        return object;
    }
    // An array of variants must match exactly. Other types are converted where possible: the text
    // "12" becomes the number 12 for a short, but 70000 fails with DISP_E_OVERFLOW, which is
    // passed on as it is.
    if (value->vt == parameter.type) return value;
    const HRESULT result = parameter.type == kVariantArray
                               ? DISP_E_TYPEMISMATCH
                               : VariantChangeType(value.get(), value.get(), 0, parameter.type);
    if (FAILED(result))
        throw BadArgument{result == DISP_E_OVERFLOW ? result : DISP_E_TYPEMISMATCH, &argument};
    return value;
}

/// One argument of the call through the vtable.
class Slot {
public:
    void fill(const Parameter& parameter, VARIANT* argument) {
        // The caller's variant is used directly, without a copy, so a by-reference parameter lets
        // the member work on the original.
        if (parameter.type == VT_VARIANT && argument)
            return pass(VT_VARIANT, *argument, parameter.byReference);
        if (!isOmitted(argument)) {
            value_ = converted(*argument, parameter);
        } else if (parameter.optional) {
            value_ = defaultOf(parameter);
        } else {
            throw BadArgument{argument ? DISP_E_PARAMNOTOPTIONAL : DISP_E_BADPARAMCOUNT};
        }
        pass(parameter.type, *value_.get(), parameter.byReference);
        if (parameter.type == VT_BSTR && argument && (argument->vt & VT_BYREF)) {
            variable_ = argument;
            textBefore_ = value_->bstrVal;
        }
    }

    void receiveResult(VARTYPE type) { pass(type, *value_.get(), true); }

    VARIANT takeResult() {
        // Through a typed pointer the member writes only the value, so the type is added
        // afterwards. A VARIANT result brings its own.
        if (type_ != (VT_BYREF | VT_VARIANT)) value_->vt = type_ & VT_TYPEMASK;
        return value_.detach();
    }

    /// Gives the caller's variable a text that the member has replaced. No member changes anything else.
    void writeBack() {
        // Only the pointers are compared, because the member may have freed the old text. The
        // swaps then give the caller the new text and leave the caller's former one to be freed
        // with this slot.
        if (!variable_ || value_->bstrVal == textBefore_) return;
        if (variable_->vt == (VT_BYREF | VT_BSTR)) std::swap(*variable_->pbstrVal, value_->bstrVal);
        if (variable_->vt == (VT_BYREF | VT_VARIANT)) std::swap(*variable_->pvarVal, *value_.get());
    }

    VARTYPE type() const { return type_; }
    VARIANT* passed() { return &passed_; }

private:
    void pass(VARTYPE type, VARIANT& value, bool byReference) {
        type_ = type;
        // A plain copy that owns nothing; the text or object in it still belongs to `value`.
        passed_ = value;
        if (!byReference) return;
        passed_.vt = type_ |= VT_BYREF;
        // The members of the union share one address, so this points to the value whatever its
        // type.
        passed_.byref = type == VT_VARIANT ? static_cast<void*>(&value) : &value.byref;
    }

    OwnedVariant value_;
    VARTYPE type_ = VT_EMPTY;
    VARIANT passed_{};
    VARIANT* variable_ = nullptr;
    BSTR textBefore_ = nullptr;
};

HRESULT callThroughVtable(void* object, const Member& member, std::vector<Slot>& slots) {
    std::vector<VARTYPE> types;
    std::vector<VARIANT*> values;
    for (Slot& slot : slots) {
        types.push_back(slot.type());
        values.push_back(slot.passed());
    }
    VARIANT returned{};
    // The check concerns only the making of the call. What the member itself returned arrives in
    // `returned`, as VT_ERROR asks for.
    win32::check(DispCallFunc(object, member.vtableOffset, CC_STDCALL, VT_ERROR,
                              static_cast<UINT>(slots.size()), types.data(), values.data(), &returned));
    return returned.scode;
}

HRESULT reportException(HRESULT failure, EXCEPINFO* exception) {
    if (!exception) return failure;
    *exception = {};
    exception->scode = failure;
    // GetErrorInfo returns S_FALSE when there is no error object, and the texts then stay null.
    // Otherwise they become the caller's to free.
    if (win32::ComPtr<IErrorInfo> info; GetErrorInfo(0, info.put()) == S_OK) {
        info->GetSource(&exception->bstrSource);
        info->GetDescription(&exception->bstrDescription);
    }
    return DISP_E_EXCEPTION;
}

}  // namespace

const Member* findMember(REFIID dualInterface, DISPID id, WORD flags) {
    const auto& members = membersOf(dualInterface);
    // Reading and writing a property share one id and differ in kind. A caller may also combine
    // flags, such as method and property get, and then either kind matches.
    const auto found = std::ranges::find_if(
        members, [&](const Member& member) { return member.id == id && (member.kind & flags); });
    return found == members.end() ? nullptr : &*found;
}

HRESULT invoke(void* object, const Member& member, const DISPPARAMS& given, VARIANT* result,
               EXCEPINFO* exception, UINT* badArgument) try {
    // Checked before anything reads the arrays or subtracts the counts.
    if (given.cNamedArgs > given.cArgs || (given.cArgs > 0 && !given.rgvarg) ||
        (given.cNamedArgs > 0 && !given.rgdispidNamedArgs)) {
        return E_INVALIDARG;
    }
    const auto arguments = inParameterOrder(member, given);
    const bool hasResult = member.result != VT_EMPTY;
    // Sized once and never grown, since moving the slots would break the pointers inside them. The
    // result takes one more slot after the parameters.
    std::vector<Slot> slots(arguments.size() + hasResult);
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        slots[index].fill(member.parameters[index], arguments[index]);
    }
    if (hasResult) slots.back().receiveResult(member.result);

    const HRESULT outcome = callThroughVtable(object, member, slots);
    if (FAILED(outcome)) return reportException(outcome, exception);
    // Reached only on success, so a failed call leaves the caller's text variables as they were.
    for (Slot& slot : slots) slot.writeBack();
    // Owned here first, so a result that the caller did not ask for is still freed.
    OwnedVariant answer(hasResult ? slots.back().takeResult() : VARIANT{});
    if (result) *result = answer.detach();
    return S_OK;
} catch (const BadArgument& bad) {
    // The index counts in the caller's own reversed array: for f(a, b, c), a bad a is reported as
    // 2. An argument that was never given has no index, and the variable is left alone.
    if (badArgument && bad.argument) *badArgument = static_cast<UINT>(bad.argument - given.rgvarg);
    return bad.reason;
}

}  // namespace quavface::com
