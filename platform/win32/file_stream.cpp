#include "platform/win32/file_stream.h"

#include <shlwapi.h>

#include "platform/win32/late_import.h"

namespace quavface::win32 {

HRESULT createStreamOnFile(const std::wstring& path, DWORD mode, IStream** stream) {
    static const auto function =
        lateImport<decltype(SHCreateStreamOnFileW)>(L"shlwapi.dll", "SHCreateStreamOnFileW");
    return function(path.c_str(), mode, stream);
}

}  // namespace quavface::win32
