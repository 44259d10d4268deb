/*
 * Opens, closes and recreates a face on a simulated machine, and compares return values with the
 * lines that the log, the window and the modules have collected. Failures are switched on through
 * flags such as window->failing, before the call that has to cope with them. Several tests keep
 * one face through more than one attempt, so they also check what it remembers.
 */
#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "tests/core/core_test.h"

namespace quavface {
namespace {

using Opening = CoreTest;

TEST_F(Opening, WithoutAWindowThatRanTheResultIsMinusOne) {
    SystemLog::LogInfoSetModuleId(L"10");
    EXPECT_EQ(face->FaceOpen(FaceStyle{9}, L"Test"), -1);
    EXPECT_THAT(logLines(),
                testing::ElementsAre(L"M:0010        Face.FaceOpen( Style:9,  AppWindowTitle:Test) ",
                                     L"M:0010        Face.init() ",
                                     testing::HasSubstr(L" FaceStyle=Unknown (9)  OSName=")));
    EXPECT_EQ(face->GetFaceForm(), nullptr);

    // The same face is tried again after the failed attempt. This time there is a window, but it
    // throws, so the result is -1 once more and the error text goes to the log.
    window->failing = true;
    EXPECT_EQ(face->FaceOpen(FaceStyle::MTX, L"Test"), -1);
    EXPECT_EQ(errorLines(), Lines{L"M:0010 E:0001 Face.FaceOpen() 1234: window broke"});
}

TEST_F(Opening, FailingVersionsAndOSDetectionAreLoggedAndTheWindowStillOpens) {
    machine.locale.failsDateTexts = true;
    machine.system.failsVersionQuery = true;
    EXPECT_EQ(face->FaceOpen(FaceStyle::MTX, L"Test"), 0);
    EXPECT_EQ(window->take(), Lines{L"open Test"});
    EXPECT_EQ(errorLines(),
              (Lines{L"M:0010 E:0010 Face.Init() 5: Invalid procedure call or argument",
                     L"M:7002 E:0002 osInfo.getOSID(): Invalid procedure call or argument (5)",
                     L"M:7002 E:0001 osInfo.getOSName(): Invalid procedure call or argument (5)",
                     L"M:7505 E:0003 modVersion.getVersionForLog: Out of memory (7)"}));
    EXPECT_THAT(logLines(), testing::Contains(L"M:9999        ERROR quavface FaceStyle=MTX  OSName="));
    // The failed query leaves the name empty, and the line checked above likewise ends after
    // "OSName=".
    EXPECT_EQ(Face::GetOS_Name(), L"");
}

TEST_F(Opening, TheDataDirectorysLogConfigurationWins) {
    machine.files.put(L"C:\\quav\\app\\SystemLog.xml", R"(<Log moduleId="20"/>)");
    machine.files.put(L"C:\\quav\\app\\data\\SystemLog.xml", R"(<Log moduleId="30"/>)");
    open();
    EXPECT_TRUE(LogInfoIsEnabled(30));
    // The two configurations are not merged: 20 stands only in the file that lost, so it stays
    // off.
    EXPECT_FALSE(LogInfoIsEnabled(20));
}

TEST_F(Opening, CallsToAMissingOrFailingWindowGiveEmptyResults) {
    face->WriteDialog(L"early");
    EXPECT_EQ(face->MenueCaption(L"1000"), L"");
    open();
    face->WriteDialog(L"now", 3);
    EXPECT_EQ(face->MenueCaption(L"1000"), L"Datei");
    EXPECT_EQ(window->take(), (Lines{L"dialog now3", L"caption of 1000"}));

    // The two calls treat a failing window differently: MenueChecked answers false, while
    // MaskFocus lets the Error through. Neither writes an error line.
    window->failing = true;
    EXPECT_FALSE(face->MenueChecked(L"1000"));
    EXPECT_THROW(face->MaskFocus(true), Error);
    EXPECT_EQ(errorLines(), Lines{});
}

TEST_F(Opening, ClosingFreesMasksThenModulesAndHoldsOnToNothing) {
    open();
    face->PreEventModuleRegister(probe(L"pre"));
    module(L"m");
    mask(L"a");
    // The local pointer ends with the lambda, so afterwards only the event's tag can keep the
    // object alive. No tick delivers event 7, so FaceClose itself has to drop it for the weak
    // pointer to expire.
    std::weak_ptr<Probe> tagged = [&] {
        const auto object = probe(L"tag");
        face->EventSend(7, L"test", {Variant(Variant::ObjectRef(object))});
        return object;
    }();

    face->FaceClose();
    EXPECT_EQ(calls(), (Lines{L"a.Free", L"m.Free", L"pre.Free"}));
    EXPECT_TRUE(tagged.expired());
}

TEST_F(Opening, TheHostsVersionIsReadOncePerFace) {
    SystemLog::LogInfoSetModuleId(L"10");
    machine.system.setLibraryFolder(L"C:\\oem\\zul");
    machine.files.put(L"C:\\vrm2\\vrmvers.txt", "V 06.03");
    EXPECT_EQ(face->GetVrmVersion(), L"06.03");
    // The first face keeps its 06.03 and logs the reading once; only a new face sees the changed
    // file.
    machine.files.put(L"C:\\vrm2\\vrmvers.txt", "V 07.01");
    EXPECT_EQ(face->GetVrmVersion(), L"06.03");
    EXPECT_EQ(logLines(), Lines{L"M:0010        Face.GetVrmVersion()=06.03"});
    EXPECT_EQ(Face::create({})->GetVrmVersion(), L"07.01");
}

TEST_F(Opening, TheFirstFaceStaysTheProcesssFace) {
    Face::create({});
    EXPECT_EQ(process().g_FaceRef, face);
    EXPECT_EQ(process().liveFaces, 1);
}

}  // namespace
}  // namespace quavface
