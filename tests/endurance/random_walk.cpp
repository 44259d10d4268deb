/*
 * Drives a face with weighted random actions, on a machine whose files and settings are drawn at
 * random too. Each step posts its successor before it acts, so the walk also goes on inside
 * message boxes and other nested loops. Modules and masks call back into the walk, which may then
 * act again or throw. When the steps are used up, the face is closed in one of several ways, and
 * cleanUp checks that nothing is left over.
 */
#include "tests/endurance/random_walk.h"

#include <gtest/gtest.h>

#include <set>

#include "core/support/process_state.h"
#include "faces/window_factory.h"
#include "platform/scope_exit.h"

namespace quavface {
namespace {

// Limits actions running inside one another, since an action can call back into the walk and start
// the next.
constexpr int kDeepestNesting = 6;

}  // namespace

/// A module or mask that is used once, and knows which calls it may get.
class RandomWalk::Actor final : public Modul {
public:
    Actor(RandomWalk& walk, bool isMask) : walk_(walk), isMask_(isMask) {}

    std::wstring TypeName() const override { return L"Actor"; }

    void init(const std::shared_ptr<Face>&, const Variant&) override {
        EXPECT_EQ(std::exchange(life_, Life::Active), Life::New);
        // The state and the count are settled before callback(), because that may throw and would
        // skip them. Free does the same.
        ++walk_.notFreed_;
        walk_.callback();
    }

    void Free() override {
        EXPECT_EQ(std::exchange(life_, Life::Freed), Life::Active);
        --walk_.notFreed_;
        walk_.callback();
    }

    void EventCatch(const EventPtr& e) override {
        EXPECT_EQ(life_, Life::Active);
        if (const auto number = Ledger::numberOf(*e)) {
            EXPECT_TRUE(seen_.insert(*number).second) << "delivered twice";
        }
        try {
            walk_.callback();
        } catch (const Error&) {
            // A mask that fails on an event keeps it from the last witness, so the ledger has to
            // strike it off. The failure of a plain module does not stop the event.
            if (isMask_) walk_.ledger_.stopped(*e);
            throw;
        }
        if (walk_.oneIn(30)) {
            e->Clear();
            walk_.ledger_.stopped(*e);
        }
    }

private:
    enum class Life { New, Active, Freed };

