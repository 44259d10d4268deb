/*
 * Walks one event through three lists: the pre-event modules in list order, the masks from last to
 * first, then the modules in list order. The lists are captured before the first receiver runs, so
 * registering or leaving during a call does not disturb the iteration. The event's cleared flag
 * links the stages: once it is set, the rest of the current list and the later lists are passed
 * over. The error codes of a list also settle whether a receiver's failure stays with that
 * receiver or ends the whole walk.
 */
#include "core/event_distribution.h"

#include "core/support/log_modules.h"
#include "core/support/system_functions.h"
#include "core/support/system_log.h"
#include "platform/error.h"
#include "platform/locale.h"
#include "platform/platform.h"

namespace quavface {
namespace {

constexpr std::int32_t kSlowMs = 500;
constexpr std::int32_t kTooSlowMs = 5000;

struct ErrorCodes {
    int failed;  ///< 0: the error is not trapped, and ends the distribution
    int tooSlow;
};
constexpr ErrorCodes kPreEventModule{.failed = 61, .tooSlow = 63};
constexpr ErrorCodes kMask{.failed = 0, .tooSlow = 64};
constexpr ErrorCodes kModule{.failed = 64, .tooSlow = 65};

[[gnu::cold]] void logSlowReceiver(const Event& e, const Modul& receiver, std::int32_t ms, int errorCode) {
    const auto text = [&] {
        return join(L"Face.EventDistribute() : ", Padded{ms / 1000, 2}, platform().locale->decimalSign(),
                    Padded{ms % 1000, 3}, L" Sek. EventId :=", e.Id(), L" Module:=", receiver.TypeName(),
                    L" Überwachung der Ausführungszeit");
    };
    // 501 to 5000 ms is logged as information without a code; from 5001 ms it is an error under
    // the list's own code.
    if (ms > kTooSlowMs) {
        LogError(kFaceModule, errorCode, text);
    } else {
        LogInfo(kFaceModule, text);
    }
}

[[gnu::cold]] void logFailedReceiver(const Event& e, const Modul& receiver, const Error& error,
                                     int errorCode) {
    LogError(kFaceModule, errorCode, L"Face.EventDistribute() : Fehler im EventCatch() Aufruf, EventId :=",
             e.Id(), L"Module:=", receiver.TypeName(), L" ", error.description());
}

/// Each call is timed by itself.
template <class Iterator>
void offerToEach(const EventPtr& e, Iterator entry, Iterator end, ErrorCodes codes) {
    const Clock& clock = *platform().clock;
    for (; entry != end && !e->IsCleared(); ++entry) {
        const auto receiver = (*entry)->callee();
        if (!receiver) continue;
        const auto start = clock.tickCount();
        try {
            receiver->EventCatch(e);
        } catch (const Error& error) {
            // An error from a mask leaves here, so the masks below it and the modules miss the
            // event, and EventDistribute logs it with code 6.
            if (codes.failed == 0) throw;
            logFailedReceiver(*e, *receiver, error, codes.failed);
        }
        // Reached after a trapped failure too: a module that fails after 6000 ms is logged twice,
        // as failed and as too slow.
        const auto ms = SystemFunctions::TickDiff(start, clock.tickCount());
        if (ms > kSlowMs) logSlowReceiver(*e, *receiver, ms, codes.tooSlow);
    }
}

/// Whoever is listed now. Null for an empty list, as those of the pre-event modules and of the masks often
/// are: that takes no snapshot.
inline std::shared_ptr<const Receivers::Entries> listed(const Receivers& receivers) {
    return receivers.size() == 0 ? nullptr : receivers.snapshot();
}

}  // namespace

void EventDistribute(const EventPtr& e, const ModuleRegistry& modules, const Receivers& masks) {
    const auto first = listed(modules.PreEventModules());
    const auto stack = listed(masks);
    const auto last = listed(modules.Modules());
    try {
        e->DistributeBegin();
        if (first) offerToEach(e, first->begin(), first->end(), kPreEventModule);
        if (stack) offerToEach(e, stack->rbegin(), stack->rend(), kMask);
        if (last) offerToEach(e, last->begin(), last->end(), kModule);
        // A cleared event gets here too; one whose mask has failed does not.
        e->DistributeEnd();
    } catch (const Error& error) {
        LogError(kFaceModule, 6, L"Face.EventDistribute(): EventId=", e->Id(), L": ", error.number(), L": ",
                 error.description());
    }
}

}  // namespace quavface
