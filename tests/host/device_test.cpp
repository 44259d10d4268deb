/*
 * Checks how a device turns three values of the host, the shown application, the ready byte and
 * the access level, into its events. The fixture starts a scripted host, opens a face and records
 * each event as a line of text. A test sets values at the host, runs the loop on simulated time
 * and compares the lines heard since the last look. Much of it is about order: changes are held
 * back while another application is shown, and the level and the ready state follow one second
 * after the return.
 */
#include "core/device.h"

#include "core/support/process_state.h"
#include "core/support/system_log.h"
#include "tests/core/core_test.h"

namespace quavface {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr auto kApplication = L"/Nck/Nck/ActApplication";
constexpr auto kReady = L"/PLC/DATABLOCK/BYTE[c10,108]";
constexpr auto kLevel = L"/Nck/Configuration/accessLevel";

class DeviceTest : public CoreTest {
protected:
    DeviceTest() {
        process().g_sActiveApplikationName = L"Zul";
        host.set(kApplication, L"ZUL");
        host.set(kReady, L"8");
        host.set(kLevel, L"3");
        host.start();
        open(FaceStyle::OEM_FRAME);
        newDevice();
    }

    // Replacing the subscriptions together with the device keeps the events of an earlier device
    // out of the list.
    void newDevice() {
        device = std::make_shared<Device>();
        subscriptions_ = {
            device->LevelHasChanged.connect([this](int level) { hear(join(L"level ", level)); }),
            device->ZULActive.connect([this](bool on) { hear(on ? L"active" : L"inactive"); }),
            device->VrmReady.connect([this](bool on) { hear(on ? L"ready" : L"not ready"); }),
        };
    }

    /// The events since the last look, after that much more time.
    Lines events(int ms = 0) {
        machine.loop.runFor(ms);
        return std::exchange(events_, {});
    }

    // Runs the loop for no time at all, so it returns just what the change raises at once, not
    // what a timer brings later.
    Lines send(const wchar_t* item, const std::wstring& value) {
        host.set(item, value);
        return events();
    }

    /// With the events of the start behind it.
    void connect(const wchar_t* hostFolder = L"C:\\VRM2") {
        machine.files.makeFolder(hostFolder);
        device->init(face);
        // Two seconds cover the repeat that comes one second after the start.
        events(2000);
    }

    headless::ScriptedDde& host = machine.dde;
    std::shared_ptr<Device> device;
    std::function<void()> onEvent = [] {};

private:
    // The line is recorded before the test's hook runs, so an event is listed even when the hook
    // throws or destroys the device.
    void hear(std::wstring event) {
        events_.push_back(std::move(event));
        onEvent();
    }