    RandomWalk& walk_;
    bool isMask_;
    Life life_ = Life::New;
    std::set<std::int32_t> seen_;
};

RandomWalk::RandomWalk(std::uint32_t seed) : random_(seed), face_(Face::create(createFaceWindow)) {
    // Starts at zero, or ten seconds before the counter turns negative, or ten seconds before it
    // comes back to zero.
    machine_.clock.setTickCount(oneOf({0, INT32_MAX - 10'000, -10'000}));
    machine_.desktop.registerControl(L"Walk.Mask", {300, 200}, [this] { return newActor(true); });
    machine_.desktop.registerControl(L"Walk.NoModul", {900, 900},
                                     [] { return std::make_shared<SystemTimer>(); });
    addApiActions();
    addBoxActions();
    addUserActions();
    addHostActions();
}

RandomWalk::~RandomWalk() {
    // Once the walk's pointer and the process state are cleared, nothing may own the face any
    // more; the weak pointer shows whether something does.
    const std::weak_ptr<Face> face = std::exchange(face_, nullptr);
    resetProcess();
    EXPECT_TRUE(face.expired());
}

int RandomWalk::session(FaceStyle style, int mostSteps) {
    setUpMachine();
    stepsLeft_ = mostSteps;
    stepsTaken_ = 0;
    running_ = true;
    // Has to come before FaceOpen, which may not return until the window has closed. Without a
    // step already posted, nothing would act in the meantime.
    scheduleStep();
    EXPECT_EQ(face_->FaceOpen(style, L"Walk"), 0);
    while (nativeWindow() && machine_.loop.waitAndDispatch(std::nullopt)) {
    }  // a modeless window
    // A step that is still queued now returns without acting.
    running_ = false;
    EXPECT_FALSE(machine_.loop.stalled()) << "the close did not return";
    cleanUp();
    return stepsTaken_;
}

void RandomWalk::setUpMachine() {
    const std::wstring folder = oneOf({L"C:\\quav\\app", L"C:\\auftrag\\app"});
    machine_.system.setLibraryFolder(folder);
    machine_.desktop.setScreen(1280, 1024);
    const auto put = [&](const wchar_t* file, const auto&... pieces) {
        machine_.files.put(folder + file, machine_.locale.encode(join(pieces...), kAnsiCodePage));
    };
    put(L"\\vrm2\\vrmvers.txt", oneOf({L"06.03", L"06.03", L"04.01"}));
    put(L"\\vrm2\\VRM.ini", L"[Control]\nRESOLUTION=", oneOf({0, 0, 1}),
        L"\n[BTSS-Settings]\n$VR_LAYOUT_MODE=", between(0, 2));
    put(L"\\vrm2\\Regie.ini", L"[UpperScreen]\nUpperScreen=", oneIn(2));
    put(L"\\Face.ini", L"[Dorvane]\nDN=", between(0, 1), L"\nDiffHeight=", oneOf({0, 300}),
        L"\n[Size]\nWidth=", oneOf({L"9600", L"14000", L"abc", L"1e30"}));
    // Zero, negative and unreadable sizes are among the choices on purpose: the face has to open
    // with them as well.
    put(L"\\quav_face.ini", L"[WindowSize]\nHeight=11520\nWidth=", oneOf({9600, 15360, 19200, 0, -1}));
    put(L"\\TestKeys.ini", L"[TEST]\nANZAHL=2\nKEY0=15\nTIME0=0\nKEY1=9\nTIME1=500");
    put(L"\\images\\Titelbar_HMI.jpg");
    put(L"\\images\\OK.bmp");
    put(L"\\texts.xml", L"<T><RES id='1'><GR>Ja</GR><UK>Yes</UK></RES></T>");
    put(L"\\SystemLog.xml", L"<Log moduleId=''>", oneIn(8) ? L"<ModuleId idFrom='0' idTo='9998'/>" : L"",
        L"</Log>");
    put(L"\\SoftKeyTree.xml", L"<SoftKeyTree/>");
    if (oneIn(2)) face_->ResourceSelectSource(0, true, folder + L"\\texts.xml");
}

void RandomWalk::scheduleStep() {
    // At most one step is pending, however often this is called. Steps follow within 12 ms, except
    // for about one in a hundred that leaves a longer pause.
    if (std::exchange(stepScheduled_, true)) return;
    machine_.loop.post([this] { step(); }, oneIn(100) ? between(100, 2500) : between(1, 12));
}

void RandomWalk::step() {
    stepScheduled_ = false;
    if (!running_) return;
    scheduleStep();  // first, so that the walk goes on inside whatever this step waits for
    // Only outside every callback can no distribution be running, which both ledger calls require.
    if (inCallback_ == 0 && nativeWindow()) {
        ledger_.expectNoneUnderway();
        ledger_.watch(*face_);
    }
    // The next step is already scheduled, so closing is tried again if this attempt does not end
    // the session.
    if (stepsLeft_ <= 0) return close();
    if (process().ModalActive() && oneIn(6)) return face_->EventSend(between(eOk, eNo), L"answer");
    act();
}

void RandomWalk::act() {
    if (!running_ || stepsLeft_ <= 0 || nesting_ >= kDeepestNesting) {
        // Too deep for anything new; the boxes still want their answers.
        if (process().ModalActive()) face_->EventSend(eCancel, L"answer");
        return;
    }
    --stepsLeft_;
    ++stepsTaken_;
    // Restored when the action ends, also if it throws.
    const auto deeper = scopedValue(nesting_, nesting_ + 1);
    int total = 0;
    for (const Action& action : actions_) total += action.weight;
    // With weights 5, 3 and 2, a draw of 7 falls to 2 and then to -1, which picks the second
    // action. The draw is at most the total, so one action is always found.
    int draw = between(1, total);
    std::ranges::find_if(actions_, [&](const Action& action) { return (draw -= action.weight) <= 0; })->run();
}

void RandomWalk::callback() {
    const auto inside = scopedValue(inCallback_, inCallback_ + 1);
    // The depth is tested here as well, because act() at the limit would answer an open box
    // instead of doing nothing.
    if (nesting_ < kDeepestNesting && oneIn(8)) act();
    if (oneIn(40)) throw Error(513, L"the application failed");
}

void RandomWalk::close() {
    auto* const native = nativeWindow();
    // Without a window only FaceClose remains, as the other ways need one.
    switch (native ? between(0, 3) : 0) {
    case 0: return face_->FaceClose();
    case 1: return native->requestClose();
    case 2: return face_->EventSend(eFaceShutdown, L"walk");
    default: return window().Controls().Item(L"KeyExit")->Click();
    }
}

void RandomWalk::cleanUp() {
    face_->FaceClose();  // for whatever was added after the window had gone
    face_->KeyClearAll();
    // The walk first lets go of its saved keys, timers and device, so that what the checks below
    // still find is held by the library.
    savedKeys_ = {};
    for (const auto& [timer, subscription] : std::exchange(timers_, {})) face_->TimerDelete(timer);
    device_.reset();

    EXPECT_EQ(notFreed_, 0);
    // The walk holds its actors only weakly, so one that has not expired has another owner.
    std::erase_if(actors_, [](const auto& actor) { return actor.expired(); });
    EXPECT_TRUE(actors_.empty()) << "the library still holds a module or mask";
    EXPECT_EQ(process().liveEvents, 0);
    EXPECT_FALSE(process().ModalActive());
    EXPECT_TRUE(machine_.desktop.windows().empty());
    EXPECT_TRUE(machine_.dde.linkedItems().empty());
    machine_.system.debuggerLines.clear();
}

std::shared_ptr<Modul> RandomWalk::newActor(bool isMask) {
    auto actor = std::make_shared<Actor>(*this, isMask);
    std::erase_if(actors_, [](const auto& other) { return other.expired(); });
    actors_.push_back(actor);
    return actor;
}

headless::VirtualWindow* RandomWalk::nativeWindow() const {
    return window().IsLoaded() ? &machine_.desktop.window() : nullptr;
}

}  // namespace quavface
