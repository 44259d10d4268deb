// event_native: nanoseconds from EventSend to one module in the portable core, in bursts of 100.

#include <cstdlib>
#include <deque>

#include "bench/interrupt_clock.h"
#include "bench/measure.h"
#include "core/face.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"

namespace bench {
namespace {

using namespace quavface;

// Odd, so the median is a measured sample: for 21 rounds `percentile` takes index (21 * 50 + 99) /
// 100 - 1 = 10, the eleventh smallest.
constexpr int kRounds = 21;
constexpr int kBursts = 2000;
constexpr int kBurst = 100;
constexpr std::int32_t kEventId = 1000;

struct CountingModule final : Modul {
    std::wstring TypeName() const override { return L"CountingModule"; }
    void init(const std::shared_ptr<Face>&, const Variant&) override {}
    void Free() override {}
    // Counts `kEventId` alone, so that any other event the face may deliver leaves the comparison
    // with the bare receiver in `run` unaffected.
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

// Both sides share this loop, so they queue and drain in the same rhythm: 100 sends, then one
// pump.
void runBursts(auto send, auto pump) {
    for (int burst = 0; burst < kBursts; ++burst) {
        for (int i = 0; i < kBurst; ++i) send();
        pump();
    }
}

int run() {
    headless::HeadlessPlatform machine;
    InterruptClock clock;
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
        // The event is popped only after `receive` returns, since the receiver holds a reference
        // into the queue.
        for (; !queue.empty(); queue.pop_front()) receiver->receive(queue.front());
    };
    const auto reference = [&] { runBursts([&] { queue.push_back({kEventId, context}); }, drain); };

    print(compare<std::nano>(kRounds, kBursts * kBurst, ours, reference));
    // Each side sends 21 * 2000 * 100 = 4,200,000 events. One lost on either side makes the counts
    // differ, and the process fails although the figures are already printed.
    return module->seen == bare.seen ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace bench

int main() {
    return bench::run();
}
