/*
 * Translates between HRESULTs and `Error` in both directions, with the description travelling in
 * the thread's error info. `toError` prefers the callee's description to the system's, and
 * `toHresult` leaves one behind for the caller to fetch.
 */
#include "platform/win32/com_error.h"

#include <oleauto.h>

#include <array>
#include <cwchar>

#include "platform/win32/bstr.h"
#include "platform/win32/com_ptr.h"

namespace quavface::win32 {
namespace {

std::wstring systemDescription(HRESULT result) {
    std::wstring description = systemText(static_cast<DWORD>(result));
    if (description.empty()) {
        std::array<wchar_t, 32> text{};
        std::swprintf(text.data(), text.size(), L"Automation error 0x%08lX", result);
        description = text.data();
    }
    return description;
}

}  // namespace

std::wstring systemText(DWORD code) {
    std::array<wchar_t, 512> text{};
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    // When the call fails the buffer keeps its zeros, so the result is empty. Inserts are ignored
    // because no arguments are passed for them.
    FormatMessageW(kFlags, nullptr, code, 0, text.data(), text.size(), nullptr);
    std::wstring description = text.data();
    // If nothing but blanks is found, `npos + 1` wraps to 0 and the whole text is erased.
    description.erase(description.find_last_not_of(L" \r\n") + 1);
    return description;
}

Error toError(HRESULT result) {
    ComPtr<IErrorInfo> info;
    Bstr description;
    // Fetching the error info also clears it for the thread, so a later failure does not pick up
    // this description.
    if (GetErrorInfo(0, info.put()) == S_OK) info->GetDescription(description.put());
    // Automation's own error numbers travel in the control facility.
    const std::int32_t number = HRESULT_FACILITY(result) == FACILITY_CONTROL ? HRESULT_CODE(result) : result;
    return {number, view(description.get()).empty() ? systemDescription(result) : description.str()};
}

HRESULT toHresult(const Error& error) noexcept {
    ComPtr<ICreateErrorInfo> info;
    if (SUCCEEDED(CreateErrorInfo(info.put()))) {
        info->SetSource(const_cast<wchar_t*>(L"quavface"));
        info->SetDescription(const_cast<wchar_t*>(error.description().c_str()));
        SetErrorInfo(0, query<IErrorInfo>(info.get()).get());
    }
    // The reverse of the mapping in `toError`: 13 becomes 0x800A000D, and a negative number is
    // already an HRESULT and passes unchanged.
    return error.number() < 0 ? error.number()
                              : MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, error.number() & 0xFFFF);
}

}  // namespace quavface::win32
