/*
 * Checks the soft keys through three observers: the lines the window shows, the events a module
 * receives after a tick, and the key tree file on the simulated disk. Keys are addressed by index
 * or by event id, and the tests fix which calls accept which. The first group opens the face in
 * SetUp; the key tree tests open it themselves, because files have to be prepared or locked before
 * that.
 */
#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "tests/core/core_test.h"

namespace quavface {
namespace {

class Keys : public CoreTest {
protected:
    void SetUp() override { open(); }

    /// Key i gets the event 1000 + i.
    void setAll() {
        for (int i = 0; i < kKeyCount; ++i) face->KeySet(i, 1000 + i, L"k");
        // Throws away the lines of the setup, so that a test sees only its own changes.
        window->take();
    }
    // KeyEventSend only queues an event. The tick distributes it, and the result names the
    // receiver and the id, such as m.1004.
    Lines sent() {
        face->MasterTick();
        return calls();
    }

    // Initialised while the fixture is constructed, so before SetUp opens the face.
    std::shared_ptr<Probe> listener = module(L"m");
};

TEST_F(Keys, EveryChangeIsShownAndAKeyWithoutAnEventIsDisabled) {
    // Seven calls give five lines. Event 0 and the index 19 change nothing, and SetKeyShowEtc
    // shows key 18 as off because no event was set for it.
    face->KeySet(3, 1001, L"Start", L"start.bmp", L"tip");
    face->KeySet(3, 0, L"ignored");
    face->KeySet(19, 1002, L"ignored");
    face->KeyText(1001, L"Go");
    face->SetKeyEnabled(3, false);
    face->KeyClear(3);
    face->SetKeyShowEtc(true);
    EXPECT_EQ(window->take(), (Lines{L"3:Start", L"3:Go", L"3:Go off", L"3: off", L"18: off"}));
    // KeyClear has emptied the text, but the icon and the tooltip are still there.
    EXPECT_EQ(face->KeyIcon(3), L"start.bmp");
    EXPECT_EQ(face->KeyTooltip(3), L"tip");
    EXPECT_TRUE(face->KeyShowEtc());
    EXPECT_FALSE(face->KeyEnabled(KEY_ETC));
}

TEST_F(Keys, AnEventIdAddressesTheFirstKeyThatHasIt) {
    face->KeySet(9, 1001, L"v");
    // Key 9 got the event first, yet key 2 is the one found: the lower index decides, not the
    // order of the calls.
    face->KeySet(2, 1001, L"h");
    // The name of this mask is expected at the end of the log line below.
    mask(L"ToolList");
    face->SetKeyEnabled(1001, false);
    SystemLog::LogInfoSetModuleId(L"10");
    face->SetKeyEnabled(1999, false);
    // Unlike 1999, the values 999 and -1 are passed over without a log line.
    face->SetKeyEnabled(999, false);
    face->SetKeyEnabled(-1, false);
    EXPECT_EQ(window->take(), Lines{L"2:h off"});
    EXPECT_EQ(logLines(), Lines{L"M:0010        Face.KeyIdentifying(): EventId -> 1999 nicht gefunden! "
                                L"Aktives MaskenControl -> ToolList"});
}

TEST_F(Keys, SelectingDeselectsTheHKeysAndASelectedHKeyIsNotSent) {
    setAll();
    face->SetKeySelected(4, true);
    face->SetKeyEnabled(4, false);
    window->take();
    face->SetKeySelected(KEY_RECALL, true);
    face->SetKeySelected(1, true);
    // Selecting key 16 deselects key 4 and also enables it again, as its line has no "off".
    // Selecting key 1 leaves key 16 selected, because only H keys are deselected.
    EXPECT_EQ(window->take(), (Lines{L"4:k", L"16:k selected", L"1:k selected"}));

    face->SetKeyEnabled(2, false);
    face->SetKeyEventTag(1016, L"tag");
    // Key 1 is a selected H key and key 2 is disabled, so neither is sent. Key 16 is selected too,
    // but is no H key and goes out. 19 and -1 are no keys, and 1004 shows that an event id is not
    // accepted here.
    for (const int key : {1, 2, 4, 16, 19, -1, 1004}) face->KeyEventSend(key);
    EXPECT_EQ(sent(), (Lines{L"m.1004", L"m.1016"}));
    EXPECT_EQ(tagsOf(*listener->events[0]), Tags{});
    EXPECT_EQ(tagsOf(*listener->events[1]), Tags{L"tag"});
}

TEST_F(Keys, KeyStrokesAreTranslatedByStyleAndHostVersion) {
    struct Case {
        FaceStyle style;
        const char* version;
        // The key is the index expected to be pressed, or -1 if the stroke belongs to no key.
        int code, shift, key;
    };
    using enum FaceStyle;
    for (const Case& c : std::vector<Case>{{MTX, "04.07", 112, 0, 0},
                                           {MTX, "", 119, 1, 15},
                                           {MTX, "", 120, 0, 16},
                                           {MTX, "", 123, 0, 17},
                                           {MTX, "", 120, 1, 18},
                                           {MTX, "", 114, 2, -1},
                                           {MTX, "", 121, 0, -1},
                                           {MTX, "", 225, 0, -1},
                                           {OEM_FRAME, "V 05.01", 113, 0, 1},
                                           {OEM_FRAME, "04.07", 112, 0, -1},
                                           {OEM_FRAME, "04.07", 225, 2, 9},
                                           {OEM_FRAME, "", 232, 0, 18},
                                           {OEM_FRAME, "", 233, 0, -1}}) {
        machine.files.put(L"C:\\quav\\app\\vrm2\\vrmvers.txt", c.version);
        // A face reads the host's version only once, so each case needs a new one, created after
        // the file was written. The new face needs its own module as well.
        face = Face::create([&](FaceStyle) { return window; });
        open(c.style);
        module(L"m");
        setAll();
        face->WritePermanent(true);
        // KeyTranslate changes its argument: a stroke that a key takes becomes 0, and one that no
        // key takes keeps its code. For 119 with shift 1 the code ends as 0 and m.1015 arrives.
        int code = c.code;
        face->KeyTranslate(code, c.shift);
        EXPECT_EQ(code, c.key < 0 ? c.code : 0) << c.code;
        EXPECT_EQ(sent(), c.key < 0 ? Lines{} : Lines{join(L"m.", 1000 + c.key)}) << c.code;
        // Holds for every case, including strokes that no key takes.
        EXPECT_FALSE(process().DialogPermanent);
    }
}

TEST_F(Keys, RestoringBringsBackTheChosenBarsAndTellsOfAChangedLanguage) {
    face->SetActiveLanguage(L"GR");
    setAll();
    face->SetKeyEventTag(5, 2.5);
    const KeySet saved = face->KeySave();

    face->KeyClearAll();
    face->HSKeyRestore(saved);
    // Each partial restore brings back its own bar and KEY_ETC, and leaves the other bar cleared.
    EXPECT_TRUE(face->KeyEnabled(KEY_H7) && !face->KeyEnabled(KEY_V0) && face->KeyEnabled(KEY_ETC));
    face->KeyClearAll();
    face->VSKeyRestore(saved);
    EXPECT_TRUE(!face->KeyEnabled(KEY_H7) && face->KeyEnabled(KEY_V0) && face->KeyEnabled(KEY_ETC));
    // The language is still the one the keys were saved under, so the restores send nothing.
    EXPECT_EQ(sent(), Lines{});

    face->SetActiveLanguage(L"UK");
    face->KeyRestore(saved);
    EXPECT_EQ(face->KeySave().Key, saved.Key);
    // The saved keys come from GR and the face now speaks UK. The event 100 tells the modules so,
    // with the current language as its tag.
    EXPECT_EQ(sent(), Lines{L"m.100"});
    EXPECT_EQ(tagsOf(*listener->events[0]), Tags{L"UK"});
}

TEST_F(Keys, OnlyPlainDecimalIdsAreDisabledOrHidden) {
    setAll();
    EXPECT_EQ(face->setDisabledSK(L"1001,, 1002,x,1001,99999999999"), 2);
    EXPECT_EQ(face->addDisabledSK(L"1003"), 3);
    // The list changes how a key is shown, not what KeyEnabled answers. Setting the list shows
    // nothing by itself; the lines below come from KeyLayout. Key 2 stays on because " 1002" has a
    // blank in front.
    EXPECT_TRUE(face->KeyEnabled(1));
    for (const int key : {1, 2, 3}) face->KeyLayout(key);
    EXPECT_EQ(window->take(), (Lines{L"1:k off", L"2:k", L"3:k off"}));
    EXPECT_EQ(face->setDisabledSK(L""), 0);

    const auto document = machine.xml.createDocument(XmlParser::Current);
    // Only the first element hides a key: the second has no id, 02002 is not taken for 2002, and
    // the last is not a direct child of the root.
    document->loadXML(
        LR"(<c><Hide EventId="2001"/><Hide/><Hide EventId="02002"/><x><Hide EventId="2003"/></x></c>)");
    face->FaceConfiguration(document->documentElement());
    for (const int id : {2001, 2002, 2003}) face->KeySet(0, id, join(id));
    EXPECT_EQ(window->take(), (Lines{L"0:2002", L"0:2003"}));
    // A missing element is logged as error 91 and not thrown.
    face->FaceConfiguration(nullptr);
    EXPECT_EQ(errorLines(), Lines{L"M:0010 E:0111 Face.FaceConfiguration: EventId->0:  Object not set (91)"});
}

class KeyTree : public CoreTest {
protected:
    // Written in the constructor, so that the log configuration is in place before a test opens
    // the face.
    KeyTree() { machine.files.put(L"C:\\quav\\app\\SystemLog.xml", R"(<Log moduleId="9996"/>)"); }

