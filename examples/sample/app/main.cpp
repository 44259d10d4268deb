// sample.exe [STYLE]: the screens of a machining centre. The exit code is the result of FaceOpen.

#include <cstdlib>
#include <map>
#include <string_view>

#include "app/application.h"
#include "common/ids.h"
#include "common/report.h"

namespace sample {
namespace {

constexpr const wchar_t* kTitle = L"quavface sample";

/// For an unknown name, a style that FaceOpen refuses.
FaceStyle styleNamed(std::wstring_view name) {
    const std::map<std::wstring_view, FaceStyle> styles{
        {L"WINDOWS_PC", WINDOWS_PC},   {L"OEM_FRAME", OEM_FRAME},
        {L"HMI_PURE", HMI_PURE},       {L"BoschRexrothBTV40", BoschRexrothBTV40},
        {L"ZUL_Offline", ZUL_Offline}, {L"MTX", MTX},
        {L"PC_TRANSP", PC_TRANSP},     {L"HMI_TRANSP", HMI_TRANSP},
    };
    return styles.contains(name) ? styles.at(name) : FaceStyle{};
}

void addModules(_Face& face) {
    const auto host = make<HostLink>();
    const auto job = make<Job>();
    const auto application = make<Application>(host, job);
    // The order in which they get each event.
    for (_Modul* module : std::initializer_list<_Modul*>{application.Get(), host.Get(), job.Get()}) {
        check(face.ModuleRegister(&module));
    }
}

void runMessageLoop() {
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int run(FaceStyle style) {
    const auto face = create<_Face>(__uuidof(Face));
    openLog();
    ComPtr<_ResourceAccess> boxTexts;
    check(face->ResourceSelectSource(kBoxKeysText, VARIANT_TRUE, Bstr(installedFile(kTextsFile)), nullptr,
                                     &boxTexts));
    addModules(*face.Get());

    // In every style but HMI_PURE, the whole application runs inside this call.
    LONG result = 0;
    check(face->FaceOpen(style, Bstr(kTitle), &result));
    report(L"FaceOpen returned ", result);
    if (style == HMI_PURE) runMessageLoop();
    // A face that did not open still has our modules.
    if (result != 0) check(face->ModuleUnregisterAll());
    return result;
}

}  // namespace
}  // namespace sample

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    int result = EXIT_FAILURE;
    OleInitialize(nullptr);
    try {
        result = sample::run(__argc > 1 ? sample::styleNamed(__wargv[1]) : WINDOWS_PC);
    } catch (const _com_error& error) {
        const auto message = L"The sample cannot run. Is quavface.dll registered?\n\n";
        MessageBoxW(nullptr, (std::wstring(message) + error.ErrorMessage()).c_str(), sample::kTitle,
                    MB_ICONERROR);
    }
    OleUninitialize();
    return result;
}
