#include "core/support/host_paths.h"

#include <algorithm>

#include "core/support/error_trap.h"
#include "core/support/ini_access.h"
#include "core/support/log_modules.h"
#include "core/support/system_functions.h"
#include "core/support/system_log.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/platform.h"

namespace quavface::FaceTools {
namespace {

constexpr const wchar_t* kDefaultApplicationName = L"Keldrin";

bool holdsHost(const std::wstring& folder) {
    return SystemFunctions::FileExists(folder + L"\\vrm2");
}

/// Empty when there is none.
std::wstring searchHost() {
    for (std::wstring level = LibraryFolder(); contains(level, L"\\"); level.resize(level.rfind(L'\\'))) {
        if (holdsHost(level)) return level;
    }
    for (const wchar_t* usual :
         {L"f:", L"c:", L"c:\\Drevant\\Koltravan\\HMI-Lumeno", L"d:\\Drevant\\Koltravan\\HMI-Lumeno"}) {
        if (holdsHost(usual)) return usual;
    }
    return {};
}

/// The library's folder, cut before the layer that it lies in.
std::wstring folderAboveLayer() {
    std::wstring folder = LibraryFolder();
    const std::wstring lower = toLower(folder);
    for (const wchar_t* layer : kHostLayers) {
        if (const auto at = lower.find(layer); at != std::wstring::npos) return folder.substr(0, at);
    }
    return folder;
}

/// The two marks, in upper case, tell a development folder.
std::wstring hostRootUnless(std::wstring_view sourceMark, std::wstring_view binaryMark) {
    const std::wstring root = folderAboveLayer();
    const std::wstring upper = toUpper(root);
    return contains(upper, sourceMark) || contains(upper, binaryMark) ? HMILumpath() : root;
}

/// The first run of digits and points in the first line; it begins with a digit.
std::wstring versionIn(std::string_view text) {
    text = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(std::min(text.find_first_of("0123456789"), text.size()));
    text = text.substr(0, text.find_first_not_of("0123456789."));
    return {text.begin(), text.end()};
}

/// "Task3" is started by the host's horizontal soft key 3.
std::wstring softKeyTextOfTask(std::wstring_view taskKey, const std::wstring& language) {
    taskKey.remove_prefix(std::min<std::size_t>(4, taskKey.size()));
    const std::int32_t task = toInt32(leadingNumber(taskKey));
    LogInfo(kFaceToolsModule, L"TaskNr=", task);
    if (task < 1) return kDefaultApplicationName;
    return IniLanguageGet(L"re_" + language, L"HSoftkeyTexts", join(L"HSK", task), kDefaultApplicationName);
}

}  // namespace

std::wstring HMILumpath() {
    std::wstring& root = process().hostRoot;
    if (root.empty()) root = searchHost();
    return root.empty() ? LibraryFolder() : root;
}

std::wstring hostConfigurationRoot() {
    return hostRootUnless(L"SRC", L"BIN");
}

std::wstring ReadVrmVersion() {
    constexpr std::size_t kLongestLine = 65536;
    LogInfo(kFaceToolsModule, L"FaceTools.ReadVrmVersion() ");
    const std::wstring path = hostRootUnless(L"\\SRC", L"\\BIN") + L"\\vrm2\\vrmvers.txt";
    LogInfo(kFaceToolsModule, L"FaceTools.ReadVrmVersion() Lese aus Datei <", path, L">");

    const ErrorTrap trap{kFaceToolsModule, 4, L"FaceTools", L".ReadVrmVersion()"};
    auto version =
        trap.valueOr(std::wstring(), [&] { return versionIn(platform().files->read(path, kLongestLine)); });
    LogInfo(kFaceToolsModule, L"FaceTools.ReadVrmVersion()=", version);
    return version;
}

void ReadActAreaAppText(const std::wstring& activeLanguage) {
    LogInfo(kFaceToolsModule, L"ZUL Applikationsnamen ermitteln");
    LogInfo(kFaceToolsModule, L"aActiveLanguage=", activeLanguage);
    const IniFindStringResult task = IniFindString(L"Regie", L"TaskConfiguration", L"ZUL.EXE");
    LogInfo(kFaceToolsModule, L"IniFindStringResult.Datei=", task.Datei);
    LogInfo(kFaceToolsModule, L"IniFindStringResult.KeyName=", task.KeyName);
    LogInfo(kFaceToolsModule, L"IniFindStringResult.KeyValue=", task.KeyValue);

    std::wstring& name = process().g_sActiveApplikationName;
    if (!task.Datei.empty()) {
        const ErrorTrap trap{kFaceToolsModule, 10, L"FaceTools", L".ReadActAreaAppText() Fehler: "};
        name = trap.valueOr<std::wstring>(kDefaultApplicationName,
                                          [&] { return softKeyTextOfTask(task.KeyName, activeLanguage); });
    }
    LogInfo(kFaceToolsModule, L"g_sActiveApplikationName=", name);
}

}  // namespace quavface::FaceTools
