// event_native: nanoseconds from EventSend to one module in the portable core, in bursts of 100.

#include <cstdlib>
#include <ctime>
#include <deque>

#include "bench/measure.h"
#include "core/face.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"

namespace bench {
namespace {

using namespace quavface;

constexpr int kRounds = 21;
constexpr int kBursts = 2000;
constexpr int kBurst = 100;
constexpr std::int32_t kEventId = 1000;

/// The kernel's coarse clocks are what `GetTickCount` and `GetSystemTimeAsFileTime` are on Windows: the time
/// of the last timer interrupt, read from shared memory.
class RealClock final : public Clock {
public:
    std::int32_t tickCount() const override { return static_cast<std::int32_t>(ms(CLOCK_MONOTONIC_COARSE)); }
    Instant now() const override { return Instant{ms(CLOCK_REALTIME_COARSE)}; }
    LocalTime localTime(Instant instant) const override {
        return headless::VirtualClock().localTime(instant);
    }

private:
    static std::int64_t ms(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return time.tv_sec * 1000 + time.tv_nsec / 1'000'000;
    }
};

struct CountingModule final : Modul {
    std::wstring TypeName() const override { return L"CountingModule"; }
    void init(const std::shared_ptr<Face>&, const Variant&) override {}
    void Free() override {}
    void EventCatch(const EventPtr& e) override { seen += e->Id() == kEventId; }

    int seen = 0;
};

struct BareEvent {
    std::int32_t id;
    std::wstring context;
};

struct BareReceiver {
    virtual void receive(const BareEvent& e) { seen += e.id == kEventId; }

    int seen = 0;
};

void runBursts(auto send, auto pump) {
    for (int burst = 0; burst < kBursts; ++burst) {
        for (int i = 0; i < kBurst; ++i) send();
        pump();
    }
}

int run() {
    headless::HeadlessPlatform machine;
    RealClock clock;
    Platform services = platform();
    services.clock = &clock;
    installPlatform(services);

    const std::wstring context = L"bench";
    const auto face = Face::create({});
    const auto module = std::make_shared<CountingModule>();
    face->ModuleRegister(module);
    const auto ours = [&] {
        runBursts([&] { face->EventSend(kEventId, context); }, [&] { face->MasterTick(); });
    };

    std::deque<BareEvent> queue;
    BareReceiver bare;
    BareReceiver* volatile receiver = &bare;  // keeps the call virtual
    const auto drain = [&] {
        for (; !queue.empty(); queue.pop_front()) receiver->receive(queue.front());
    };
    const auto reference = [&] { runBursts([&] { queue.push_back({kEventId, context}); }, drain); };

    print(compare<std::nano>(kRounds, kBursts * kBurst, ours, reference));
    return module->seen == bare.seen ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace bench

int main() {
    return bench::run();
}
