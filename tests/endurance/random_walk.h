#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "core/device.h"
#include "core/window/face_window.h"
#include "platform/headless/headless_platform.h"
#include "tests/endurance/ledger.h"

namespace quavface {

/// An application and an operator who do anything at all, at any moment, also from inside every callback.
/// What must hold all the same is checked with GoogleTest's macros.
class RandomWalk {
public:
    explicit RandomWalk(std::uint32_t seed);
    RandomWalk(const RandomWalk&) = delete;
    RandomWalk& operator=(const RandomWalk&) = delete;
    ~RandomWalk();

    /// Opens a face on a machine that is set up at random, and acts until it has closed. Returns the steps
    /// taken.
    int session(FaceStyle style, int mostSteps);

private:
    class Actor;
    struct Action {
        int weight;
        std::function<void()> run;
    };

    void setUpMachine();
    void scheduleStep();
    void step();
    void act();
    /// What every callback of the application does: perhaps act, perhaps fail.
    void callback();
    void cleanUp();

    void add(int weight, std::function<void()> run) { actions_.push_back({weight, std::move(run)}); }
    void addApiActions();
    void addBoxActions();
    void addUserActions();
    void addHostActions();
    void close();

    std::shared_ptr<Modul> newActor(bool isMask);
    /// Null once the window has closed.
    headless::VirtualWindow* nativeWindow() const;
    FaceWindow& window() const { return dynamic_cast<FaceWindow&>(*face_->GetFaceForm()); }

    int between(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
    bool oneIn(int n) { return between(1, n) == 1; }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[between(0, static_cast<int>(choices.size()) - 1)];
    }
    /// An index or event id of a key, now and then of none.
    int anyKey() { return between(-1, kKeyCount) + (oneIn(4) ? 1000 : 0); }

    headless::HeadlessPlatform machine_;
    std::mt19937 random_;
    Ledger ledger_;
    std::shared_ptr<Face> face_;
    std::vector<Action> actions_;

    std::vector<std::weak_ptr<Modul>> actors_;
    std::vector<std::pair<SystemTimerPtr, Subscription>> timers_;
    std::shared_ptr<Device> device_;
    std::vector<Subscription> deviceEvents_;
    KeySet savedKeys_;

    int stepsLeft_ = 0;
    int stepsTaken_ = 0;
    int nesting_ = 0;  ///< actions that are running
    int inCallback_ = 0;
    int notFreed_ = 0;  ///< actors between init and Free
    bool running_ = false;
    bool stepScheduled_ = false;
};

}  // namespace quavface
