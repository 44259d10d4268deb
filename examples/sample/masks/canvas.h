#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace sample {

inline constexpr COLORREF kNavy = RGB(31, 58, 95);
inline constexpr COLORREF kBlue = RGB(45, 115, 190);
inline constexpr COLORREF kPaleBlue = RGB(214, 230, 248);
inline constexpr COLORREF kGreen = RGB(40, 145, 80);
inline constexpr COLORREF kAmber = RGB(215, 135, 10);
inline constexpr COLORREF kInk = RGB(30, 38, 48);
inline constexpr COLORREF kGrey = RGB(100, 112, 126);
inline constexpr COLORREF kLine = RGB(205, 212, 220);
inline constexpr COLORREF kPaper = RGB(234, 238, 243);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

/// A rectangle in a mask's design units.
struct Box {
    int x, y, width, height;
};

struct TextStyle {
    int size = 13;
    COLORREF color = kInk;
    bool bold = false;
    UINT align = DT_LEFT;
};

struct GdiDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
    void operator()(HDC dc) const { DeleteDC(dc); }
};

template <class Handle>
using Gdi = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

/// Stretches a mask's design over its window, whatever size the face has given that.
class Scale {
public:
    Scale(SIZE design, HWND window);

    SIZE pixels() const { return pixels_; }
    RECT rect(const Box& box) const;
    Gdi<HFONT> font(const TextStyle& style) const;

private:
    SIZE design_;
    SIZE pixels_;
};

/// Draws in design units, off the screen, so that nothing flickers.
class Canvas {
public:
    Canvas(HDC screen, const Scale& scale);

    void fill(const Box& box, COLORREF color) const;
    /// A filled box with a line around it.
    void panel(const Box& box, COLORREF color, COLORREF border = kLine) const;
    void text(const Box& box, const std::wstring& text, const TextStyle& style = {}) const;
    void bar(const Box& box, int percent, COLORREF color) const;
    /// Darkens all that has been drawn.
    void dim() const;
    void show() const;

private:
    HDC screen_;
    Scale scale_;
    Gdi<HBITMAP> bitmap_;
    Gdi<HDC> dc_;  // deleted first, which lets go of the bitmap
};

}  // namespace sample
