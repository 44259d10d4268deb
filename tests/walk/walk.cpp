/*
 * Exercises the library with seeded random actions and checks what is left behind. `run` takes one
 * face after another through `runFace`; while a face is open, a 10 ms timer calls `onTick`, which
 * takes one step at a time through `step`, and calls from the library may take a further step from
 * inside through `onCallBack`. When a face's steps are used up, `onTick` waits for the ledger to
 * catch up with the numbered events and then closes the face in one of several ways. `releaseFace`
 * lets go of what the walk holds before it counts references, and `checkFigures` then compares
 * handles and memory with the first round's. `closing_`, `drainSince_`, `depth_` and `modalBoxes_`
 * decide who may act at a given moment, so they are set before the calls that can lead back in
 * here.
 */
#include "tests/walk/walk.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <span>
#include <stdexcept>
#include <thread>

#include "examples/host/remote.h"
#include "tests/walk/guard.h"
#include "tests/walk/input.h"

namespace walk {
namespace {

constexpr auto kMask = L"quavfaceWalk.Mask";
constexpr LONG kKeyEvents = 2000;  ///< the soft keys' and menu items' events
constexpr DWORD kStepMs = 20'000;
constexpr DWORD kModalMs = 40'000;
/// Longer than the host's remote control waits, twice over while the host starts: its errors say better what
/// went wrong.
constexpr DWORD kHostMs = 2 * host::remote::kPatienceMs + 10'000;
constexpr ULONGLONG kFaceMs = 20'000;  ///< a face is closed after this, if its steps have not ended it before
// How long a requested close may leave the window open before `onTick` calls `FaceClose` itself
// and counts the case in `refused_`.
constexpr ULONGLONG kRefusedCloseMs = 5'000;
constexpr ULONGLONG kDrainMs = 20'000;  ///< for the numbered events, before a face is closed
// Steps that may be under way at once. A call that comes in during the driver's step may take a
// second one; a call that comes in during that second step takes none.
constexpr int kDepth = 2;

// Indexed by `style_`, which runs from 1 to 8, so the first entry is a filler.
const wchar_t* const kStyleNames[] = {L"",         L"WINDOWS_PC",        L"OEM_FRAME",
                                      L"HMI_PURE", L"BoschRexrothBTV40", L"ZUL_Offline",
                                      L"MTX",      L"PC_TRANSP",         L"HMI_TRANSP"};

// A timer procedure gets no pointer of the caller's, so `tick` finds the walk here. The
// constructor sets it and the destructor clears it, which allows for one `Walk` at a time.
Walk* theWalk = nullptr;

// Cuts each character to a `char` without any encoding. That is enough for the ASCII names of
// styles and made objects that are passed here, but not for texts with umlauts.
std::string narrow(std::wstring_view text) {
    return {text.begin(), text.end()};
}

// A number from 0 to `count` - 1. `count` must be above 0, since it is the divisor. Each call
// takes one draw, so an added or removed call shifts what the same generator gives afterwards.
int below(Random& random, int count) {
    return static_cast<int>(random() % static_cast<unsigned>(count));
}

// True for one draw in `count` on average, and takes a draw even when the result is not needed.
bool oneIn(Random& random, int count) {
    return below(random, count) == 0;
}

// The choices must not be empty, as `below` would then divide by 0. The result refers into the
// caller's choices and is not a copy.
template <class T>
const T& pick(Random& random, std::span<const T> choices) {
    return choices[below(random, static_cast<int>(choices.size()))];
}
// For plain arrays: `T` cannot be deduced for a span from an array argument, so the overload above
// does not take them.
template <class T, std::size_t N>
const T& pick(Random& random, const T (&choices)[N]) {
    return choices[below(random, N)];
}

/// Runs work on a thread of its own while this one goes on serving its windows: the host's answers may need
/// them. Returns its failure, if any.
std::string aside(const std::function<void()>& work) {
    std::string failure;
    bool done = false;
    std::thread thread([&] {
        try {
            work();
        } catch (const std::exception& error) {
            // An exception that left the thread's function would end the process, so its text is
            // carried out here. The caller's thread reads it after the join.
            failure = error.what();
        }
        done = true;
    });
    pumpUntil([&] { return done; }, INFINITE);
    thread.join();
    return failure;
}

// ------------------------------------------------------------------------------------------ any member

struct Member {
    std::wstring name;
    DISPID id;
    WORD flags;
    // What a caller by name passes: the parameters without the one marked as the return value.
    std::size_t arguments;
};

/// The members of an interface as its type library has them, but for those that the walk calls in its own
/// ways: the modal ones, and those that open or close the face.
const std::vector<Member>& membersOf(IDispatch* object, REFIID iid) {
    // Keyed by the interface's id as text, so the type library is read once for an interface.
    // References into a `std::map` stay valid when further entries are added, so callers may keep
    // the one they get.
    static std::map<std::wstring, std::vector<Member>> known;
    wchar_t key[40]{};
    StringFromGUID2(iid, key, 40);
    auto& members = known[key];
    if (!members.empty()) return members;
    forEachSlot(object, iid, [&](const std::wstring& name, const FUNCDESC& function) {
        // `openBox`, `openAgain`, `closeFace` and `closeFromInside` call these, with the
        // bookkeeping in `modalBoxes_` and `closing_` that a call by name would lack: without it
        // nobody would answer the box.
        if (name == L"FaceOpen" || name == L"FaceClose" || name == L"MsgBoxModal" ||
            name == L"InputBoxModal") {
            return;
        }
        const auto parameters = std::span(function.lprgelemdescParam, function.cParams);
        // The description lists the return value among the parameters, but it comes back as the
        // call's result. A function with three parameters, one of them marked so, is therefore
        // kept with two arguments.
        const auto results = std::ranges::count_if(parameters, [](const ELEMDESC& parameter) {
            return (parameter.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) != 0;
        });
        // The kinds in `invkind` have the same values as the `DISPATCH_` flags (method 1, get 2,
        // put 4, putref 8), so they can be used as the call's flags without translation.
        members.push_back({name, function.memid, static_cast<WORD>(function.invkind),
                           static_cast<std::size_t>(function.cParams - results)});
    });
    return members;
}

/// Good and bad values of every kind, and what those by reference point to. It outlives the call.
class Arguments {
public:
    Arguments(IDispatch* stranger) : stranger_(stranger) {}
    // Not to be copied: the values handed out point at the members of this very object.
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    // `array_` starts as null and is passed by reference, so a called member may have stored an
    // array in it, which is then this object's to destroy.
    ~Arguments() {
        if (array_) SafeArrayDestroy(array_);
    }

