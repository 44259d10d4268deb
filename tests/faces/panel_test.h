#pragma once

#include <string>
#include <vector>

#include "core/function_keys.h"
#include "tests/fixtures/window_test.h"

namespace quavface {

constexpr FaceStyle kBTV40 = FaceStyle::BoschRexrothBTV40;
constexpr FaceStyle kMTX = FaceStyle::MTX;

class PanelTest : public WindowTest {
protected:
    void press(int functionKeyNumber, int shift = 0) {
        nativeWindow().pressKey(functionKey(functionKeyNumber), shift);
    }
    /// The visible bars: "V", "H", or a fault such as "" or "HV".
    std::string bar() const {
        return std::string(control(L"fraHSKeys").Visible() ? "H" : "") +
               (control(L"fraVSKeys").Visible() ? "V" : "");
    }
    /// The keys of `setAllKeys` whose events `receiver` has got since the last look.
    std::vector<int> keysSentTo(Probe& receiver) {
        face->MasterTick();
        std::vector<int> keys;
        for (const auto& e : std::exchange(receiver.events, {})) {
            if (e->Id() >= 1000) keys.push_back(e->Id() - 1000);
        }
        return keys;
    }
    /// 640 x 480 pixels, at which controls have their design figures.
    void takeDesignSize() { nativeWindow().resize(640, 480); }
    void putIni(const std::wstring& name, std::string text) {
        machine.files.put(L"C:\\quav\\app\\" + name, std::move(text));
    }
};

/// What holds in both panel styles.
class BothPanels : public PanelTest, public testing::WithParamInterface<FaceStyle> {
protected:
    static bool mtx() { return GetParam() == kMTX; }
    /// An error line of the window.
    static std::wstring errorLine(const wchar_t* code, const std::wstring& text) {
        return join(mtx() ? L"M:0054 E:" : L"M:0053 E:", code, mtx() ? L" MTXFace" : L" BTV40Face", text);
    }
};

}  // namespace quavface
