#pragma once

#include <array>
#include <map>
#include <optional>
#include <random>

#include "tests/walk/receivers.h"

namespace walk {

using Random = std::mt19937;
using TimerSink = Sink<__SystemTimer>;
using DeviceSink = Sink<__Device>;

/// One run: faces of all eight styles in turn, each driven by a number of random steps, from the walk's own
/// timer and from inside the library's calls; then closed in one of its ways, and checked.
class Walk {
public:
    struct Options {
        std::uint32_t seed;
        DWORD seconds;
        long steps;  ///< at most, when not 0
    };

    explicit Walk(Options options);
    ~Walk();
    void run();

private:
    struct Timer {
        ComPtr<_SystemTimer> timer;
        ComPtr<TimerSink> sink;
    };
    struct Figures {
        int gdi, user;
        double privateMb;
    };
    using Action = void (Walk::*)(Random&);
    struct Entry {
        const char* name;
        int weight;
        Action action;
    };
    static const Entry kActions[];
    static constexpr std::size_t kActionCount = 19;

    // The faces, one after the other.
    bool timeUp() const;
    void runFace(int index);
    void registerLedger();
    void closeFace(Random& random);
    void releaseFace(int index, LONG result);
    void checkFigures(int index, LONG result);
    static Figures figures();

    // What drives the steps: a thread timer, and the library's calls.
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD);
    void onTick();
    void onCallBack(Where where, _Event* event);
    void step(Random& random, Where where);
    bool isOpen() const;
    HWND findWindow() const;
    void answerModalBox();
    bool isDrained() const;

    // The actions, each from any place.
    void callMember(Random& random);
    void sendNumbered(Random& random);
    void pressKey(Random& random);
    void click(Random& random);
    void typeText(Random& random);
    void chooseMenu(Random& random);
    void changeWindow(Random& random);
    void useTimer(Random& random);
    void openBox(Random& random);
    void answerBox(Random& random);
    void useMask(Random& random);
    void changeLanguage(Random& random);
    void useHost(Random& random);
    void useDevice(Random& random);
    void useModule(Random& random);
    void useKeys(Random& random);
    void write(Random& random);
    void openAgain(Random& random);
    void closeFromInside(Random& random);
    void leaveMenu();

    /// One of the walk's objects, by its name in the report.
    template <class T, class... Arguments>
    ComPtr<T> made(const wchar_t* name, Arguments&&... arguments);
    ComPtr<Receiver> newReceiver(const wchar_t* kind, Random& random);
    void freeTimer(std::size_t index, bool byDelete);
    void freeDevice();
    void stopHost();

    Options options_;
    /// A step's, a face's or a call's own numbers: a walk repeats as long as its driver's steps do.
    Random randomFor(std::uint32_t what, std::uint32_t a, std::uint32_t b) const;
    Random answers_;  ///< for the modal boxes, apart: how often they are asked depends on the time
    ULONGLONG start_ = 0;
    long steps_ = 0;
    std::uint32_t driverSteps_ = 0;
    int faces_ = 0;
    HWND tickWindow_ = nullptr;
    /// The closes after which the window stayed, by style and way.
    std::map<std::string, int> refused_;
    const char* closeWay_ = "";
    /// How often each action ran, and from where.
    std::array<long, kActionCount> done_{};
    std::array<long, 6> from_{};

    // The face under way.
    ComPtr<_Face> face_;
    long style_ = 0;
    HWND window_ = nullptr;
    ULONGLONG faceStart_ = 0;
    bool closing_ = false;
    ULONGLONG drainSince_ = 0;
    ULONGLONG closeRequested_ = 0;
    bool closeForced_ = false;
    long stepsLeft_ = 0;
    int depth_ = 0;
    Where where_ = Where::Driver;
    unsigned callBacks_ = 0;
    int modalBoxes_ = 0;
    ULONGLONG modalSince_ = 0;
    bool answerByKey_ = false;
    bool nonModalBox_ = false;
    bool ledgerOut_ = false;
    long nextNumber_ = 1;
    long lastSent_ = 0;
    long ledgerSince_ = 0;

    ComPtr<Receiver> ledger_;
    ComPtr<Module> stranger_;
    std::vector<ComPtr<Receiver>> modules_;
    std::vector<Timer> timers_;
    ComPtr<_Device> device_;
    ComPtr<DeviceSink> deviceSink_;
    std::vector<ComPtr<IDispatch>> others_;
    std::vector<ComPtr<_Event>> events_;
    /// The walk's objects of this face, whose references must all come back.
    std::vector<std::pair<std::wstring, ComPtr<IUnknown>>> made_;

    // What stays from face to face.
    PROCESS_INFORMATION host_{};
    bool hostHung_ = false;
    std::optional<Figures> baseline_;
    Figures last_{};
    std::string baseKinds_;
};

}  // namespace walk