    // The value returned owns nothing. It points at members or into `owned_`, so the caller must
    // not clear it and must keep this object until the call has returned. Of the 24 draws, 0 to 20
    // have a case of their own and the last three share the default, a plain number.
    VARIANT next(Random& random) {
        static constexpr const wchar_t* kTexts[] = {L"UK", L"GR", L"word", L"2001", L"", L"1, 3-5", L"Ä ß €"};
        switch (below(random, 24)) {
        case 0: return raw(VT_ERROR, DISP_E_PARAMNOTFOUND);
        case 1: return raw(VT_EMPTY);
        case 2: return raw(VT_NULL);
        case 3: return raw(VT_BSTR);
        case 4: return raw(VT_DISPATCH);
        case 5: return raw(VT_I2, -32768);
        case 6: return raw(VT_I4, 2147483647);
        case 7: return raw(VT_R8, std::bit_cast<LONGLONG>(1e300));
        case 8: return raw(VT_BOOL, VARIANT_TRUE);
        case 9: return raw(VT_BOOL, VARIANT_FALSE);
        // From here to case 15 the values refer to members, which outlast a single argument: two
        // arguments of one call may refer to the same member, and what the callee writes there is
        // what a later argument shows.
        case 10: return reference(VT_I4, &number_);
        case 11: return reference(VT_BSTR, word_.address());
        case 12: return reference(VT_BSTR, nothing_.address());
        case 13: return reference(VT_VARIANT, referred_.get());
        case 14: return reference(VT_DISPATCH, object_.address());
        case 15: return reference(VT_ARRAY | VT_VARIANT, &array_);
        case 16: return reference(VT_VARIANT, nullptr);
        case 17: return keep(object(stranger_));
        case 18: return keep(array({*number(below(random, 20)), *text(L"tag")}, below(random, 3) - 1));
        case 19: return keep(text(pick(random, kTexts)));
        case 20: return raw(VT_I2, below(random, 20));
        // Two times in three a small number from 0 to 19, otherwise 2000 to 2019, the range from
        // which `useKeys` gives the keys their events.
        default: return raw(VT_I4, below(random, 3) ? below(random, 20) : kKeyEvents + below(random, 20));
        }
    }

private:
    // The copy returned shares its string, array or object with the one in `owned_`, which
    // releases it when this object ends.
    VARIANT keep(OwnedVariant value) {
        owned_.push_back(std::move(value));
        return *owned_.back();
    }

