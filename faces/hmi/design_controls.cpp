/*
 * Adds a strip of trial controls to a window and ties their events to the window and the face.
 * Each entry point decides once whether the strip is in use; the controls are created either way,
 * so code that looks them up by name finds them. The text of an item carries its meaning: a
 * language code, a size or position that is split into two numbers, or an access level that starts
 * with its number. The handlers read the control's text when the event comes, not when they are
 * set up.
 */
#include "faces/hmi/design_controls.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "core/support/system_functions.h"
#include "core/window/window_size.h"
#include "faces/hmi/language_fonts.h"
#include "forms/button.h"
#include "forms/combo_box.h"
#include "platform/numbers.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace quavface::DesignControls {
namespace {

using forms::ComboBox;
using forms::Rect;
using forms::Twips;

constexpr wchar_t kBackspace = 8;
constexpr wchar_t kEnter = 13;

/// The strip above the mask area, to which the controls are added.
struct Strip {
    forms::Form& window;
    bool inUse;

    // Creates the control and places it before making it visible. Visibility and enabling both
    // follow inUse, so a caller that wants something else must change it afterwards, as
    // addToPureFace() does.
    template <class T, class Argument>
    T& add(const wchar_t* name, const Rect& bounds, const Argument& argument) const {
        T& control = *window.Controls().add<T>(name, nullptr, argument);
        control.Move(bounds);
        control.SetVisible(inUse);
        control.SetEnabled(inUse);
        return control;
    }

    /// An item's data is the number that it begins with.
    ComboBox& addList(const wchar_t* name, int style, Twips left, Twips width,
                      std::initializer_list<const wchar_t*> items) const {
        auto& list = add<ComboBox>(name, {left, 120, width, 315}, style);
        if (!inUse) return list;
        // The data does not depend on an item's position: "99 : Original" is the ninth item of the
        // access levels but carries 99.
        for (const auto* item : items) list.AddItem(item, toInt32(leadingNumber(item)));
        return list;
    }

    ComboBox& addLanguages(Twips left, Twips width) const {
        return addList(L"cbLanguage", ComboBox::kDropDownList, left, width,
                       {L"GR", L"UK", L"FR", L"IT", L"SP", L"CH", L"RU", L"NL", L"KO"});
    }
};

// Looks for the word anywhere in the library's path. The path is lowered first, so the spelling of
// the folder does not matter.
bool inDevelopmentFolder() {
    return contains(toLower(LibraryFolder()), L"auftrag");
}

void switchLanguageWith(ComboBox& list, Face& face, const WindowTraits& traits) {
    // The traits are captured by reference and read at each click, to find the font for the
    // language just chosen.
    list.Click = [&] {
        face.SetActiveFont(GetFontForLanguage(list.Text(), traits));
        face.SetActiveLanguage(list.Text());
    };
}

/// The pixels on either side of the separator, in twips. A side that is no number counts as 0.
std::optional<std::pair<Twips, Twips>> pairOf(std::wstring_view text, wchar_t separator,
                                              TwipsPerPixel scale) {
    // At 15 twips per pixel, "128, 256" gives 1920 and 3840. The sides are trimmed, so the blank
    // after the comma does no harm. Without a separator there is no pair, and the callers leave
    // the window as it is.
    const auto at = text.find(separator);
    if (at == std::wstring_view::npos) return std::nullopt;
    const auto number = [](std::wstring_view side) { return parseNumber(trim(side)).value_or(0); };
    return std::pair(number(text.substr(0, at)) * scale.x, number(text.substr(at + 1)) * scale.y);
}

/// To a size such as "800 x 600", or that of the screen for "Vollbild".
void resizeTo(forms::Form& window, Twips left, Twips top, std::wstring_view text, TwipsPerPixel scale) {
    // A small "l" is enough to mean the whole screen. The listed sizes hold only digits, blanks
    // and an "x", so they cannot be mistaken for it.
    const Rect screen = screenBounds();
    const auto size =
        contains(text, L"l") ? std::pair(screen.width, screen.height) : pairOf(text, L'x', scale);
    if (size) ignoreError([&] { window.Move({left, top, size->first, size->second}); });
}

/// To a position such as "128, 256".
void moveTo(forms::Form& window, std::wstring_view text) {
    const auto place = pairOf(text, L',', platform().desktop->twipsPerPixel());
    if (place)
        ignoreError([&] { window.Move({place->first, place->second, window.Width(), window.Height()}); });
}

/// Only digits, blanks, the separator, backspace and Enter may be typed.
void filterTyping(ComboBox& list, wchar_t separator) {
    // The set is built once and kept in the handler. It has no minus sign, so a negative position
    // such as "-1, -5" can be picked from the list but not typed.
    list.KeyPress = [allowed = join(L"0123456789 ", separator, kBackspace, kEnter)](int& KeyAscii) {
        if (allowed.find(static_cast<wchar_t>(KeyAscii)) == std::wstring::npos) KeyAscii = 0;
    };
}

void onEnter(ComboBox& list, const std::function<void()>& apply) {
    // Captures a copy of `apply`: the parameter may refer to a temporary made from the caller's
    // lambda, which is gone by the time a key is pressed.
    list.KeyDown = [apply](int& KeyCode, int /*Shift*/) {
        if (KeyCode == kEnter) apply();
    };
}

}  // namespace