    // Parses the file anew each time, so it counts what was really saved and not what the face
    // holds in memory.
    std::size_t count(const std::wstring& xpath) {
        const auto document = machine.xml.createDocument(XmlParser::Current);
        document->load(file);
        return document->documentElement()->selectNodes(xpath).size();
    }

    const std::wstring file = L"C:\\quav\\app\\SoftKeyTree.xml";
};

TEST_F(KeyTree, NestsVKeysUnderTheKeyPressedBeforeAndGrowsAcrossRuns) {
    open();
    // No key has been pressed yet, so there is no parent to put this V key under, and it is not
    // recorded.
    face->KeySet(KEY_V1, 2000, L"no parent yet");
    face->KeySet(KEY_H2, 1002, L"Tools");
    face->KeyEventSend(KEY_H2);
    face->KeySet(KEY_V0, 2001, L"first text");
    open();
    // The event is already in the tree from the first run. Its node gets the new text instead of a
    // second node being added, so the count stays at two.
    face->KeySet(KEY_V0, 2001, L"Load & <go>");
    face->KeySet(KEY_ETC, 2002, L"never recorded");

    EXPECT_EQ(count(L"//SoftKey"), 2u);
    EXPECT_EQ(count(L"/SoftKeyTree/SoftKey[@eventId=1002 and @keyClear='H2' and @parent=0]"
                    L"/SoftKey[@eventId=2001 and @text='Load & <go>' and @key=8 and @keyClear='V0' and "
                    L"@parent=1002]"),
              1u);
}

TEST_F(KeyTree, NeitherADamagedFileNorAFailedSaveLosesAnything) {
    machine.files.put(file, "<SoftKeyTree><Soft");
    machine.files.put(file + L".damaged1", "older");
    open();
    EXPECT_EQ(machine.files.content(file + L".damaged1"), "older");
    // The name .damaged1 is taken, so the next number is used and the older copy survives.
    EXPECT_EQ(machine.files.content(file + L".damaged2"), "<SoftKeyTree><Soft");

    face->KeySet(KEY_H0, 1000, L"saved");
    // A save goes through the .new file first. With that locked, the save of key 1 fails and the
    // tree file still holds the one node from before, while the key itself works.
    machine.files.lock(file + L".new");
    face->KeySet(KEY_H1, 1001, L"not saved");
    EXPECT_EQ(count(L"//SoftKey"), 1u);
    EXPECT_TRUE(face->KeyEnabled(KEY_H1));
}

TEST_F(KeyTree, AFirstSaveThatFailsIsLoggedAndTheRecordingGoesOn) {
    machine.files.lock(file + L".new");
    face->FaceOpen(FaceStyle::WINDOWS_PC, L"Test");
    EXPECT_THAT(errorLines(), testing::ElementsAre(testing::StartsWith(L"M:0010 E:0010 Face.Init() ")));
    EXPECT_FALSE(machine.files.exists(file));

    machine.files.unlock(file + L".new");
    // Nothing is retried by a timer here: the next recorded key triggers the save that now
    // succeeds.
    face->KeySet(KEY_H0, 1000, L"saved");
    EXPECT_EQ(count(L"/SoftKeyTree/SoftKey[@eventId=1000]"), 1u);
}

TEST_F(KeyTree, ADamagedFileThatCannotBeMovedAsideYetIsMovedByALaterSave) {
    machine.files.put(file, "<SoftKeyTree><Soft");
    machine.files.lock(file);
    face->FaceOpen(FaceStyle::WINDOWS_PC, L"Test");
    EXPECT_THAT(errorLines(), testing::ElementsAre(testing::StartsWith(L"M:0010 E:0010 Face.Init() ")));

    machine.files.unlock(file);
    // This save has to move the damaged file aside before it writes, or the old content would be
    // lost.
    face->KeySet(KEY_H0, 1000, L"saved");
    EXPECT_EQ(machine.files.content(file + L".damaged1"), "<SoftKeyTree><Soft");
    EXPECT_EQ(count(L"/SoftKeyTree/SoftKey[@eventId=1000]"), 1u);
}

}  // namespace
}  // namespace quavface