    IDispatch* stranger_;
    std::vector<OwnedVariant> owned_;
    LONG number_ = 3;
    Bstr word_{L"word"};
    Bstr nothing_;
    OwnedVariant referred_ = text(L"referred");
    ComPtr<IDispatch> object_;
    SAFEARRAY* array_ = nullptr;
};

struct Largest {
    HWND found = nullptr;
    LONG area = 0;
};

// Strictly larger wins, so the first of two equal windows is kept, and one without area is never
// taken. An 800 by 600 window counts as 480000. TRUE is returned for hidden windows too, because
// FALSE would end the enumeration.
BOOL CALLBACK keepLargest(HWND window, LPARAM largest) {
    auto& search = *reinterpret_cast<Largest*>(largest);
    RECT area{};
    if (!IsWindowVisible(window) || !GetWindowRect(window, &area)) return TRUE;
    const LONG size = (area.right - area.left) * (area.bottom - area.top);
    if (size > search.area) search = {window, size};
    return TRUE;
}

// Takes the face's window to be the largest visible top-level window of the thread; a smaller box
// beside it is passed over. Null if none is visible yet.
HWND largestWindowOf(DWORD thread) {
    Largest search;
    EnumThreadWindows(thread, keepLargest, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

/// The text box of the top mask of ours, if one is shown.
BOOL CALLBACK keepField(HWND child, LPARAM found) {
    // Goes on after a match, so of several visible boxes the last in the order of enumeration is
    // kept. The parent's class tells a mask's text box from other edit fields.
    char name[32]{}, parent[32]{};
    GetClassNameA(child, name, sizeof name);
    GetClassNameA(GetParent(child), parent, sizeof parent);
    if (IsWindowVisible(child) && !lstrcmpiA(name, "Edit") && !lstrcmpA(parent, "TestControl")) {
        *reinterpret_cast<HWND*>(found) = child;
    }
    return TRUE;
}

// Null if no such text box is shown, and `typeText` then presses a key instead.
HWND maskField(HWND window) {
    HWND found = nullptr;
    EnumChildWindows(window, keepField, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Indexed by the value that `GetObjectType` returns, from 1 for a pen to 14 for a colour space; 0
// stands for no object.
constexpr const char* kGdiKinds[] = {"",        "pen",    "brush",     "DC",          "metaDC",
                                     "palette", "font",   "bitmap",    "region",      "metafile",
                                     "memDC",   "extpen", "enhMetaDC", "enhMetafile", "colorspace"};

/// The GDI objects of the process by their kind.
std::array<int, std::size(kGdiKinds)> gdiCounts() {
    // Tries each number from 1 to 0xffff as a handle. `GetObjectType` returns 0 for those that are
    // no object, and these are left out.
    std::array<int, std::size(kGdiKinds)> counts{};
    for (std::uintptr_t handle = 1; handle < 0x10000; ++handle) {
        const DWORD kind = GetObjectType(reinterpret_cast<HGDIOBJ>(handle));
        if (kind && kind < counts.size()) ++counts[kind];
    }
    return counts;
}

/// For the report of a growth.
std::string gdiKinds() {
    const auto& kKinds = kGdiKinds;
    const auto counts = gdiCounts();
    std::string text;
    for (std::size_t kind = 1; kind < counts.size(); ++kind) {
        if (counts[kind]) text += std::string(" ") + kKinds[kind] + " " + std::to_string(counts[kind]);
    }
    return text;
}

/// The windows of this thread, by class and title, for the report of a growth.
BOOL CALLBACK describeWindow(HWND window, LPARAM text) {
    // Longer names and titles are cut to 63 characters, which is enough to recognise a window in
    // the report.
    char name[64]{}, title[64]{};
    GetClassNameA(window, name, sizeof name);
    GetWindowTextA(window, title, sizeof title);
    *reinterpret_cast<std::string*>(text) +=
        std::string(" ") + name + "'" + title + "'" + (IsWindowVisible(window) ? "" : "(hidden)");
    return TRUE;
}

// `EnumChildWindows` goes down to children of children as well, so the braces hold all descendants
// in one flat list.
BOOL CALLBACK describeWithChildren(HWND window, LPARAM text) {
    describeWindow(window, text);
    *reinterpret_cast<std::string*>(text) += " {";
    EnumChildWindows(window, describeWindow, text);
    *reinterpret_cast<std::string*>(text) += " }";
    return TRUE;
}

std::string windowsLeft() {
    std::string text;
    EnumThreadWindows(GetCurrentThreadId(), describeWithChildren, reinterpret_cast<LPARAM>(&text));
    return text;
}

// The right and bottom edges are left out. An empty or inverted area counts as one pixel wide or
// high, so that `below` gets no 0: with left and right both at 100, x is 100. The braces fix the
// order of the draws, x before y.
POINT randomPoint(Random& random, const RECT& area) {
    return {area.left + below(random, std::max<LONG>(1, area.right - area.left)),
            area.top + below(random, std::max<LONG>(1, area.bottom - area.top))};
}

}  // namespace

// -------------------------------------------------------------------------------------------- the run

const Walk::Entry Walk::kActions[kActionCount] = {
    {"member", 30, &Walk::callMember},
    {"event", 12, &Walk::sendNumbered},
    {"key", 6, &Walk::pressKey},
    {"click", 5, &Walk::click},
    {"type", 3, &Walk::typeText},
    {"menu", 2, &Walk::chooseMenu},
    {"window", 2, &Walk::changeWindow},
    {"timer", 5, &Walk::useTimer},
    {"box", 3, &Walk::openBox},
    {"answer", 3, &Walk::answerBox},
    {"mask", 6, &Walk::useMask},
    {"language", 2, &Walk::changeLanguage},
    {"host", 1, &Walk::useHost},
    {"device", 2, &Walk::useDevice},
    {"module", 4, &Walk::useModule},
    {"keys", 5, &Walk::useKeys},
    {"write", 4, &Walk::write},
    {"open again", 1, &Walk::openAgain},
    {"close inside", 1, &Walk::closeFromInside},
};

// `answers_` is a generator of its own because boxes are answered from ticks, while the step that
// opened the box is still under way. The number of ticks that pass must not change what that step
// draws next.
Walk::Walk(Options options) : options_(options), answers_(options.seed + 1) {
    theWalk = this;
    callBack = [this](Where where, _Event* event) { onCallBack(where, event); };
}

// Puts in a function that does nothing instead of an empty one, since calling an empty
// `std::function` throws, and a receiver may still be called later.
Walk::~Walk() {
    callBack = [](Where, _Event*) {};
    theWalk = nullptr;
}

// `steps` of 0 means no limit on the steps. The factor is 64 bits wide, so that a long run in
// seconds does not overflow when turned into milliseconds.
bool Walk::timeUp() const {
    return GetTickCount64() - start_ >= options_.seconds * 1000ull ||
           (options_.steps && steps_ >= options_.steps);
}

void Walk::run() {
    startGuard(options_.seed);
    std::printf("walk: seed %u, %lu s%s\n", options_.seed, options_.seconds,
                options_.steps ? ", bounded steps" : "");
    const WNDCLASSW ticker{.lpfnWndProc = DefWindowProcW, .lpszClassName = L"quavfaceWalk.Ticker"};
    RegisterClassW(&ticker);
    tickWindow_ =
        CreateWindowW(ticker.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    // The timer's messages are dispatched by whatever message loop this thread is in, the
    // library's modal ones included. That is how steps get taken while `FaceOpen` or a modal box
    // has not returned.
    SetTimer(tickWindow_, 1, 10, tick);
    start_ = GetTickCount64();
    // The time is checked between faces here. Within a face, `onTick` sees that it is up and goes
    // on to drain and close, so the last face is still released and checked.
    for (int index = 0; !timeUp(); ++index) runFace(index);
    KillTimer(tickWindow_, 1);
    DestroyWindow(tickWindow_);
    stopHost();
    std::printf("walk passed: seed %u, %d faces, %ld steps in %.0f s\n", options_.seed, faces_, steps_,
                static_cast<double>(GetTickCount64() - start_) / 1000.0);
    std::printf("  closes that left the window open for %llu s, and FaceClose ended:",
                kRefusedCloseMs / 1000);
    for (const auto& [way, count] : refused_) std::printf(" %s %d,", way.c_str(), count);
    std::printf("\n");
    std::printf("  steps:");
    for (std::size_t action = 0; action < kActionCount; ++action) {
        std::printf(" %s %ld,", kActions[action].name, done_[action]);
    }
    static constexpr const char* kPlaces[] = {"driver",     "init",    "Free",
                                              "EventCatch", "OnTimer", "Device events"};
    std::printf("\n  from:");
    for (std::size_t place = 0; place < from_.size(); ++place)
        std::printf(" %s %ld,", kPlaces[place], from_[place]);
    std::printf("\n");
    if (baseline_) {
        std::printf(
            "  after the first round: GDI %d, USER %d, private %.1f MB; at the end: %d, %d, %.1f MB\n",
            baseline_->gdi, baseline_->user, baseline_->privateMb, last_.gdi, last_.user, last_.privateMb);
    }
}

// Keeps the object's `IUnknown` in `made_` under a name, so that `releaseFace` can ask for its
// count after the walk's other references are gone. What the walk hands to the library should be
// created through here, or a leftover reference goes unnoticed.
template <class T, class... Arguments>
ComPtr<T> Walk::made(const wchar_t* name, Arguments&&... arguments) {
    auto object = makeCom<T>(std::forward<Arguments>(arguments)...);
    made_.push_back({name, ComPtr<IUnknown>(object->unknown())});
    return object;
}

// The number in the name is how many objects this face had made before: with the stranger and the
// ledger there, the first module is "module 2". One in three is a failing one.
ComPtr<Receiver> Walk::newReceiver(const wchar_t* kind, Random& random) {
    return made<Receiver>(kind, kind + std::wstring(L" ") + std::to_wstring(made_.size()), oneIn(random, 3));
}

// Gives each purpose its own stream: 1 for a face's setup, 2 for its release, 3 for a driver's
// step, 4 for the close, 5 for a call back. An extra draw in one leaves the others as they were,
// so a seed leads to much the same run again. A new purpose needs a new number.
Random Walk::randomFor(std::uint32_t what, std::uint32_t a, std::uint32_t b) const {
    std::seed_seq seeds{options_.seed, what, a, b};
    return Random(seeds);
}

void Walk::runFace(int index) {
    ++faces_;
    Random random = randomFor(1, index, 0);
    // Goes through the styles 1 to 8 in turn: faces 0 and 8 have style 1, face 7 has style 8.
    style_ = 1 + index % 8;
    face_ = create<_Face>(L"quavface.Face");
    if (!face_) fail("no Face");
    window_ = nullptr;
    closing_ = closeForced_ = false;
    nonModalBox_ = false;
    // `nextNumber_` is not reset with it: the numbers run on over all faces, and `registerLedger`
    // notes from which one the new ledger counts.
    lastSent_ = 0;
    drainSince_ = 0;
    faceStart_ = GetTickCount64();
    // From 10 to 159. `onTick` counts down before it compares with 0, so the driver takes at most
    // one step fewer than this.
    stepsLeft_ = 10 + below(random, 150);
    stranger_ = made<Module>(L"stranger");
    ledger_ = made<Receiver>(L"ledger", L"ledger", oneIn(random, 4), true);
    // Before the other modules, so that the ledger is in place when the first of them can take a
    // step from inside its `init`.
    registerLedger();
    for (int count = below(random, 3); count > 0; --count) useModule(random);
    if (oneIn(random, 3)) useTimer(random);
    if (oneIn(random, 4)) useDevice(random);

    // Not 0, so that a call that sets no result is not taken for a face that has opened.
    LONG result = -1;
    {
        // A modal face returns when it has closed; the steps run inside it.
        const Bound bound("FaceOpen", kFaceMs + 3 * kModalMs);
        face_->FaceOpen(static_cast<FaceStyle>(style_), Bstr(L"walk " + std::to_wstring(index)).get(),
                        &result);
    }
    if (style_ == HMI_PURE && result == 0) {
        const Bound bound("HMI_PURE's face", kFaceMs + 3 * kModalMs);
        // For this style `FaceOpen` returns while the face is open, so the messages are served
        // here until it closes. The window must be looked up first: `isOpen` is false without one,
        // and the wait would end at once.
        window_ = findWindow();
        pumpUntil([&] { return !isOpen(); }, INFINITE);
    }
    releaseFace(index, result);
}

// Called again by `onTick` when the ledger has been removed. The 0 at the end places it before the
// modules that `useModule` registers with 1 to 3. Numbers below `ledgerSince_` were sent before
// this registration, and `isDrained` does not wait for them.
void Walk::registerLedger() {
    _Modul* module = ledger_.get();
    face_->PreEventModuleRegister(&module, 1, 0);
    ledgerSince_ = nextNumber_;
}

void Walk::releaseFace(int index, LONG result) {
    // Set before anything else, so that calls coming in during the release take no steps on
    // objects that are being let go.
    closing_ = true;
    face_->FaceClose();
    // The condition is never met, so this just serves messages for 50 ms, in which posted ones can
    // still reach the face.
    pumpUntil([] { return false; }, 50);
    Random random = randomFor(2, index, 0);
    modules_.clear();
    events_.clear();
    // From the end, because `freeTimer` erases the entry: the lower places, still to come, do not
    // move. About a third are not freed but merely dropped by the `clear` below, as a careless
    // owner would do.
    for (std::size_t timer = timers_.size(); timer-- > 0;) {
        if (!oneIn(random, 3)) freeTimer(timer, oneIn(random, 2));
    }
    timers_.clear();
    if (device_ && oneIn(random, 2)) freeDevice();
    device_.reset();
    deviceSink_.reset();
    ledger_.reset();
    stranger_.reset();
    face_.reset();
    window_ = nullptr;
    // Serves messages again after the last reference to the face has gone, so that what is
    // released through them is done before the counting.
    pumpUntil([] { return false; }, 100);
    for (const auto& [name, object] : made_) {
        // The one reference expected is that in `made_`. The walk's own members have to be reset
        // before this point, or they would be counted as the library's: a count of 3 is reported
        // as 2 left over.
        if (const ULONG count = references(object.get()); count != 1) {
            fail("face " + std::to_string(index) + " (" + narrow(kStyleNames[style_]) + "): the walk's " +
                 narrow(name) + " is still referenced " + std::to_string(count - 1) +
                 " times after it closed");
        }
    }
    made_.clear();
    checkFigures(index, result);
}

Walk::Figures Walk::figures() {
    Figures figures{static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)),
                    static_cast<int>(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)), 0};
    // A process with windows has objects of either sort, so two zeros mean that the system does
    // not count them, and they are counted here by other means.
    if (figures.gdi == 0 && figures.user == 0) {
        // Wine keeps the DCs that its windows have lent, each with a region, for the next GetDC: as many as
        // were ever lent at once. They are its own.
        const auto kinds = gdiCounts();
        figures.gdi = std::accumulate(kinds.begin(), kinds.end(), 0) - kinds[OBJ_DC] - kinds[OBJ_REGION];
        const auto counts = handleCounts();
        figures.user = counts[1] + counts[2];
    }
    PROCESS_MEMORY_COUNTERS_EX memory{.cb = sizeof memory};
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory),
                         sizeof memory);
    // Wine leaves PrivateUsage at 0; the commit charge is the same figure.
    const SIZE_T bytes = memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage;
    // In units of 1048576 bytes: 52428800 bytes are 50.0.
    figures.privateMb = static_cast<double>(bytes) / 1048576.0;
    return figures;
}

void Walk::checkFigures(int index, LONG result) {
    // Whatever a face keeps for the process, its first round of eight has made.
    // The GDI objects may also grow by the windows' font cache, which keeps the 48 last sizes asked for.
    constexpr int kRound = 8, kHandles = 32, kGdiObjects = 48 + 16;
    constexpr double kMegabytes = 48;
    last_ = figures();
    std::printf("face %d %ls: FaceOpen %ld, %ld steps in all; GDI %d, USER %d, private %.1f MB\n", index,
                kStyleNames[style_], result, steps_, last_.gdi, last_.user, last_.privateMb);
    // Flushed for each face, so that the line is out even if the process ends abruptly during the
    // next one.
    std::fflush(stdout);
    if (index < kRound) {
        if (index == kRound - 1) baseKinds_ = gdiKinds();
        if (!baseline_) baseline_ = last_;
        // Takes the highest of each figure on its own, so the three may come from different faces
        // of the round.
        baseline_ = Figures{std::max(baseline_->gdi, last_.gdi), std::max(baseline_->user, last_.user),
                            std::max(baseline_->privateMb, last_.privateMb)};
        return;
    }
    // From the ninth face on, the growth is measured against the first round and not against the
    // face before, so a small loss per face adds up until it shows. With 100 GDI objects in the
    // baseline, 164 still pass and 165 fail.
    if (last_.gdi > baseline_->gdi + kGdiObjects || last_.user > baseline_->user + kHandles ||
        last_.privateMb > baseline_->privateMb + kMegabytes) {
        char text[200];
        std::snprintf(
            text, sizeof text,
            "after face %d: GDI %d, USER %d, private %.1f MB; after the first round: %d, %d, %.1f MB", index,
            last_.gdi, last_.user, last_.privateMb, baseline_->gdi, baseline_->user, baseline_->privateMb);
        fail(text + std::string("\n  GDI objects after the first round:") + baseKinds_ +
             "\n  now:" + gdiKinds() + "\n  windows:" + windowsLeft());
    }
}

// ------------------------------------------------------------------------------------- what drives it

void CALLBACK Walk::tick(HWND, UINT, UINT_PTR, DWORD) {
    if (theWalk) theWalk->onTick();
}

// Runs every 10 ms or so from whichever loop is serving messages, possibly deep inside a step. The
// order of the checks matters: an open modal box comes first, then a running step, then a close
// that is under way, and last the next step or the end of the face.
void Walk::onTick() {
    noteActivity();
    if (!face_) return;
    // Must come before the check of `depth_`: the step that opened the box is still running, so
    // behind that check the box would never get its answer.
    if (modalBoxes_ > 0) return answerModalBox();
    // A loop inside a step, such as a menu's, dispatches ticks too. The driver starts nothing
    // there, so its steps do not nest in one another.
    if (depth_ > 0) return;
    if (!window_) window_ = findWindow();
    if (!window_) return;
    const ULONGLONG now = GetTickCount64();
    if (!closing_ && !isOpen()) {
        closing_ = true;  // closed by input, or from inside a call
        closeRequested_ = now;
        closeWay_ = "hidden";
    }
    if (closing_) {
        // Done once for a face. The count in `refused_` is under the style and the way of closing,
        // and a refused close is thus reported at the end but does not fail the run.
        if (!closeForced_ && now - closeRequested_ > kRefusedCloseMs) {
            closeForced_ = true;
            ++refused_[narrow(kStyleNames[style_]) + " " + closeWay_];
            face_->FaceClose();
        }
        return;
    }
    // A step may have removed the ledger, for instance with `ModuleUnregisterAll`. It is
    // registered again before the next step, so that later numbered events are checked.
    if (ledger_ && !ledger_->live) registerLedger();
    // Once draining has begun no step follows, and the short circuit also leaves `stepsLeft_`
    // alone.
    if (!drainSince_ && --stepsLeft_ > 0 && now - faceStart_ < kFaceMs && !timeUp()) {
        auto random = randomFor(3, ++driverSteps_, 0);
        // Calls that come in are numbered from 1 after each driver's step; together with
        // `driverSteps_` that number seeds the draws in `onCallBack`.
        callBacks_ = 0;
        return step(random, Where::Driver);
    }
    if (!drainSince_) drainSince_ = now;
    // Closing now could lose numbered events that are still on their way, so the close waits for
    // up to 20 s. Beyond that, the events count as lost and the run fails.
    if (!isDrained()) {
        if (now - drainSince_ < kDrainMs) return;
        fail("numbered events up to " + std::to_string(lastSent_) + " were sent, but the ledger waits for " +
             std::to_string(ledger_->expected) + " after " + std::to_string(kDrainMs) + " ms; " +
             std::to_string(modalBoxes_) + " modal boxes, " + (nonModalBox_ ? "a" : "no") + " box without");
    }
    auto random = randomFor(4, faces_, 0);
    closeFace(random);
}

void Walk::onCallBack(Where where, _Event* event) {
    if (event) {
        // Keeps the last four events beyond the call that brought them, so that `callMember` can
        // call the newest one later. This is done even when no step may be taken.
        events_.emplace_back(event);
        if (events_.size() > 4) events_.erase(events_.begin());
    }
    // No steps while the face closes or drains: a number sent then would put off the end that
    // `isDrained` waits for.
    if (!face_ || closing_ || drainSince_ || depth_ >= kDepth) return;
    // Numbers of its own, so that the driver's steps do not depend on how many calls came in between.
    Random random = randomFor(5, driverSteps_, ++callBacks_);
    if (!oneIn(random, 4)) return;
    step(random, where);
}

void Walk::step(Random& random, Where where) {
    // The weights add up to 97, and the draw is used up entry by entry. A draw of 44 passes
    // "member" (30 off, 14 left) and "event" (12 off, 2 left) and ends at "key", as 2 is below 6.
    // Since the draw is below the total, the search stays within the table.
    int total = 0;
    for (const Entry& entry : kActions) total += entry.weight;
    int chosen = below(random, total);
    const Entry* entry = kActions;
    while (chosen >= entry->weight) chosen -= (entry++)->weight;

    ++done_[static_cast<std::size_t>(entry - kActions)];
    ++from_[static_cast<std::size_t>(where)];
    // A nested step sets its own place, so the outer one's is put back afterwards;
    // `closeFromInside` relies on it.
    const Where outer = std::exchange(where_, where);
    ++depth_;
    noteStep(++steps_, entry->name);
    {
        // Opening a modal box lasts until it has been answered, and the host has waits of its own,
        // so these two get longer limits than the other actions.
        const DWORD limit = entry->action == &Walk::openBox   ? kModalMs
                            : entry->action == &Walk::useHost ? kHostMs
                                                              : kStepMs;
        const Bound bound(entry->name, limit);
        (this->*entry->action)(random);
    }
    --depth_;
    where_ = outer;
}

// A hidden window counts as closed even if it still exists. A minimized one still has its visible
// style, so `changeWindow` does not end the face by minimizing it.
bool Walk::isOpen() const {
    return window_ && IsWindow(window_) && IsWindowVisible(window_);
}

HWND Walk::findWindow() const {
    return largestWindowOf(GetCurrentThreadId());
}

// Called on every tick while a modal box is open, and acts on just some of them. For the first 3 s
// it may try keys, F1 to F8 or a typed text, on average every eighth tick. After that, or if the
// box was not meant for keys, it sends one of seven answer events, so that keys that miss the box
// cannot leave it open.
void Walk::answerModalBox() {
    const ULONGLONG waited = GetTickCount64() - modalSince_;
    if (answerByKey_ && waited < 3000) {
        if (!oneIn(answers_, 8)) return;
        if (window_) SetForegroundWindow(window_);
        if (oneIn(answers_, 4)) return input::type(L"ja");
        const WORD key = static_cast<WORD>(VK_F1 + below(answers_, 8));
        return oneIn(answers_, 2) ? input::tap(key) : input::chord({VK_SHIFT}, key);
    }
    if (!oneIn(answers_, 4)) return;
    SAFEARRAY* none = nullptr;
    face_->EventSend(eOk + below(answers_, 7), Bstr(L"answer").get(), &none);
}

// Notes the close before it asks for it, since the call may lead back into the walk. The posted
// messages and the keys take effect after this has returned; if the window is still there 5 s
// later, `onTick` steps in.
void Walk::closeFace(Random& random) {
    closing_ = true;
    closeRequested_ = GetTickCount64();
    static constexpr const char* kWays[] = {"FaceClose", "MainForm.FaceClose", "WM_CLOSE", "SC_CLOSE",
                                            "Alt+F4"};
    const int way = below(random, 5);
    closeWay_ = kWays[way];
    switch (way) {
    case 0: face_->FaceClose(); break;
    case 1: {
        ComPtr<IDispatch> form;
        face_->GetFaceForm(form.put());
        LONG result = 0;
        if (const auto window = query<_MainForm>(form.get())) window->FaceClose(&result);
        break;
    }
    case 2: PostMessageW(window_, WM_CLOSE, 0, 0); break;
    case 3: PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    default:
        SetForegroundWindow(window_);
        input::chord({VK_MENU}, VK_F4);
        break;
    }
}

// Nothing is left to wait for if the ledger is not registered, if no number was sent since it was,
// or if the window has gone. Otherwise the ledger must expect a number beyond the last one sent:
// after 12 it has to expect 13. Its 0 for "none seen yet" keeps the wait going.
bool Walk::isDrained() const {
    return !ledger_ || !ledger_->live || lastSent_ < ledgerSince_ || !isOpen() ||
           ledger_->expected > lastSent_;
}

// ---------------------------------------------------------------------------------------- the actions

void Walk::callMember(Random& random) {
    // Holds a reference of its own, so the object outlives the call even if a step from inside
    // drops the walk's.
    struct Target {
        ComPtr<IDispatch> object;
        IID iid;
    };
    std::vector<Target> targets{{ComPtr<IDispatch>(face_.get()), __uuidof(_Face)}};
    ComPtr<IDispatch> form;
    face_->GetFaceForm(form.put());
    if (form) {
        targets.push_back({form, __uuidof(_MainForm)});
        targets.push_back({form, __uuidof(_FaceForm)});
    }
    const std::size_t timer = timers_.empty() ? 0 : below(random, static_cast<int>(timers_.size()));
    if (!timers_.empty())
        targets.push_back({ComPtr<IDispatch>(timers_[timer].timer.get()), __uuidof(_SystemTimer)});
    if (device_) targets.push_back({ComPtr<IDispatch>(device_.get()), __uuidof(_Device)});
    if (!events_.empty()) targets.push_back({ComPtr<IDispatch>(events_.back().get()), __uuidof(_Event)});
    // The process-wide objects, made once.
    static const std::pair<const wchar_t*, IID> kOthers[] = {
        {L"quavface.ResourceAccess", __uuidof(_ResourceAccess)},
        {L"quavface.FaceRef", __uuidof(_FaceRef)},
        {L"quavface.SystemLogWrapper", __uuidof(_SystemLogWrapper)},
        {L"quavface.usrMsgBox", __uuidof(_Modul)}};
    // A class that cannot be created leaves a null in its place, which keeps the positions in step
    // with `kOthers`; the loop below passes over it.
    if (others_.empty()) {
        for (const auto& [progId, iid] : kOthers) others_.push_back(create<IDispatch>(progId));
    }
    for (std::size_t other = 0; other < others_.size(); ++other) {
        if (others_[other]) targets.push_back({others_[other], kOthers[other].second});
    }

    const Target& target = targets[below(random, static_cast<int>(targets.size()))];
    const auto& members = membersOf(target.object.get(), target.iid);
    if (members.empty()) return;
    const Member& member = members[below(random, static_cast<int>(members.size()))];
    Arguments values(stranger_.get());
    std::vector<VARIANT> arguments;
    // One call in eight gets 0 to 3 arguments whatever the member takes, so that wrong counts are
    // tried too.
    const std::size_t count = oneIn(random, 8) ? below(random, 4) : member.arguments;
    for (std::size_t index = 0; index < count; ++index) arguments.push_back(values.next(random));

    // A timer's Free does nothing: its owner switches it off first.
    const bool isDevice = target.iid == __uuidof(_Device);
    // Cleared before the call, because events may arrive while `init` is still running and the
    // sink would take them for events after a `Free`.
    if (isDevice && member.name == L"init") deviceSink_->freed = nullptr;
    const auto outcome = invoke(target.object.get(), member.id, member.flags, std::move(arguments));
    // Called with too many arguments, it has not run.
    if (isDevice && member.name == L"Free" && deviceSink_ && SUCCEEDED(outcome.status)) {
        deviceSink_->freed = "Free, by name";
    }
}

void Walk::sendNumbered(Random& random) {
    if (oneIn(random, 8)) {
        Arguments values(stranger_.get());
        VARIANT tags = values.next(random);
        SAFEARRAY* array = (tags.vt & VT_ARRAY) ? tags.parray : nullptr;
        // The ids go from -5 to 2994 and so take in those of the numbered events, 1000 to 1009.
        // Such an event lacks `kMarker`.
        face_->EventSend(below(random, 3000) - 5, oneIn(random, 2) ? nullptr : Bstr(L"bad").get(), &array);
        return;
    }
    const long number = nextNumber_;
    const auto tags = array({*client::number(number), *text(kMarker)}, oneIn(random, 4) ? 1 : 0);
    SAFEARRAY* array = tags->parray;
    // The number moves on only when the event was accepted, so the ledger can expect them without
    // gaps. The id follows from the number: 37 goes out with 1007.
    if (SUCCEEDED(face_->EventSend(kNumberedId + number % kNumberedIds, Bstr(L"walk").get(), &array))) {
        ++nextNumber_;
        // An event sent after the window has closed is not waited for. Before the window has been
        // found, it is.
        if (isOpen() || !window_) lastSent_ = number;
    }
}

void Walk::pressKey(Random& random) {
    if (!window_) return;
    SetForegroundWindow(window_);
    static constexpr WORD kOthers[] = {VK_TAB, VK_RETURN, VK_ESCAPE, VK_LEFT, VK_DOWN, VK_SPACE, VK_PRIOR};
    WORD key = oneIn(random, 5) ? pick(random, kOthers) : static_cast<WORD>(VK_F1 + below(random, 12));
    std::vector<WORD> modifiers;
    if (oneIn(random, 3)) modifiers.push_back(VK_SHIFT);
    if (oneIn(random, 4)) modifiers.push_back(VK_MENU);
    // Alt+F4 is one of `closeFace`'s ways and would otherwise end the face without having been
    // noted as a request.
    if (key == VK_F4 && modifiers.size() == 1 && modifiers[0] == VK_MENU) key = VK_F5;  // a way to close
    input::chord(modifiers, key);
    // Alt is added last, so looking at the last modifier is enough. Both F10 and Alt can leave the
    // menu bar active.
    if (key == VK_F10 || (!modifiers.empty() && modifiers.back() == VK_MENU)) leaveMenu();
}

void Walk::leaveMenu() {
    // Out of a drop-down, then out of the menu bar, whose loop would hold up the face's loop beneath it as
    // long as a person would leave it open.
    input::tap(VK_ESCAPE);
    input::tap(VK_ESCAPE);
}

void Walk::click(Random& random) {
    RECT area{};
    if (!window_ || !GetWindowRect(window_, &area)) return;
    SetForegroundWindow(window_);
    // Not on the title bar's buttons: closing is a way of its own.
    area.top += GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    // Then out of the context menu that the click may have opened.
    if (input::click(randomPoint(random, area), oneIn(random, 5), oneIn(random, 6))) leaveMenu();
}

// Clicks the middle of the text box to give it the focus before typing: between 100 and 300 that
// is 200.
void Walk::typeText(Random& random) {
    if (!window_) return;
    const HWND field = maskField(window_);
    if (!field) return pressKey(random);
    RECT area{};
    GetWindowRect(field, &area);
    SetForegroundWindow(window_);
    input::click({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
    static constexpr const wchar_t* kTexts[] = {L"T12", L"Fräser Ä", L"0.5", L"€ß", L"x\t"};
    input::type(pick(random, kTexts));
}

void Walk::chooseMenu(Random& random) {
    static constexpr const wchar_t* kParents[] = {L"walk", L"mnuFace_H_SK", L"mnuFace_V_SK", L"nowhere"};
    // From 2100 to 2119. The names are few, so later calls meet items that were added earlier as
    // well as ones that do not exist.
    const std::wstring item = std::to_wstring(kKeyEvents + 100 + below(random, 20));
    switch (below(random, 6)) {
    case 0:
        face_->MenueAdd(Bstr(L"walk").get(), Bstr(L"&Walk").get(), nullptr, nullptr, nullptr, nullptr);
        break;
    case 1:
        face_->MenueAdd(Bstr(item).get(), Bstr(L"Item " + item).get(), Bstr(pick(random, kParents)).get(),
                        Bstr(oneIn(random, 2) ? L"Ctrl+O" : L"").get(), nullptr, nullptr);
        break;
    case 2: face_->MenueRemove(Bstr(item).get()); break;
    case 3: face_->put_MenueChecked(Bstr(item).get(), oneIn(random, 2) ? VARIANT_TRUE : VARIANT_FALSE); break;
    case 4: face_->put_MenueEnabled(Bstr(item).get(), oneIn(random, 2) ? VARIANT_TRUE : VARIANT_FALSE); break;
    default:
        face_->put_MenueVisible(Bstr(item).get(), oneIn(random, 2) ? VARIANT_TRUE : VARIANT_FALSE);
        break;
    }
    if (!window_ || !GetMenu(window_)) return;
    SetForegroundWindow(window_);
    input::tap(VK_F10);
    input::tap(VK_DOWN);
    // Up to three moves from the first entry, then Return three times in four. The escapes that
    // follow make sure that no menu stays open, whatever was chosen.
    for (int move = below(random, 4); move > 0; --move) input::tap(oneIn(random, 3) ? VK_RIGHT : VK_DOWN);
    input::tap(oneIn(random, 4) ? VK_ESCAPE : VK_RETURN);
    leaveMenu();
}

void Walk::changeWindow(Random& random) {
    if (!window_) return;
    switch (below(random, 6)) {
    case 0: ShowWindow(window_, SW_MINIMIZE); break;
    case 1: ShowWindow(window_, SW_RESTORE); break;
    case 2: ShowWindow(window_, SW_MAXIMIZE); break;
    case 3: ShowWindow(window_, SW_SHOWNORMAL); break;
    case 4:
        // Moves and resizes at once, to between 200 by 150 and 999 by 749, and leaves the order of
        // the windows as it is.
        SetWindowPos(window_, nullptr, below(random, 200), below(random, 100), 200 + below(random, 800),
                     150 + below(random, 600), SWP_NOZORDER);
        break;
    default: {
        ComPtr<IDispatch> form;
        face_->GetFaceForm(form.put());
        if (const auto window = query<_FaceForm>(form.get())) window->invokeResize();
    }
    }
}

void Walk::useTimer(Random& random) {
    static constexpr LONG kIntervals[] = {1, 10, 30, 100, 250, 0, -5};
    const auto any = [&] {
        return static_cast<std::size_t>(below(random, static_cast<int>(timers_.size())));
    };
    // Without a timer the choice is always to make one. With six of them, the choices 0 to 2 fall
    // through to the default below and drop one, so the list does not grow further.
    const int choice = timers_.empty() ? 0 : below(random, 8);
    if (choice <= 2 && timers_.size() < 6) {
        Timer timer;
        face_->TimerNew(timer.timer.put());
        if (!timer.timer) return;
        timer.sink = made<TimerSink>(L"timer sink", L"timer sink", oneIn(random, 3));
        timer.sink->connect(timer.timer.get());
        timer.timer->put_TimerName(Bstr(L"walk " + std::to_wstring(steps_)).get());
        timer.timer->put_Interval(pick(random, kIntervals));
        timer.timer->put_Enabled(oneIn(random, 5) ? VARIANT_FALSE : VARIANT_TRUE);
        // Added to the list after it has been set up, so a step from inside one of these calls
        // does not find a half-made timer.
        timers_.push_back(std::move(timer));
        return;
    }
    if (timers_.empty()) return;
    const std::size_t index = any();
    const auto timer = timers_[index].timer;  // it may be freed from inside
    switch (choice) {
    case 3: timer->put_Enabled(oneIn(random, 2) ? VARIANT_FALSE : VARIANT_TRUE); break;
    case 4: timer->put_Interval(pick(random, kIntervals)); break;
    case 5: freeTimer(index, false); break;
    case 6: freeTimer(index, true); break;
    default: timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(index)); break;  // dropped unfreed
    }
}

// Takes the entry out of the list before calling the library, so that a step from inside cannot
// free the same timer again; the copy keeps timer and sink alive meanwhile. `freed` is set after
// the calls, so an event that arrives during them is still accepted.
void Walk::freeTimer(std::size_t index, bool byDelete) {
    Timer timer = timers_[index];
    timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(index));
    if (byDelete) {
        _SystemTimer* deleted = timer.timer.get();
        face_->TimerDelete(&deleted);
    } else {
        // As an owner should.
        timer.timer->put_Enabled(VARIANT_FALSE);
        timer.timer->Free();
    }
    timer.sink->freed = byDelete ? "TimerDelete" : "switching off and Free";
}

void Walk::openBox(Random& random) {
    static constexpr LONG kButtons[] = {0, 1, 2, 3, 4, 5, 16, 32, 36, 48, 64, 99, -1};
    Bstr prompt(L"Walk " + std::to_wstring(steps_)), title(L"Walk");
    LONG buttons = pick(random, kButtons);
    OwnedVariant boxId = oneIn(random, 2) ? number(steps_) : text(L"box");
    const int kind = below(random, 4);
    if (kind < 2) {
        // At most two modal boxes at a time, one inside the other.
        if (modalBoxes_ >= 2) return;
        // The time and the manner of answering belong to the innermost box. They are put back when
        // it has gone, so that the outer box is answered in its own way, counted from its own
        // start.
        const ULONGLONG outerSince = std::exchange(modalSince_, GetTickCount64());
        const bool outerByKey = std::exchange(answerByKey_, oneIn(random, 2));
        // Raised before the call, which does not return until the box is answered: `onTick` sees
        // the count and sends the answer.
        ++modalBoxes_;
        short answer = 0;
        Bstr text;
        if (kind == 0) {
            face_->MsgBoxModal(prompt.address(), &buttons, title.address(), nullptr, nullptr, &answer);
        } else {
            face_->InputBoxModal(prompt.address(), title.address(), nullptr, nullptr, text.put());
        }
        --modalBoxes_;
        modalSince_ = outerSince;
        answerByKey_ = outerByKey;
        return;
    }
    short result = 0;
    Bstr text;
    if (kind == 2) {
        face_->MsgBoxNonModal(prompt.address(), &buttons, title.address(), nullptr, nullptr, boxId.get(),
                              &result);
    } else {
        face_->InputBoxNonModal(prompt.address(), title.address(), nullptr, nullptr, boxId.get(), text.put());
    }
    // Kept for the report of a failed drain in `onTick`.
    nonModalBox_ = true;
}

// Keys and answer events return early and leave `nonModalBox_` as it is, since they may not have
// reached a box; the two explicit ends clear it.
void Walk::answerBox(Random& random) {
    short result = 0;
    switch (below(random, 5)) {
    case 0:
    case 1: {
        if (!window_) return;
        SetForegroundWindow(window_);
        const WORD key = static_cast<WORD>(VK_F1 + below(random, 8));
        return oneIn(random, 2) ? input::tap(key) : input::chord({VK_SHIFT}, key);
    }
    case 2: {
        SAFEARRAY* none = nullptr;
        face_->EventSend(eOk + below(random, 7), Bstr(L"answer").get(), &none);
        return;
    }
    case 3: face_->MsgBoxEnd(&result); break;
    default: face_->InputBoxEnd(&result); break;
    }
    nonModalBox_ = false;
}

void Walk::useMask(Random& random) {
    switch (below(random, 10)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: {
        const auto observer = newReceiver(L"mask", random);
        // The mask gets its receiver through the first tag. `made_` holds the receiver too, so a
        // mask that keeps its reference after the close is found by `releaseFace`.
        const auto tags = array({*object(observer.get()), *number(steps_)}, oneIn(random, 5) ? 2 : 0);
        SAFEARRAY* array = tags->parray;
        Bstr name(oneIn(random, 12) ? L"No.Such.Mask" : kMask);
        VARIANT_BOOL fullSize = oneIn(random, 2) ? VARIANT_TRUE : VARIANT_FALSE;
        ComPtr<_Modul> added;
        face_->MaskAddOnTop(name.address(), &fullSize, &array, added.put());
        return;
    }
    case 5:
    case 6:
    case 7: {
        VARIANT_BOOL removed = VARIANT_FALSE;
        face_->MaskRemoveFromTop(&removed);
        return;
    }
    case 8: face_->MaskRemoveAll(); return;
    default: {
        ComPtr<_Modul> top, second;
        face_->get_GetTopMask(top.put());
        face_->get_GetSecondMask(second.put());
        VARIANT_BOOL focus = oneIn(random, 2) ? VARIANT_TRUE : VARIANT_FALSE;
        face_->MaskFocus(&focus);
    }
    }
}

void Walk::changeLanguage(Random& random) {
    static constexpr const wchar_t* kCodes[] = {L"UK", L"GR", L"FR", L"IT", L"", L"x", L"Ä"};
    Bstr code(pick(random, kCodes));
    switch (below(random, 3)) {
    case 0: face_->put_ActiveLanguage(code.address()); break;
    case 1: face_->ChangeLanguage(code.address()); break;
    default: {
        ComPtr<_ResourceAccess> texts;
        // Half of the ids are 0, the others go up to 69999, beyond what 16 bits hold.
        face_->ResourceSelectSource(below(random, 2) ? 0 : below(random, 70000), VARIANT_TRUE,
                                    Bstr(oneIn(random, 4) ? L"C:\\nowhere.xml" : SAMPLE_TEXTS).get(), nullptr,
                                    texts.put());
    }
    }
}

void Walk::useHost(Random& random) {
    // A process handle is signalled once the process has ended, so a wait of 0 ms that times out
    // means it is still running.
    const bool running = host_.hProcess && WaitForSingleObject(host_.hProcess, 0) == WAIT_TIMEOUT;
    const int choice = below(random, 10);
    if (!running) {
        if (choice > 3) return;
        // The handles of a host that has ended, by a crash or through `stopHost`, are kept until
        // the next start and closed here.
        if (host_.hProcess) CloseHandle(host_.hProcess), CloseHandle(host_.hThread);
        host_ = {};
        hostHung_ = false;
        std::wstring command = HOST_PROGRAM;
        // Without our output: whoever reads it waits for the last writer.
        STARTUPINFOW startup{.cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES};
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                            nullptr, &startup, &host_)) {
            fail("the simulated host does not start");
        }
        noteChild(host_.hProcess);
        aside(host::remote::waitUntilRunning);
        return;
    }
    // A row for each of the host's items, with values to choose from, some of them odd on purpose.
    // The row's index is the item passed to `set`.
    static constexpr const wchar_t* kValues[][4] = {{L"GR", L"UK", L"FR", L"?"},
                                                    {L"0", L"3", L"7", L"x"},
                                                    {L"ZUL", L"Machine", L"", L"ZUL"},
                                                    {L"0", L"8", L"8", L"255"}};
    switch (choice) {
    case 0: stopHost(); break;
    case 1:
        if (!hostHung_) aside(host::remote::crash);
        break;
    case 2:
    case 3:
        if (hostHung_) {
            aside(host::remote::resume);
            hostHung_ = false;
        } else {
            // The host counts as hung only if the order went through without a failure. While it
            // hangs, the other orders are left out until it has been resumed.
            hostHung_ = aside(host::remote::hang).empty();
        }
        break;
    default:
        if (hostHung_) return;
        const auto item = static_cast<std::size_t>(below(random, 4));
        const wchar_t* value = kValues[item][below(random, 4)];
        aside([&] { host::remote::set(item, value); });
    }
}

