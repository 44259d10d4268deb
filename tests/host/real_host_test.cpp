// The link control on DDEML, against the simulated host.

#include <gmock/gmock.h>

#include <array>
#include <string>

#include "tests/host/real_host.h"

namespace quavface {
namespace {

using testing::ElementsAre;

TEST_F(RealHost, HotLinksBringTheCurrentValuesAndThenEveryChangeInOrder) {
    startHost();
    const std::array links{follow(L"application"), follow(L"ready"), follow(L"level"), follow(L"language")};
    // The lines come in the order in which the links were made, because ElementsAre compares
    // position by position. Taking all four here leaves nothing queued that could mix with the
    // changes below.
    EXPECT_THAT(next(4), ElementsAre(L"application=ZUL", L"ready=8", L"level=3", L"language=UK"));

    Lines sent;
    for (int value = 0; value < 200; ++value) {
        // The squares modulo 7 run 0, 1, 4, 2, 2, 4, 1 and repeat. So values 3 and 4 change the
        // same item twice in a row, while others jump between items. The last modulo keeps the
        // index inside the table.
        const auto* const item = host::kItems[value * value % 7 % host::kItems.size()].shortName;
        setAtHost(item, join(value));
        sent.push_back(join(item, L'=', value));
        // A read in between must neither swallow a change nor let one overtake another.
        if (value % 10 == 0) readOnce(item);
    }
    // Comparing the whole sequence of 200 lines catches a lost, doubled or overtaken change, even
    // between two different items.
    EXPECT_EQ(next(sent.size()), sent);
}

TEST_F(RealHost, OddValuesArriveAsTheyAreAndOverlongOnesAsInvalid) {
    startHost();
    const auto link = follow(L"application");
    // Takes the initial value off the queue, so that the first `next(1)` in the loop sees the
    // first change and not this one.
    next(1);
    // Blanks stay and a closing line break goes. The last text has 100,002 characters and arrives
    // as `#`, the same text that a real `#` gives.
    const std::pair<std::wstring, std::wstring> cases[]{{L"", L""},
                                                        {L"#", L"#"},
                                                        {L" Zuf\u00fchrung ", L" Zuf\u00fchrung "},
                                                        {L"ZUL\r\n", L"ZUL"},
                                                        {L"3" + std::wstring(100'000, L' ') + L"x", L"#"}};
    for (const auto& [sent, received] : cases) {
        setAtHost(L"application", sent);
        EXPECT_THAT(next(1), ElementsAre(L"application=" + received));
        // A single read must give the same text as the link, so both ways are held to one rule for
        // odd values.
        EXPECT_EQ(read(L"application").text, received);
    }
}

TEST_F(RealHost, LinksToOneItemEndOneByOne) {
    startHost();
    const auto language = follow(L"language");
    auto first = follow(L"level");
    auto second = follow(L"level");
    // Three links were made, two of them to the same item, so three initial lines are due.
    next(3);

    // Ending one link must leave the other link to `level` working, and the change must then
    // arrive once and not twice.
    first = nullptr;
    setAtHost(L"level", L"5");
    EXPECT_THAT(next(1), ElementsAre(L"level=5"));

    // Also what is already on its way is not delivered.
    setAtHost(L"level", L"6");
    // The link ends after the value was set but before the queue is read. If the 6 were still
    // delivered, the next line would be `level=6` and not `language=GR`.
    second = nullptr;
    setAtHost(L"language", L"GR");
    EXPECT_THAT(next(1), ElementsAre(L"language=GR"));

    // A new link to an item whose links have all ended starts with the value of now, the 6 that
    // nobody received.
    first = follow(L"level");
    EXPECT_THAT(next(1), ElementsAre(L"level=6"));
    setAtHost(L"level", L"7");
    EXPECT_THAT(next(1), ElementsAre(L"level=7"));
}

TEST_F(RealHost, AHandlerMayRunALoopAndDropTheLastLink) {
    startHost();
    auto link = follow(L"level");
    next(1);
    Lines inside;
    // The handler waits for lines itself, so the changes to 5 and 6 arrive while it is still
    // running for 4. Those nested calls leave at the first line, and after the wait the outer call
    // drops the link whose signal is just being raised.
    const auto nesting = link->DdeNotify.connect([&](int&) {
        if (link->Data() != L"4") return;
        inside = next(3);
        link = nullptr;
    });
    for (const auto* level : {L"4", L"5", L"6"}) setAtHost(L"level", level);
    // The link becomes null as the handler's last step, so this waits until the nested loop is
    // over and `inside` is filled.
    ASSERT_TRUE(runUntil([&] { return !link; }));
    EXPECT_THAT(inside, ElementsAre(L"level=4", L"level=5", L"level=6"));
}

TEST_F(RealHost, AReadSucceedsWhileTheCallersOwnWindowHasToAnswerTheCallForServers) {
    startHost();
    // A popup without a parent is a top-level window, so it gets the broadcast with which a DDE
    // client looks for servers. It belongs to the calling thread, which must go on handling sent
    // messages during the request, or the two would wait for each other.
    const win32::Handle<HWND, DestroyWindow> window(
        CreateWindowExW(0, L"Static", nullptr, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(platform().dde->request({L"pravik", L"machineswitch", nameOf(L"level")}, 60'000).text, L"3");
}

TEST_F(RealHost, AnUnknownItemIsRefusedAndHarmsNoOtherLink) {
    startHost();
    const std::array links{follow(L"nothing"), follow(L"level")};
    EXPECT_THAT(next(2), ElementsAre(L"nothing failed", L"level=3"));
    // The host is there but does not know the item, which is a different fault from `NoServer`,
    // the one given without a host.
    EXPECT_EQ(read(L"nothing").fault, DdeFault::Refused);
    setAtHost(L"level", L"1");
    EXPECT_THAT(next(1), ElementsAre(L"level=1"));
}

TEST_F(RealHost, LinksFindAHostThatComesLateAndAgainAfterItEndsOrCrashes) {
    // No host has been started yet. The links made next report their failure once and stay, to be
    // served by each host that follows.
    EXPECT_EQ(read(L"level").fault, DdeFault::NoServer);
    const std::array links{follow(L"application"), follow(L"ready")};
    EXPECT_THAT(next(2), ElementsAre(L"application failed", L"ready failed"));

    // The crash stands between two regular ends, so the links must recover after either kind.
    // Which link reports first is left open.
    for (const auto end : {host::remote::quit, host::remote::crash, host::remote::quit}) {
        startHost();
        EXPECT_THAT(next(2), testing::UnorderedElementsAre(L"application=ZUL", L"ready=8"));
        end();
        EXPECT_THAT(next(2), testing::UnorderedElementsAre(L"application failed", L"ready failed"));
    }
}

// Nothing wakes the host in these tests before the calls have returned: one that waited for it would hang.

TEST_F(RealHost, AHostThatHangsFromTheStartBlocksNothing) {
    startHost();
    host::remote::hang();
    const auto link = follow(L"level");
    // A read that gets no answer gives the text `#` and does not block.
    EXPECT_EQ(readOnce(L"level").text, L"#");

    host::remote::resume();
    // The link was made while the host hung, and it gets its first value after the host resumes
    // without being made anew.
    EXPECT_TRUE(runUntil([&] { return link->Data() == L"3"; }));
}

TEST_F(RealHost, ALinkOutlastsAHostThatHangsMidRun) {
    startHost();
    const auto link = follow(L"level");
    next(1);
    host::remote::hang();
    // The host still exists, so the read ends by its time limit and not with `NoServer`.
    EXPECT_EQ(readOnce(L"level").fault, DdeFault::TimedOut);

    host::remote::resume();
    setAtHost(L"level", L"2");
    // The next line is the change itself. A `failed` line caused by the hang would come first and
    // break this.
    EXPECT_THAT(next(1), ElementsAre(L"level=2"));
    EXPECT_EQ(read(L"level").text, L"2");
}

TEST_F(RealHost, AHangingHostDoesNotHoldUpTheShutdown) {
    startHost();
    auto link = follow(L"level");
    next(1);
    host::remote::hang();
    readOnce(L"level");
    link = nullptr;
    // Nothing is compared here: the test passes when dropping the link and ending the platform
    // return although the host never answers.
    platform_.reset();
}

/// A right click where a person, or input meant for a window beneath, may put one.
void rightClick(POINT point) {
    // Move, press and release go out in one call, so no other input can come between them.
    INPUT inputs[3]{{.type = INPUT_MOUSE}, {.type = INPUT_MOUSE}, {.type = INPUT_MOUSE}};
    // Absolute coordinates run from 0 to 65535 across the primary screen. With a width of 1920, x
    // = 960 becomes 960 * 65535 / 1919, rounded 32785, and the last pixel, 1919, becomes 65535.
    inputs[0].mi = {.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1),
                    .dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1),
                    .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE};
    inputs[1].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    inputs[2].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(3, inputs, sizeof(INPUT));
}

/// Whether the thread has a menu open.
bool showsMenu(DWORD thread) {
    // `#32768` is the window class of menus. Each search goes on behind the window found before,
    // and null ends the loop.
    for (HWND menu = nullptr; (menu = FindWindowExW(nullptr, menu, L"#32768", nullptr));) {
        if (IsWindowVisible(menu) && GetWindowThreadProcessId(menu, nullptr) == thread) return true;
    }
    return false;
}

TEST_F(RealHost, QuitEndsTheHostAlsoWhileItsSystemMenuIsOpen) {
    startHost();
    const HWND panel = FindWindowW(host::remote::kPanelClass, nullptr);
    RECT area{};
    GetWindowRect(panel, &area);
    // Half a caption height below the top edge, in the middle, lies the title bar, where a right
    // click opens the system menu.
    rightClick({(area.left + area.right) / 2, area.top + GetSystemMetrics(SM_CYCAPTION) / 2});
    ASSERT_TRUE(runUntil([&] { return showsMenu(GetWindowThreadProcessId(panel, nullptr)); }));

    // The menu's loop runs the close, and would swallow the request to end that follows it.
    EXPECT_NO_THROW(host::remote::quit());
    // Clears up when the quit did not work, so that a host left running does not disturb the next
    // test.
    if (host::remote::isRunning()) host::remote::crash();
}

TEST_F(RealHost, TheCommandLineControlsTheHost) {
    // Waits without a limit, so it suits only commands that end by themselves. The host proper is
    // started without it.
    const auto exitCode = [](const std::wstring& arguments) {
        const auto process = runHostProgram(arguments);
        WaitForSingleObject(process.get(), INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.get(), &code);
        return code;
    };
    // No host is running yet, so there is nothing to set, and the exit code says so.
    EXPECT_EQ(exitCode(L"set language GR"), 1u);
    runHostProgram();
    // The steps below need a running host, hence the ASSERT.
    ASSERT_EQ(exitCode(L"wait"), 0u);
    EXPECT_EQ(exitCode(L""), 1u) << "a second host";
    EXPECT_EQ(exitCode(L"set nothing 1"), 1u);
    // The command line takes the item's other name, `LANGPREFIX`, while the read below uses
    // `language`.
    EXPECT_EQ(exitCode(L"set LANGPREFIX GR"), 0u);
    EXPECT_EQ(read(L"language").text, L"GR");
    EXPECT_EQ(exitCode(L"quit"), 0u);
    EXPECT_FALSE(host::remote::isRunning());
}

}  // namespace
}  // namespace quavface
