#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quavface {

/// A whole number with leading zeros, as a piece of `join`. A minus sign stands before the zeros.
struct Padded {
    std::int64_t value;
    int digits;
};

void appendText(std::wstring& text, Padded number);
void appendText(std::wstring& text, float number);
void appendText(std::wstring& text, double number);
void appendBoolean(std::wstring& text, bool value);

inline void appendText(std::wstring& text, std::wstring_view piece) {
    text += piece;
}

template <class T>
requires std::integral<T> || std::is_enum_v<T>
void appendText(std::wstring& text, T value) {
    if constexpr (std::is_same_v<T, bool>) {
        appendBoolean(text, value);
    } else if constexpr (std::is_same_v<T, wchar_t>) {
        text += value;
    } else {
        appendText(text, Padded{static_cast<std::int64_t>(value), 1});
    }
}

/// A piece that is costly to make: it is called only when the text is built.
template <std::invocable Piece>
void appendText(std::wstring& text, const Piece& piece) {
    appendText(text, piece());
}

/// Texts, numbers and Booleans in a row, each in the system's default form.
template <class... Pieces>
std::wstring join(const Pieces&... pieces) {
    std::wstring text;
    (appendText(text, pieces), ...);
    return text;
}

/// Without the blanks at both ends.
std::wstring_view trim(std::wstring_view text);

std::wstring toUpper(std::wstring_view text);
std::wstring toLower(std::wstring_view text);
bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b);

inline bool contains(std::wstring_view text, std::wstring_view part) {
    return text.find(part) != std::wstring_view::npos;
}

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::wstring_view> split(std::wstring_view text, wchar_t separator);

}  // namespace quavface