// Resumes the host in any case, as a hung one could not carry out the order to quit. A failure
// counts only if the process is still there: a host that ended while it was being asked has done
// what was wanted.
void Walk::stopHost() {
    if (!host_.hProcess) return;
    if (WaitForSingleObject(host_.hProcess, 0) == WAIT_TIMEOUT) {
        aside(host::remote::resume);
        // It is resumed, so what keeps it after its goodbye is a fault: of the library's links, or its own.
        const std::string failure = aside(host::remote::quit);
        if (!failure.empty() && WaitForSingleObject(host_.hProcess, 0) == WAIT_TIMEOUT) {
            fail("the simulated host did not quit: " + failure);
        }
    }
    hostHung_ = false;
}

void Walk::useDevice(Random& random) {
    // Without a device there is just the choice of making one. With one, case 0 calls `init` on it
    // again, freed or not.
    switch (device_ ? below(random, 6) : 0) {
    case 0:
        if (!device_) {
            device_ = create<_Device>(L"quavface.Device");
            if (!device_) return;
            deviceSink_ = made<DeviceSink>(L"device sink", L"device sink", oneIn(random, 3));
            deviceSink_->connect(device_.get());
        }
        deviceSink_->freed = nullptr;
        device_->init(oneIn(random, 10) ? nullptr : face_.get());
        break;
    case 1: freeDevice(); break;
    case 2: {
        short level = 0;
        Bstr version;
        device_->get_CurrentLevel(&level);
        device_->get_GetVrmVersion(version.put());
        break;
    }
    // The sink stays until the next device brings its own or the face is released, and `made_`
    // holds it beyond that.
    case 3: device_.reset(); break;  // dropped, freed or not
    default: {
        // A step from inside `init` may drop `device_`; the copy keeps the object alive until the
        // call returns.
        const auto device = device_;
        deviceSink_->freed = nullptr;
        device->init(face_.get());
    }
    }
}