void addToHMIFace(forms::Form& window, Face& face, const WindowTraits& traits) {
    const Strip strip{window, SystemFunctions::IsDesignTime()};
    auto& cmdMinimize = strip.add<forms::Button>(L"cmdMinimize", {735, 120, 555, 255}, L"MIN");
    cmdMinimize.Click = [&] { window.SetWindowState(WindowState::Minimized); };

    auto& cbLanguage = strip.addLanguages(1410, 840);
    auto& cbResolution = strip.addList(L"cbResolution", ComboBox::kDropDown, 2310, 1500,
                                       {L"640 x 480", L"800 x 600", L"1024 x 768", L"1152 x 864",
                                        L"1280 x 960", L"1280 x 1024", L"1280 x 768", L"Vollbild"});
    auto& cbPosition = strip.addList(L"cbPosition", ComboBox::kDropDown, 3870, 1200,
                                     {L"0, 0", L"0, 256", L"128, 256", L"-1, -5"});
    auto& cbSchutzstufe = strip.addList(
        L"cbSchutzstufe", ComboBox::kDropDownList, 5130, 3240,
        {L"0 : System-Kennwort", L"1 : Maschinenhersteller-Kennwort", L"2 : Service-Kennwort",
         L"3 : Endanwender-Kennwort", L"4 : Schlüsselschalterstellung 3", L"5 : Schlüsselschalterstellung 2",
         L"6 : Schlüsselschalterstellung 1", L"7 : Schlüsselschalterstellung 0", L"99 : Original"});
    filterTyping(cbResolution, L'x');
    filterTyping(cbPosition, L',');
    // Outside development they stay inert, even where code raises their events.
    if (!strip.inUse) return;

    switchLanguageWith(cbLanguage, face, traits);

    // Reads the window's place at each event, so that only the size changes. The transponder's
    // handler moves its window to 0, 0 instead.
    const auto resize = [&] {
        resizeTo(window, window.Left(), window.Top(), cbResolution.Text(),
                 platform().desktop->twipsPerPixel());
    };
    cbResolution.Click = resize;
    onEnter(cbResolution, resize);

    // Each item names its place; without a chosen item the window goes to a place of its own.
    cbPosition.Click = [&] { moveTo(window, cbPosition.ListIndex() >= 0 ? cbPosition.Text() : L"42, 42"); };
    // Takes the text as typed, without the fallback that a click has. Text without a comma moves
    // nothing.
    onEnter(cbPosition, [&] { moveTo(window, cbPosition.Text()); });

    // The level is the item's leading number, not its index. An error from either call is dropped
    // here and does not leave the event.
    cbSchutzstufe.Click = [&] {
        ignoreError([&] { face.SetActiveLevel(cbSchutzstufe.ItemData(cbSchutzstufe.ListIndex())); });
    };
}

void addToTransponder(forms::Form& window, Face& face, const WindowTraits& traits) {
    const Strip strip{window, inDevelopmentFolder()};
    switchLanguageWith(strip.addLanguages(2100, 1155), face, traits);

    auto& cbResolution =
        strip.addList(L"cbResolution", ComboBox::kDropDown, 3360, 1155,
                      {L"640 x 480", L"800 x 600", L"1024 x 768", L"1280 x 1024", L"Vollbild"});
    // The four sizes of the list are fixed in twips, whatever the screen; any other text is in its pixels.
    cbResolution.Click = [&] {
        // Must match the number of sizes that precede "Vollbild" in the list. "800 x 600" then
        // gives 12000 by 9000 twips on any screen. "Vollbild" itself is not counted, but the scale
        // plays no part in it, since resizeTo() takes the screen's bounds.
        constexpr int kListedSizes = 4;
        const bool listed = cbResolution.ListIndex() >= 0 && cbResolution.ListIndex() < kListedSizes;
        resizeTo(window, 0, 0, cbResolution.Text(),
                 listed ? TwipsPerPixel{15, 15} : platform().desktop->twipsPerPixel());
    };
}

void addToPureFace(forms::Form& window, Face& face) {
    auto& cbLanguage = Strip{window, inDevelopmentFolder()}.addLanguages(2100, 1155);
    // Has to follow addLanguages(), which makes the list visible in a development folder.
    cbLanguage.SetVisible(false);
    // Changes only the language; unlike the other two windows, no font is set with it.
    cbLanguage.Click = [&] { face.SetActiveLanguage(cbLanguage.Text()); };
}

}  // namespace quavface::DesignControls