    Lines events_;
    std::vector<Subscription> subscriptions_;
    // The face gets its tick from here every 10 ms. As the last member it is destroyed first, so
    // no tick can reach a fixture that is partly gone.
    Subscription masterTimer_ = machine.loop.startTimer(10, [this] { face->MasterTick(); });
};

TEST_F(DeviceTest, OnlyOemFrameAsksTheHost) {
    // Turns on the information lines of this module; without it the check for an empty log below
    // would prove nothing.
    SystemLog::LogInfoSetModuleId(L"4037");
    for (const int style : {1, 3, 4, 5, 6, 7, 8}) {
        open(static_cast<FaceStyle>(style));
        clearLog();
        device->init(face);
        EXPECT_THAT(events(5000), ElementsAre(L"level 1", L"active", L"ready")) << style;
        EXPECT_THAT(logLines(), IsEmpty()) << "the level is raised as it is, not read";
        EXPECT_EQ(device->CurrentLevel(), 1);
    }
    // For a style outside that list no event is raised and the level stays at -1.
    open(static_cast<FaceStyle>(9));
    device->init(face);
    EXPECT_THAT(events(5000), IsEmpty());
    EXPECT_EQ(device->CurrentLevel(), -1);
    // The host has been running all along, so the zero covers each of the styles tried above.
    EXPECT_EQ(host.requestCount(), 0);
    EXPECT_THAT(host.linkedItems(), IsEmpty());
}

TEST_F(DeviceTest, WithoutAFaceItLogsAndHasNoLevel) {
    EXPECT_EQ(device->CurrentLevel(), -1);
    device->init(nullptr);
    EXPECT_THAT(errorLines(),
                ElementsAre(StartsWith(L"M:4037 E:0001 AccessLevel.Get CurrentLevel() Err.Description: "),
                            StartsWith(L"M:4037 E:0010 AccessLevel.Class_Initialize(): ")));
}

TEST_F(DeviceTest, TheHostsStateArrivesAfterInitAndOnceMoreASecondLater) {
    SystemLog::LogInfoSetModuleId(L"4037");
    // The caller of init may not be ready for events yet, so they have to wait for the loop.
    onEvent = [] { ADD_FAILURE() << "raised inside init"; };
    device->init(face);
    onEvent = [] {};
    clearLog();
    EXPECT_THAT(events(), ElementsAre(L"active", L"ready", L"level 3"));
    const auto info = [](const wchar_t* text) { return join(L"M:4037        ", text); };
    EXPECT_THAT(
        logLines(),
        ElementsAre(info(L"pActApplikation_DdeNotify ActApplikation-> ZUL: LastError-> 0"),
                    info(L"pActApplikation_DdeNotify ActApplikation-> ZUL: g_sActiveApplikationName-> Zul"),
                    info(L"pActApplikation_DdeNotify -> RaiseEvent ZULActive=TRUE"),
                    info(L"pVRM_READY_DdeNotify -> RaiseEvent VrmReady:  VRM_CPU1_READY = 8"),
                    info(L"Device.pAccessLevel_DdeNotify AccessLevel-> 3: LastError-> 0"),
                    info(L"Device.pAccessLevel_DdeNotify -> RaiseEvent LevelHasChanged:  CurrentLevel = 3"),
                    info(L"CurrentLevel -> 3")));
    // The repeat is due 1000 ms after the start: nothing comes in the first 990, and the last tick
    // of 10 ms brings it.
    EXPECT_THAT(events(990), IsEmpty());
    EXPECT_THAT(events(10), ElementsAre(L"level 3", L"ready"));
    EXPECT_THAT(events(10'000), IsEmpty());
    // One request in eleven seconds: the repeat raises the level that is known and does not ask
    // again.
    EXPECT_EQ(host.requestCount(), 1);
}

TEST_F(DeviceTest, WhileAnotherApplicationIsShownChangesAreKeptBack) {
    connect();
    EXPECT_THAT(send(kApplication, L"Machine"), ElementsAre(L"inactive"));
    // A change from one foreign application to another raises the event again.
    EXPECT_THAT(send(kApplication, L"Parameters"), ElementsAre(L"inactive"));
    host.set(kLevel, L"5");
    host.set(kReady, L"0");
    EXPECT_THAT(events(5000), IsEmpty());
    // Just the event is held back; whoever asks gets the new level.
    EXPECT_EQ(device->CurrentLevel(), 5);

    // The name is compared without regard to case or outer spaces, so this matches "Zul".
    EXPECT_THAT(send(kApplication, L" zul "), ElementsAre(L"active"));
    // Level 6 arrives while the second after the return still runs, so it waits too. The delayed
    // event then brings the latest value, and level 5 is never raised.
    EXPECT_THAT(send(kLevel, L"6"), IsEmpty());
    EXPECT_THAT(events(5000), ElementsAre(L"level 6", L"not ready"));
    EXPECT_THAT(send(kLevel, L" 2 "), ElementsAre(L"level 2"));
}

TEST_F(DeviceTest, AnotherApplicationShownBeforeTheReturnIsCompleteKeepsEverythingBack) {
    struct Road {
        const wchar_t* name;
        unsigned inside;  ///< the event since the return whose handler sees another application; 0 for none
        Lines heard;      ///< since the return
    };
    // The return is complete only when the level and the ready state have followed it. The three
    // cases interrupt it before that: between events, in its first event and in its second.
    const Road roads[]{
        {L"half a second after the return", 0, {L"active", L"inactive"}},
        {L"in the handler of the return", 1, {L"active", L"inactive"}},
        {L"in the handler of the level that the return brings", 2, {L"active", L"level 3", L"inactive"}},
    };
    for (const auto& road : roads) {
        newDevice();
        connect();
        EXPECT_THAT(send(kApplication, L"Machine"), ElementsAre(L"inactive"));
        // As a message box would: the host goes on while a handler still runs.
        const auto showAnother = [this] {
            host.set(kApplication, L"Parameters");
            machine.loop.runFor(100);
        };
        if (road.inside == 0) machine.loop.post(showAnother, 500);
        // Counts the events since the return. With inside = 2, "active" makes it 1 and "level 3"
        // makes it 2, so the other application appears there; "inactive" follows and the ready
        // event is never raised.
        onEvent = [&, heard = 0u]() mutable {
            if (++heard == road.inside) showAnother();
        };
        host.set(kApplication, L"ZUL");
        EXPECT_EQ(events(5000), road.heard) << road.name;
        onEvent = [] {};

        // The interrupted return must leave the device holding changes back, as if it had never
        // begun.
        EXPECT_THAT(send(kLevel, L"5"), IsEmpty()) << road.name;
        EXPECT_THAT(send(kReady, L"0"), IsEmpty()) << road.name;
        EXPECT_THAT(send(kApplication, L"ZUL"), ElementsAre(L"active")) << road.name;
        EXPECT_THAT(events(1000), ElementsAre(L"level 5", L"not ready")) << road.name;
        // The next round expects level 3 again after its return.
        host.set(kLevel, L"3");
        host.set(kReady, L"8");
    }
}

TEST_F(DeviceTest, InvalidDataNeverChangesTheLevel) {
    const Lines invalid{L"", L"  ", L"#", L"#5", L"five", L"5x", L"99999", L"5" + std::wstring(300, L' ')};
    // Starts without a usable level, so that each question below has to go to the host.
    host.set(kLevel, L"#");
    device->init(face);
    for (const auto& data : invalid) {
        host.set(kLevel, data);
        EXPECT_EQ(device->CurrentLevel(), -1) << data;
    }
    host.set(kLevel, L"3");
    EXPECT_EQ(device->CurrentLevel(), 3) << "read again until it has worked";
    events(2000);

    clearLog();
    for (const auto& data : invalid) {
        // Once a level is known, bad data neither raises an event nor replaces it.
        EXPECT_THAT(send(kLevel, data), IsEmpty()) << data;
        EXPECT_EQ(device->CurrentLevel(), 3) << data;
    }
    // Of the eight values only 99999 is logged, as an overflow; the others are passed over in
    // silence.
    EXPECT_THAT(errorLines(), ElementsAre(L"M:4037 E:0006 Device.pAccessLevel_DdeNotify()Overflow"));
}

TEST_F(DeviceTest, ReadyIsBitThreeOfTheByte) {
    // This folder counts as an installation too; without one, any valid byte would be ready.
    connect(L"F:\\hmi_lum");
    // Bit three is worth 8: 255 and 12 (8 + 4) contain it, while 247 (255 - 8) and 3 (2 + 1) below
    // do not.
    for (const auto* data : {L"8", L" 255 ", L"12"}) EXPECT_THAT(send(kReady, data), ElementsAre(L"ready"));
    for (const auto* data : {L"0", L"247", L"3", L"", L"#8"}) {
        EXPECT_THAT(send(kReady, data), ElementsAre(L"not ready")) << data;
    }
    // These are not bytes, so they raise an error and no event. 264 is 256 + 8 and would pass a
    // bare test of the bit, which shows that the range is checked.
    for (const auto* data : {L"eight", L"264", L"-8"}) {
        clearLog();
        EXPECT_THAT(send(kReady, data), IsEmpty()) << data;
        EXPECT_THAT(errorLines(),
                    ElementsAre(StartsWith(L"M:4037 E:0008 AccessLevel.pVRM_READY_DdeNotify()")));
    }
}

TEST_F(DeviceTest, InADevelopmentFolderAnyValidByteIsReady) {
    machine.system.setLibraryFolder(L"C:\\work\\SRC\\app");
    connect();
    EXPECT_THAT(send(kReady, L"0"), ElementsAre(L"ready"));
    // The exception covers valid bytes only: data that begins with # still means not ready.
    EXPECT_THAT(send(kReady, L"#"), ElementsAre(L"not ready"));
}

TEST_F(DeviceTest, WithoutAnInstallationAnyValidByteIsReady) {
    connect(L"C:\\elsewhere");
    EXPECT_THAT(
        errorLines(),
        ElementsAre(L"M:4037 E:0014 AccessLevel.Device_OEM_FRAME() Fehler Kein HMI-Lumen/Ostrel gefunden!"));
    EXPECT_THAT(send(kReady, L"0"), ElementsAre(L"ready"));
}

TEST_F(DeviceTest, AnAdminLevelTakesThePlaceOfTheHostsLevel) {
    constexpr int kHostLevel = 5;
    host.set(kLevel, L"5");
    // An admin level must lie from 0 to 7 before it is rounded: 2.6 becomes 3, but 7.2 is refused
    // although it would round to 7. Whatever is refused leaves the host's level in force.
    const std::pair<const wchar_t*, int> cases[]{
        {L"0", 0},           {L"7", 7},          {L"2.6", 3},      {L"7.2", kHostLevel},
        {L"-1", kHostLevel}, {L"x", kHostLevel}, {L"", kHostLevel}};
    for (const auto& [variable, level] : cases) {
        machine.system.setEnvironmentVariable(L"ZUL_Admin", variable);
        device->init(face);
        const int reads = host.requestCount();
        EXPECT_EQ(device->CurrentLevel(), level) << variable;
        const bool byAdmin = level != kHostLevel;
        // An admin level spares both the read and the level's link, so only the links to the
        // application and the ready byte remain.
        EXPECT_EQ(host.requestCount(), reads + (byAdmin ? 0 : 1)) << variable;
        EXPECT_EQ(host.linkedItems().size(), byAdmin ? 2u : 3u) << variable;
    }
}

TEST_F(DeviceTest, AMissingHostIsLoggedOnceAndFollowedWhenItComes) {
    host.stop();
    connect();
    // The attempts to reach the host go on during this minute, but raise no event.
    EXPECT_THAT(events(60'000), IsEmpty());
    EXPECT_EQ(device->CurrentLevel(), -1);
    const auto failure = [](int code, const wchar_t* purpose) {
        return StartsWith(join(L"M:4037 E:00", code, L" AccessLevel.Device_OEM_FRAME() Fehler beim ", purpose,
                               L"  Err.Description: "));
    };
    // One error for each link; neither the further attempts nor the failed question for the level
    // adds another.
    EXPECT_THAT(errorLines(),
                ElementsAre(failure(11, L"Hotlink auf aktive Applikation einrichten!"),
                            failure(12, L"Hotlink auf OEM/HMI-Packet ist geladen (DB10.DBX108.3)!"),
                            failure(13, L"AccessLevel Hotlink einrichten!")));
    host.start();
    EXPECT_THAT(events(2000), ElementsAre(L"active", L"ready", L"level 3"));
}

TEST_F(DeviceTest, ALinkThatCannotBeMadeIsLoggedAndTheSetUpGoesOn) {
    host.refusesLinks = true;
    connect();
    const auto failure = [](int code, const wchar_t* purpose) {
        return join(L"M:4037 E:00", code, L" AccessLevel.Device_OEM_FRAME() Fehler beim ", purpose,
                    L"  Err.Description: Out of memory");
    };
    // All three are listed, so a refused link does not keep the next from being tried.
    EXPECT_THAT(errorLines(),
                ElementsAre(failure(11, L"Hotlink auf aktive Applikation einrichten!"),
                            failure(12, L"Hotlink auf OEM/HMI-Packet ist geladen (DB10.DBX108.3)!"),
                            failure(13, L"AccessLevel Hotlink einrichten!")));
    // Only links are refused; the level can still be read directly.
    EXPECT_EQ(device->CurrentLevel(), 3);
}

TEST_F(DeviceTest, AHostThatDiesIsNotReadyAndLeavesItsLevel) {
    connect();
    host.stop();
    // The loss is told once, and only through the ready state: neither "inactive" nor a level is
    // raised.
    EXPECT_THAT(events(60'000), ElementsAre(L"not ready"));
    EXPECT_EQ(device->CurrentLevel(), 3);
    host.start();
    // All three events come again although the values are the same as before.
    EXPECT_THAT(events(2000), ElementsAre(L"active", L"ready", L"level 3"));
}

TEST_F(DeviceTest, AFailingHandlerIsLoggedAndTheNextEventComes) {
    onEvent = fail;
    connect();
    EXPECT_THAT(errorLines(),
                ElementsAre(L"M:4037 E:0007 AccessLevel.pActApplikation_DdeNotify()spindle stalled",
                            L"M:4037 E:0008 AccessLevel.pVRM_READY_DdeNotify()spindle stalled",
                            L"M:4037 E:0006 Device.pAccessLevel_DdeNotify()spindle stalled"));
    host.set(kApplication, L"ZUL");
    // Lets "active" pass and fails from the next event on, which is the level raised by the timer
    // after the return.
    onEvent = [&, first = true]() mutable {
        if (!std::exchange(first, false)) fail();
    };
    // The timer raises the level before the ready state, so the failure at the level also drops
    // the ready event of this return.
    EXPECT_THAT(events(5000), ElementsAre(L"active", L"level 3"));
    EXPECT_THAT(errorLines(), Contains(L"M:4037 E:0061 AccessLevel.HotlinkTimer_OnTimer()spindle stalled"));
}

TEST_F(DeviceTest, FreedOrDroppedInsideAnyEventItRaisesNoOther) {
    const std::function<void()> endings[]{[this] { device->Free(); }, [this] { device = nullptr; }};
    // The number of events that a full start raises: three without the host, and with it three at
    // once and two a second later.
    for (const auto& [style, eventCount] :
         {std::pair{FaceStyle::WINDOWS_PC, 3u}, {FaceStyle::OEM_FRAME, 5u}}) {
        open(style);
        for (const auto& end : endings) {
            for (unsigned last = 1; last <= eventCount; ++last) {
                newDevice();
                unsigned heard = 0;
                onEvent = [&] {
                    // Each round ends the device in a different event. Any event raised after that
                    // would push the count past the chosen one and fail the comparison below.
                    if (++heard != last) return;
                    end();
                    // As a message box would: the host goes on while this handler still runs.
                    host.set(kLevel, L"4");
                    machine.loop.runFor(2000);
                };
                device->init(face);
                events(5000);
                EXPECT_EQ(heard, last);
                EXPECT_THAT(host.linkedItems(), IsEmpty());
            }
        }
    }
    // Neither way of ending may leave a device in the count, even when it happens inside the
    // device's own event.
    EXPECT_EQ(process().liveDevices, 0);
}

TEST_F(DeviceTest, TheHostsVersionIsReadAnewEachTime) {
    machine.system.setLibraryFolder(L"C:\\oem\\zul");
    machine.files.put(L"C:\\vrm2\\vrmvers.txt", "V 06.03");
    EXPECT_EQ(device->GetVrmVersion(), L"06.03");
    machine.files.put(L"C:\\vrm2\\vrmvers.txt", "V 07.01");
    EXPECT_EQ(device->GetVrmVersion(), L"07.01");
}

}  // namespace
}  // namespace quavface