// Needs a device, which its callers check. `device_` is kept afterwards, so that later steps also
// call a device that has been freed. The sink is told after the call, so events during `Free` are
// still in order.
void Walk::freeDevice() {
    const auto device = device_;
    device->Free();
    if (deviceSink_) deviceSink_->freed = "Free";
}

void Walk::useModule(Random& random) {
    const auto any = [&] {
        return static_cast<std::size_t>(below(random, static_cast<int>(modules_.size())));
    };
    // Without modules just the two ways to register are drawn, so `any` is not called on an empty
    // list.
    const int choice = modules_.empty() ? below(random, 2) : below(random, 8);
    switch (choice) {
    case 0:
    case 1:
    case 2: {
        const auto module = newReceiver(L"module", random);
        modules_.push_back(module);
        _Modul* registered = module.get();
        if (choice == 1) {
            // Behind the ledger, which has to see every numbered event.
            face_->PreEventModuleRegister(&registered, 0, static_cast<short>(1 + below(random, 3)));
        } else {
            face_->ModuleRegister(&registered);
        }
        return;
    }
    case 3:
    case 4: {
        const std::size_t index = any();
        // Held here and taken off the list first, so a step from inside `Free` does not pick it
        // and the object lives until the call has returned.
        const auto module = modules_[index];
        modules_.erase(modules_.begin() + static_cast<std::ptrdiff_t>(index));
        _Modul* unregistered = module.get();
        face_->ModuleUnregister(&unregistered);
        return;
    }
    case 5: {
        // Moves the list away before the call, so that modules registered from inside it go into a
        // fresh one and are not forgotten with the old.
        const auto modules = std::move(modules_);
        face_->ModuleUnregisterAll();
        return;
    }
    case 6: {
        _Modul* module = modules_[any()].get();
        face_->ModuleRegister(&module);  // once more
        return;
    }
    default: {
        _Modul* module = modules_[any()].get();
        VARIANT_BOOL registered = VARIANT_FALSE;
        face_->ModuleIsRegistred(&module, &registered);
    }
    }
}

