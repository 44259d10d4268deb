#pragma once

#include <iconv.h>

#include <memory>
#include <string>
#include <string_view>

namespace quavface::headless {

/// A Windows code page that extends ASCII, on iconv. What it lacks becomes a question mark.
class CodePage {
public:
    /// Raises an `Error` for a number that is not known.
    explicit CodePage(int number);

    std::string encode(std::wstring_view text) const;
    std::wstring decode(std::string_view bytes) const;

private:
    using Converter = std::unique_ptr<void, decltype(&iconv_close)>;
    static Converter open(const std::string& from, const std::string& to);

    Converter encoder_;
    Converter decoder_;
};

}  // namespace quavface::headless
