/*
 * Works out where the library, its program files and its data lie, by asking the platform layer
 * and testing paths on disk. `GetAppPath` starts from the library's folder, `GetDataPath` builds
 * candidate folders from that result and from the registry, and `firstExisting` chooses among
 * them. Nothing is kept here between calls.
 */
#include "core/support/system_functions.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/ini_files.h"
#include "platform/numbers.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "platform/text.h"

namespace quavface {

std::wstring LibraryFolder() {
    return platform().system->libraryFolder();
}

namespace SystemFunctions {

bool FileExists(const std::wstring& path) {
    // One backslash at most is cut off, and a path that is just "\" stays whole.
    const bool endsInBackslash = path.size() > 1 && path.back() == L'\\';
    return platform().files->exists(endsInBackslash ? path.substr(0, path.size() - 1) : path);
}

std::wstring RegQueryString(const std::wstring& keyPath, const std::wstring& valueName) {
    constexpr std::int32_t kNoSuchKey = 2;
    const RegistryKey key = platform().system->machineRegistryKey(keyPath);
    // A key that does not exist passes without a message box and goes on to the search below.
    if (key.openResult != 0 && key.openResult != kNoSuchKey) {
        platform().system->showCriticalMessage(join(L"RegOpenKeyEx(", keyPath, L")->", key.openResult),
                                               L"Error!");
        return {};
    }
    const auto value = std::ranges::find(key.values, valueName, &RegistryValue::name);
    return value == key.values.end() ? std::wstring() : value->data;
}

std::wstring GetAppPath() {
    const std::wstring folder = toLower(LibraryFolder());
    // Position 1 means that a single character, the drive letter, precedes the colon. So
    // "d:\quav_zul\classic\src\gui" gives "d:\quav_build\zul\release\bin".
    if (folder.find(L":\\quav_zul\\classic\\src\\") == 1)
        return join(folder[0], L":\\quav_build\\zul\\release\\bin");
    if (contains(folder, L"quav_zul\\classic\\src")) return L"x:\\quav_build\\zul\\release\\bin";
    // What precedes the match is kept: "d:\work\devclasic\src\gui" gives
    // "d:\work\quav_build\ZUL\release\bin".
    const auto sources = folder.find(L"devclasic\\src");
    return sources == std::wstring::npos ? folder
                                         : folder.substr(0, sources) + L"quav_build\\ZUL\\release\\bin";
}

std::wstring GetDataPath(const std::wstring& instance) {
    const std::wstring application = GetAppPath();
    if (application == L"f:\\oem\\hmi\\korvex") return application + L"\\data";

    // Instance "2" puts "2" into the folder names below; "1", "" and text that is not a number put
    // in nothing.
    const std::wstring number = instance != L"1" && parseNumber(instance) ? instance : std::wstring();
    // The order is the priority: the registry, beside the application, below it, then a fixed
    // folder. When none exists, the application's own folder is returned, so a result does not
    // prove that there is a data folder.
    return firstExisting(
        {toLower(registeredDataPath() + number + L"\\zul"), dataFolderBeside(application, number, L"zul"),
         application + L"\\data" + number, L"c:\\drevant\\quav\\quavdata" + number + L"\\zul"},
        application);
}

std::wstring IniReadString(const std::wstring& fileName, const std::wstring& section,
                           const std::wstring& key) {
    constexpr std::size_t kBufferSize = 63500;
    if (!FileExists(fileName)) return {};
    return platform().ini->readString(fileName, section, key, L"", kBufferSize);
}

bool IsDesignTime() {
    const std::wstring folder = toLower(LibraryFolder());
    const bool inDevelopment = contains(folder, L"auftrag") ||
                               contains(folder, L"\\quav_zul\\classic\\src") ||
                               contains(folder, L"\\quav_build\\zul");
    // The guess from the folder is only the default for a missing entry. `FORCE_DESIGN_TIME=0`
    // therefore switches design time off in a development folder, and any other number switches it
    // on elsewhere.
    return platform().ini->readInt(folder + L"\\zul_gui.ini", L"ZUL_GUI", L"FORCE_DESIGN_TIME",
                                   inDevelopment ? -1 : 0) != 0;
}

std::wstring registeredDataPath() {
    return RegQueryString(L"SOFTWARE\\Drevant\\QUAV", L"Datapath");
}

std::wstring dataFolderBeside(const std::wstring& applicationFolder, const std::wstring& instance,
                              const std::wstring& product) {
    // For product "zul" and instance "2", "d:\quav\zul" gives "d:\quav\data2\zul", while
    // "d:\apps\face" gives "d:\apps\quavdata2\zul". Without any backslash, `rfind` returns `npos`,
    // adding 1 wraps it to 0, and the result is a relative path.
    const bool inProductTree = applicationFolder.ends_with(L"\\quav\\" + product);
    const auto parentLength =
        inProductTree ? applicationFolder.size() - product.size() : applicationFolder.rfind(L'\\') + 1;
    return join(applicationFolder.substr(0, parentLength), inProductTree ? L"data" : L"quavdata", instance,
                L'\\', product);
}

std::wstring firstExisting(std::initializer_list<std::wstring> paths, const std::wstring& fallback) {
    const auto* const found = std::ranges::find_if(paths, FileExists);
    return found == paths.end() ? fallback : *found;
}

}  // namespace SystemFunctions
}  // namespace quavface
