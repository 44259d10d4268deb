#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"

namespace quavface::win32 {

bool isFontInstalled(const std::wstring& name);

using SharedFont = std::shared_ptr<std::remove_pointer_t<HFONT>>;

/// The fonts last asked for. One that is missing, or that cannot be scaled, gives way to a sans-serif.
class FontCache {
public:
    SharedFont get(const Font& font);

private:
    struct Entry {
        std::wstring name;
        int height;
        bool bold;
        SharedFont handle;
    };

    std::vector<Entry> entries_;
};

}  // namespace quavface::win32
