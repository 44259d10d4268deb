/*
 * Ties a timer of the face to the lifetime of its owner.
 */
#include "core/owned_timer.h"

#include <utility>

#include "core/face.h"

namespace quavface {

void OwnedTimer::create(Face& face, Object& owner, std::wstring name, std::int32_t intervalMs,
                        std::function<void()> onTimer) {
    // Lets create be called again without leaving the former timer with the face.
    release();
    face_ = share(&face);
    timer_ = face.TimerNew();
    timer_->TimerName = std::move(name);
    timer_->SetInterval(intervalMs);
    // Held weakly, so that the timer does not keep its owner alive; once the owner has gone, a
    // tick does nothing.
    subscription_ = timer_->OnTimer.connect([owner = owner.weak_from_this(), onTimer = std::move(onTimer)] {
        if (const auto keepOwner = owner.lock()) onTimer();
    });
}

void OwnedTimer::release() {
    SetEnabled(false);
    // face_ is emptied by the exchange, so a second release does not delete the timer again.
    if (const auto face = std::exchange(face_, {}).lock()) face->TimerDelete(timer_);
    subscription_.reset();
    timer_.reset();
}

void OwnedTimer::restart() {
    SetEnabled(false);
    SetEnabled(true);
}

void OwnedTimer::SetEnabled(bool enabled) {
    if (timer_) timer_->SetEnabled(enabled);
}

void OwnedTimer::SetInterval(std::int32_t intervalMs) {
    if (timer_) timer_->SetInterval(intervalMs);
}

}  // namespace quavface