void Walk::useKeys(Random& random) {
    const LONG key = below(random, 19);
    const VARIANT_BOOL flag = oneIn(random, 2) ? VARIANT_TRUE : VARIANT_FALSE;
    switch (below(random, 12)) {
    case 0:
    case 1: {
        Bstr tip(L"tip");
        // The key's event is 2000 plus its number, and the disabled list below names events in the
        // same way: key 5 is "2005".
        face_->KeySet(key, kKeyEvents + key, Bstr(L"K" + std::to_wstring(key)).get(), nullptr, tip.address());
        break;
    }
    case 2: face_->KeyText(key, Bstr(L"Text|two").get(), nullptr); break;
    case 3: face_->put_KeyEnabled(key, flag); break;
    case 4: face_->put_KeySelected(key, flag); break;
    case 5: face_->KeyClear(key); break;
    case 6:
        oneIn(random, 3) ? face_->KeyClearAll() : face_->KeyClearRange(static_cast<short>(key), 18);
        break;
    case 7: {
        OwnedVariant saved;
        face_->KeySave(saved.get());
        // Clears the keys between saving and restoring, so that what is there afterwards comes
        // from the saved value.
        face_->KeyClearAll();
        switch (below(random, 3)) {
        case 0: face_->KeyRestore(saved.get()); break;
        case 1: face_->HSKeyRestore(saved.get()); break;
        default: face_->VSKeyRestore(saved.get()); break;
        }
        break;
    }
    case 8: face_->KeyEventSend(key); break;
    case 9: face_->put_KeyShowEtc(flag); break;
    case 10: {
        Bstr list(std::to_wstring(kKeyEvents + key));
        LONG result = 0;
        oneIn(random, 2) ? face_->setDisabledSK(list.address(), &result)
                         : face_->addDisabledSK(list.address(), &result);
        break;
    }
    default: face_->KeyLayout(key); break;
    }
}

