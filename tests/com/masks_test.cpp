/*
 * Puts a client-made control on the face as a mask and checks what it is given, how it is held and
 * what is left when it goes. The fixture offers the control before a test and withdraws it
 * afterwards; addMask asks the face for it by name and gets the test's own object back. Events and
 * window messages reach the mask through callbacks that the tests set. Reference, free and handle
 * counts show whether hosting it was fully undone.
 */
#include <array>
#include <filesystem>

#include "tests/com/client.h"
#include "tests/win32/test_control.h"

namespace client {
namespace {

using quavface::win32::kTestControl;
using testing::HasSubstr;

class Mask : public quavface::win32::TestControl<Module> {
public:
    // When false, the object denies _Modul but still answers for its other interfaces, so it looks
    // like a control that is no module.
    bool isModul = true;

protected:
    void* findInterface(REFIID iid) override {
        return isModul || iid != __uuidof(_Modul) ? TestControl::findInterface(iid) : nullptr;
    }
};

class Masks : public FaceTest {
protected:
    void SetUp() override {
        FaceTest::SetUp();
        mask->offer();
    }

    void TearDown() override {
        mask->withdraw();
        FaceTest::TearDown();
        EXPECT_EQ(references(mask->unknown()), 1u);
    }

    ComPtr<_Modul> addMask(SAFEARRAY* tags) {
        VARIANT_BOOL fullSize = VARIANT_TRUE;
        ComPtr<_Modul> added;
        EXPECT_HRESULT_SUCCEEDED(
            face->MaskAddOnTop(Bstr(kTestControl).address(), &fullSize, &tags, added.put()));
        return added;
    }

    ComPtr<Mask> mask = makeCom<Mask>();
};

TEST_F(Masks, GetTheirTagsWholeAndComeBackAsTheClientsOwnObject) {
    open();
    const auto tags = array({*text(L"job"), *object(probe.get())}, 3);
    EXPECT_EQ(addMask(tags->parray).get(), mask.get());
    EXPECT_EQ(mask->maskTag, describe(*tags));
    EXPECT_EQ(invoke(face.get(), L"GetTopMask").result->pdispVal, mask.get());

    probe->firstKeptId = eFaceMaskOnTop;
    add(probe.get());
    ASSERT_TRUE(pumpUntil([&] { return !probe->events.empty(); }));
    EXPECT_EQ(describe(*invoke(probe->events[0].get(), L"Tag", {*number(0)}).result),
              describe(*object(mask.get())));

    mask->onEvent = [](_Event&) { return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 91); };
    const LogWatch log;
    send(1001);
    ASSERT_TRUE(pumpUntil([&] { return !mask->events.empty(); }));
    EXPECT_THAT(log.text(), HasSubstr("M:0010 E:0006 Face.EventDistribute(): EventId=1001: 91: "));
}

TEST_F(Masks, GetAnEmptyArrayForAnUnallocatedOne) {
    open();
    addMask(nullptr);
    EXPECT_EQ(mask->maskTag, describe(*array({})));
}

TEST_F(Masks, ThatAreNoModuleAreRefusedAndReleased) {
    open();
    mask->isModul = false;
    // A refusal is not an error: addMask expects success and the pointer merely stays empty.
    // TearDown checks the release.
    EXPECT_FALSE(addMask(nullptr));
}

TEST_F(Masks, ThatRemoveThemselvesInTheClientsLoopAreHeldUntilTheirWindowProcedureReturns) {
    open();
    // Taken after the offer but before hosting, since the offer may hold references of its own.
    const ULONG unhosted = references(mask->unknown());
    addMask(nullptr);
    mask->onMessage = [&](UINT message, WPARAM) {
        if (message != WM_APP) return;
        invoke(face.get(), L"MaskRemoveFromTop");
        // Closing drops the queued events, whose tags hold the mask too.
        face->FaceClose();
        // The one reference above the unhosted count keeps the object alive for the window
        // procedure that is still running; it must be gone once that has returned.
        EXPECT_EQ(references(mask->unknown()), unhosted + 1);
    };
    PostMessageW(mask->window, WM_APP, 0, 0);
    ASSERT_TRUE(pumpUntil([&] { return mask->frees == 1; }));
    EXPECT_EQ(references(mask->unknown()), unhosted);
}

TEST_F(Masks, BoxesMenusAndResizesLeaveNoHandleBehind) {
    const auto work = [&] {
        HWND window = FindWindowW(L"quavface.Window", L"handles");
        ASSERT_TRUE(window);
        addMask(nullptr);
        invoke(face.get(), L"KeySet",
               {*number(KEY_H0), *number(1001), *text(L"Key"), *text(L""), *text(L"Tip")});
        invoke(face.get(), L"MenueAdd", {*text(L"1002"), *text(L"Menu")});
        invoke(face.get(), L"MsgBoxNonModal", {*text(L"Sure?"), *number(MB_YESNO | MB_ICONQUESTION)});
        invoke(face.get(), L"InputBoxNonModal", {*text(L"Name?")});
        for (const int width : {800, 640}) {
            SetWindowPos(window, nullptr, 0, 0, width, width * 3 / 4, SWP_NOMOVE | SWP_NOZORDER);
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
        for (const auto undo : {L"InputBoxEnd", L"MsgBoxEnd", L"MaskRemoveFromTop", L"KeyClearAll"}) {
            invoke(face.get(), undo);
        }
        invoke(face.get(), L"MenueRemove", {*text(L"1002")});
    };
    // A round to an event, since queued events hold masks and boxes. The first rounds fill the caches.
    std::vector<std::array<int, 3>> counts;
    probe->onEvent = [&](_Event&) {
        // The two samples lie ten rounds apart, and the limit of 12 events lets the second one be
        // taken before the face closes.
        if (mask->frees == 2 || mask->frees == 12) counts.push_back(handleCounts());
        if (probe->events.size() > 12) return face->FaceClose();
        work();
        return send(1000);
    };
    add(probe.get());
    send(1000);
    LONG result = -1;
    face->FaceOpen(WINDOWS_PC, Bstr(L"handles").get(), &result);
    // Clears away Face.ini beside the DLL, so that nothing in it can reach a later run; a file
    // that is not there is no error.
    std::filesystem::remove(std::filesystem::path(QUAVFACE_DLL).replace_filename("Face.ini"));
    ASSERT_EQ(counts.size(), 2u);
    // Guards the comparison: counts of zero would be equal without proving anything.
    EXPECT_THAT(counts[0], testing::Each(testing::Gt(0)));
    EXPECT_EQ(counts[1], counts[0]);
}

}  // namespace
}  // namespace client
