#include "platform/headless/code_page.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "platform/error.h"

namespace quavface::headless {
namespace {

constexpr const char* kWide = "WCHAR_T";

std::string nameOf(int number) {
    constexpr int kUtf8 = 65001;
    return number == kUtf8 ? "UTF-8" : "CP" + std::to_string(number);
}

/// Windows passes the codes 80 to 9F through where a page leaves them unassigned, so any bytes survive a
/// round trip.
template <class Char>
unsigned substitute(Char c) {
    const unsigned code = static_cast<std::make_unsigned_t<Char>>(c);
    return code >= 0x80 && code <= 0x9F ? code : '?';
}

template <class To, class From>
std::basic_string<To> convert(iconv_t converter, std::basic_string_view<From> text) {
    if (std::ranges::all_of(text, [](From c) { return static_cast<std::uint32_t>(c) < 0x80; })) {
        return {text.begin(), text.end()};
    }

    // A character takes four bytes at most, and a byte gives one character at most.
    std::basic_string<To> result(text.size() * sizeof(From), To{});
    auto* in = reinterpret_cast<char*>(const_cast<From*>(text.data()));
    auto* out = reinterpret_cast<char*>(result.data());
    std::size_t inLeft = text.size() * sizeof(From);
    std::size_t outLeft = result.size() * sizeof(To);
    while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        *reinterpret_cast<To*>(out) = static_cast<To>(substitute(*reinterpret_cast<From*>(in)));
        in += sizeof(From);
        inLeft -= sizeof(From);
        out += sizeof(To);
        outLeft -= sizeof(To);
    }
    // Some converters hold the last letter back, in case an accent follows.
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    result.resize(result.size() - outLeft / sizeof(To));
    return result;
}

}  // namespace

CodePage::CodePage(int number)
    : encoder_(open(kWide, nameOf(number))), decoder_(open(nameOf(number), kWide)) {}

std::string CodePage::encode(std::wstring_view text) const {
    return convert<char>(encoder_.get(), text);
}

std::wstring CodePage::decode(std::string_view bytes) const {
    return convert<wchar_t>(decoder_.get(), bytes);
}

CodePage::Converter CodePage::open(const std::string& from, const std::string& to) {
    iconv_t converter = iconv_open(to.c_str(), from.c_str());
    if (reinterpret_cast<std::intptr_t>(converter) == -1) throw Error(Fault::InvalidCall);
    return {converter, iconv_close};
}

}  // namespace quavface::headless