void Walk::write(Random& random) {
    Bstr words(L"Walk " + std::to_wstring(steps_));
    switch (below(random, 8)) {
    case 0: {
        short mode = static_cast<short>(below(random, 4));
        face_->WriteDialog(words.address(), &mode);
        break;
    }
    case 1: {
        // From -10 to 119, to try values below 0 and above 100 as well.
        short value = static_cast<short>(below(random, 130) - 10);
        face_->WriteProgressBar(&value);
        break;
    }
    case 2: {
        OwnedVariant color = number(below(random, 0x1000000));
        face_->WriteInfoBox(words.address(), nullptr, color.get());
        break;
    }
    case 3: face_->WriteVersion(words.address()); break;
    case 4: face_->WriteTitelBarPC(words.address()); break;
    case 5: {
        short picture = static_cast<short>(below(random, 100));
        face_->WritePicNrHMI(&picture);
        break;
    }
    case 6: {
        VARIANT_BOOL permanent = oneIn(random, 2) ? VARIANT_TRUE : VARIANT_FALSE;
        face_->WritePermanent(&permanent);
        break;
    }
    // One time in four 99, otherwise -1 to 7.
    default: face_->put_ActiveLevel(static_cast<short>(oneIn(random, 4) ? 99 : below(random, 9) - 1)); break;
    }
}

void Walk::openAgain(Random& random) {
    // Another style would open another window, as it should.
    static constexpr LONG kUnknown[] = {0, 9, -1, 0x7fffffff};
    // Starts at the value that means opened, so a call that sets no result fails the check below
    // as well.
    LONG result = 0;
    face_->FaceOpen(static_cast<FaceStyle>(pick(random, kUnknown)), Bstr(L"again").get(), &result);
    if (result == 0) fail("FaceOpen opened an unknown style");
}

// Does nothing in a step of the driver's, which has `closeFace` for this, and closes one time in
// four otherwise. `closing_` is set before the call, so calls that the close brings in take no
// steps.
void Walk::closeFromInside(Random& random) {
    if (where_ == Where::Driver || !oneIn(random, 4)) return;
    closing_ = true;
    closeRequested_ = GetTickCount64();
    closeWay_ = "FaceClose inside";
    face_->FaceClose();
}

}  // namespace walk
