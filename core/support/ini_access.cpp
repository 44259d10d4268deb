#include "core/support/ini_access.h"

#include <optional>

#include "core/support/host_paths.h"
#include "core/support/log_modules.h"
#include "core/support/system_functions.h"
#include "core/support/system_log.h"
#include "platform/ini_files.h"
#include "platform/platform.h"

namespace quavface::FaceTools {
namespace {

std::optional<std::wstring> readKey(const std::wstring& path, const std::wstring& section,
                                    const std::wstring& key) {
    constexpr const wchar_t* kMissing = L"_*_";
    constexpr std::size_t kBufferSize = 500;
    std::wstring value = platform().ini->readString(path, section, key, kMissing, kBufferSize);
    if (value == kMissing) return std::nullopt;
    return value;
}

std::optional<std::wstring> readThroughLayers(const std::wstring& root, const std::wstring& pathInLayer,
                                              const std::wstring& section, const std::wstring& key) {
    for (const wchar_t* layer : kHostLayers) {
        if (auto value = readKey(join(root, layer, L'\\', pathInLayer), section, key)) return value;
    }
    return std::nullopt;
}

/// From the first double quote to the next; either may be missing.
std::wstring quotedText(std::wstring_view value) {
    if (const auto quote = value.find(L'"'); quote != std::wstring_view::npos) value.remove_prefix(quote + 1);
    return std::wstring(value.substr(0, value.find(L'"')));
}

void logCall(std::wstring_view procedure, std::wstring_view file, std::wstring_view section,
             std::wstring_view key, std::wstring_view valueName, std::wstring_view value,
             std::wstring_view extension) {
    LogInfo(kFaceToolsModule, L"FaceTools.", procedure, L"( Datei:", file, L",  Section:", section,
            L",  Key:", key, L",  ", valueName, L':', value, L",  Extension:", extension, L") ");
}

}  // namespace

std::wstring IniGet(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                    const std::wstring& fallback, const std::wstring& extension) {
    logCall(L"IniGet", file, section, key, L"Default", fallback, extension);
    return readKey(file + L'.' + extension, section, key).value_or(fallback);
}

bool IniPut(const std::wstring& file, const std::wstring& section, const std::wstring& key,
            const std::wstring& data, const std::wstring& extension) {
    logCall(L"IniPut", file, section, key, L"Data", data, extension);
    return platform().ini->write(file + L'.' + extension, section, key, data);
}

std::wstring IniHmiGet(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                       const std::wstring& fallback, const std::wstring& extension) {
    logCall(L"IniHmiGet", file, section, key, L"Default", fallback, extension);
    return readThroughLayers(hostConfigurationRoot(), file + L'.' + extension, section, key)
        .value_or(fallback);
}

std::wstring IniLanguageGet(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                            const std::wstring& fallback) {
    const auto value = readThroughLayers(HMILumpath(), L"language\\" + file + L".ini", section, key);
    const std::wstring text = value ? quotedText(*value) : fallback;
    return text == std::wstring(1, L'\0') ? std::wstring() : text;
}

IniFindStringResult IniFindString(const std::wstring& file, const std::wstring& section,
                                  const std::wstring& searchText) {
    const std::wstring root = HMILumpath();
    const std::wstring wanted = toUpper(searchText);
    for (const wchar_t* layer : kHostLayers) {
        const std::wstring path = join(root, layer, L'\\', file, L".ini");
        const std::wstring keyNames = SystemFunctions::IniReadString(path, section, L"");
        for (const std::wstring_view keyName : split(keyNames, L'\0')) {
            if (keyName.empty()) continue;
            const std::wstring key(keyName);
            const std::wstring value = SystemFunctions::IniReadString(path, section, key);
            if (contains(toUpper(value), wanted)) return {path, key, value};
        }
    }
    return {};
}

}  // namespace quavface::FaceTools
