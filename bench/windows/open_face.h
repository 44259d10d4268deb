#pragma once

#include <quavface.h>

#include <functional>

#include "common/com.h"

namespace bench {

using sample::Bstr;
using sample::check;
using sample::ComPtr;

/// The first id of an application's own events.
constexpr long kEventId = 1000;
constexpr int kBurst = 100;

/// A face with one module of ours.
struct OpenFace {
    ComPtr<_Face> face;
    /// What the module does with each `kEventId`.
    std::function<void()> onEvent;

    /// Sends `count` times `kEventId`.
    void send(int count) const;
    /// Sends bursts of `kBurst` events, each when the one before has arrived, and returns after the last.
    void runBursts(int bursts);
};

/// Opens a face, and runs `body` in its message loop once it has started up. Returns when the face has
/// closed.
void runFace(const std::function<void(OpenFace&)>& body, FaceStyle style = WINDOWS_PC);

/// Runs the message loop until the condition holds.
void dispatchUntil(const std::function<bool()>& condition);

}  // namespace bench
