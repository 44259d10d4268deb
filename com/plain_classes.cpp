/*
 * Implements three COM classes without an adapter over a native object of their own. One merely
 * reports success from its methods, one hands out the face reference kept in the process state,
 * and one forwards to the functions of `SystemLog`. The create functions return them as a plain
 * `IUnknown`, from which a client queries the interface it wants.
 */
#include "com/adapter.h"
#include "com/adapters.h"
#include "core/support/log_configuration.h"
#include "core/support/process_state.h"
#include "core/support/system_log.h"

namespace quavface::com {
namespace {

class EmptyModul final : public Automation<::Modul, _Modul> {
public:
    STDMETHODIMP init(_Face**, VARIANT) override { return S_OK; }
    STDMETHODIMP Free() override { return S_OK; }
    STDMETHODIMP EventCatch(_Event**) override { return S_OK; }
};

class FaceRef final : public Automation<::FaceRef, _FaceRef> {
public:
    STDMETHODIMP GetFaceRef(_Face** result) override {
        // Read at the time of the call, so a client sees the present `g_FaceRef` and not the one
        // from the object's creation.
        return answer(result, [] { return process().g_FaceRef; });
    }
};

/// Every member ignores the errors it meets.
class SystemLogWrapper final : public Automation<::SystemLogWrapper, _SystemLogWrapper> {
public:
    STDMETHODIMP LogInfoFileNameSet(BSTR* name, LONG size) override {
        return quietly(SystemLog::LogInfoFileNameSet, name, size);
    }
    STDMETHODIMP LogError(short module, short code, BSTR* text, LONG* result) override {
        return answer(result, SystemLog::LogError<std::wstring>, module, code, text);
    }
    STDMETHODIMP LogInfoIsEnabled(short module, VARIANT_BOOL* result) override {
        return answer(result, SystemLog::LogInfoIsEnabled, module);
    }
    STDMETHODIMP LogInfo(short module, BSTR* text) override {
        return quietly(SystemLog::LogInfo<std::wstring>, module, text);
    }
    // The arguments come in the reverse order of `LogInfo`: text first, then module.
    STDMETHODIMP p(BSTR* text, short module) override { return LogInfo(module, text); }
    // Unlike `LogError` this has no result to fill, so it can go through `quietly`.
    STDMETHODIMP e(BSTR* text, short module, short code) override {
        return quietly(SystemLog::LogError<std::wstring>, module, code, text);
    }
    STDMETHODIMP LogInfoSetModuleId(BSTR ranges) override {
        return quietly(SystemLog::LogInfoSetModuleId, ranges);
    }
    STDMETHODIMP LoadFromFile(BSTR file) override { return quietly(SystemLog::LoadFromFile, file); }
    STDMETHODIMP WriteToFile(BSTR file) override { return quietly(SystemLog::WriteToFile, file); }

private:
    template <class Function, class... Arguments>
    static HRESULT quietly(Function function, Arguments... arguments) {
        // The arguments are converted by `in` inside `ignoreError`, so a failed conversion is
        // ignored just like a failure of `function` itself.
        return run([&] { ignoreError([&] { function(in(arguments)...); }); });
    }
};

}  // namespace

win32::ComPtr<IUnknown> createFaceRef() {
    return create<FaceRef>();
}

win32::ComPtr<IUnknown> createModul() {
    return create<EmptyModul>();
}

win32::ComPtr<IUnknown> createSystemLogWrapper() {
    return create<SystemLogWrapper>();
}

}  // namespace quavface::com
