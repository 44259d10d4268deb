#pragma once

#include <map>

#include "core/support/process_state.h"
#include "core/window/window_size.h"
#include "forms/image.h"
#include "tests/fixtures/window_test.h"

namespace quavface {

/// Runs a test in each of the two PC windows.
class PcTest : public WindowTest, public testing::WithParamInterface<FaceStyle> {
protected:
    /// Long enough for the mirror menu and the toolbar to follow the keys.
    static constexpr int kSettleMs = 100;

    static bool transponder() { return GetParam() == FaceStyle::PC_TRANSP; }
    static std::wstring name() { return transponder() ? L"PCTransponder" : L"PCFace"; }
    /// An error line of the window, with the code that each of the two has for it.
    static std::wstring errorLine(int faceCode, int transponderCode, const std::wstring& text) {
        return join(L"M:0051 E:", Padded{transponder() ? transponderCode : faceCode, 4}, L' ', name(), text);
    }

    void open(const std::function<void()>& body) { EXPECT_EQ(run(GetParam(), body), 0); }
    void switchView(EventsID view) {
        face->EventSend(view, L"Test");
        wait(kSettleMs);
    }

    forms::Rect boundsOf(const std::wstring& control, std::optional<int> index = {}) const {
        return this->control(control, index).Bounds();
    }
    forms::Image& icon(int key) const { return control<forms::Image>(L"Imageunderbutton", key); }

    /// Where the controls stand that are shown, by name and index.
    using Layout = std::map<std::wstring, forms::Rect>;
    Layout layout() const {
        Layout shown;
        for (const auto& control : window().Controls().snapshot()) {
            if (control->Visible())
                shown[join(control->Name(), control->Index().value_or(0))] = control->Bounds();
        }
        return shown;
    }
    void expectLayout(const Layout& expected) const {
        auto actual = layout();
        EXPECT_EQ(actual.size(), expected.size());
        for (const auto& [control, rect] : expected) {
            EXPECT_THAT(actual[control], IsRect(rect.left, rect.top, rect.width, rect.height))
                << testing::PrintToString(control);
        }
    }
};

inline const auto kPcStyles = testing::Values(FaceStyle::WINDOWS_PC, FaceStyle::PC_TRANSP);

}  // namespace quavface
