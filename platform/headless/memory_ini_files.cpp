/*
 * Emulates the Windows private-profile calls on the files in memory. Each call takes the file's
 * bytes afresh, decodes them by their leading mark and lets an `IniSection` find or edit the text,
 * so nothing is cached between calls. Names and values go through the ANSI code page and back, and
 * so lose what that page cannot hold.
 */
#include "platform/headless/memory_ini_files.h"

#include <cwchar>

#include "platform/error.h"
#include "platform/headless/ini_section.h"
#include "platform/text.h"

namespace quavface::headless {
namespace {

/// A file that begins with it is in UTF-16; any other is ANSI.
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

// Without the unsigned cast a byte from 0x80 up could extend its sign and spoil the other half in
// `fromUtf16`.
wchar_t byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

// Low byte first, starting behind the mark: E9 00 becomes U+00E9. An odd last byte is dropped.
std::wstring fromUtf16(std::string_view bytes) {
    std::wstring text;
    for (auto i = kUtf16Mark.size(); i + 1 < bytes.size(); i += 2) {
        text += static_cast<wchar_t>(byteAt(bytes, i) | byteAt(bytes, i + 1) << 8);
    }
    return text;
}

std::string toUtf16(std::wstring_view text) {
    std::string bytes(kUtf16Mark);
    for (const wchar_t c : text) bytes += {static_cast<char>(c), static_cast<char>(c >> 8)};
    return bytes;
}

std::wstring decode(std::string_view bytes, const Locale& locale) {
    return bytes.starts_with(kUtf16Mark) ? fromUtf16(bytes) : locale.decode(bytes, kAnsiCodePage);
}

}  // namespace

std::wstring MemoryIniFiles::readString(const std::wstring& file, const std::wstring& section,
                                        const std::wstring& key, const std::wstring& fallback,
                                        std::size_t bufferSize) const {
    const auto text = decode(bytesOf(file), locale_);
    const IniSection found(text, asAnsi(section));
    if (key.empty()) {
        std::wstring names;
        for (const auto name : found.keys()) names.append(name).append(1, L'\0');
        // A list that is cut leaves room for two NULs.
        return asAnsi(names.size() < bufferSize - 1 ? names : names.substr(0, bufferSize - 2));
    }
    // A fallback of spaces only becomes empty: nothing is found, and npos + 1 is 0.
    const auto trimmedFallback = fallback.substr(0, fallback.find_last_not_of(L' ') + 1);
    return asAnsi(found.value(asAnsi(key)).value_or(trimmedFallback).substr(0, bufferSize - 1));
}

std::int32_t MemoryIniFiles::readInt(const std::wstring& file, const std::wstring& section,
                                     const std::wstring& key, std::int32_t fallback) const {
    constexpr std::size_t kBufferSize = 30;
    const auto text = readString(file, section, key, L"", kBufferSize);
    if (text.empty()) return fallback;
    // Reading stops at the first character that does not fit: "12abc" gives 12, "0x1F" gives 31,
    // and a text without digits gives 0.
    return static_cast<std::int32_t>(std::wcstoll(text.c_str(), nullptr, text.starts_with(L"0x") ? 16 : 10));
}

bool MemoryIniFiles::write(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                           const std::wstring& value) {
    const auto bytes = bytesOf(file);
    const auto before = decode(bytes, locale_);
    const auto after = IniSection(before, asAnsi(section)).textWith(asAnsi(key), asAnsi(value));
    return ignoreError([&] {
        // The file keeps its encoding, and a new one, having no bytes, becomes ANSI. `bytes` views
        // the stored content, so the new text must be complete before `write` replaces it.
        files_.write(file,
                     bytes.starts_with(kUtf16Mark) ? toUtf16(after) : locale_.encode(after, kAnsiCodePage));
    });
}

// A missing file reads as an empty one. The view ends with the next change to the file.
std::string_view MemoryIniFiles::bytesOf(const std::wstring& file) const {
    return files_.length(file) ? files_.content(file) : std::string_view();
}

/// What is left of a text that passes through an ANSI function.
std::wstring MemoryIniFiles::asAnsi(std::wstring_view text) const {
    return locale_.decode(locale_.encode(text, kAnsiCodePage), kAnsiCodePage);
}

}  // namespace quavface::headless
