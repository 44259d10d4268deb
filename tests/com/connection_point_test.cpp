/*
 * Checks the connection points of the device and timer objects with sinks that record what they
 * hear. A sink is advised through the connection point for its own source interface, keeps the
 * cookie, and needs that cookie to leave again. An event lands in its Invoke, which writes a line,
 * runs the test's callback and then succeeds or fails as told. The tests compare the lines and
 * count references, so a sink still held after its source is gone shows up.
 */
#include <olectl.h>

#include "tests/com/client.h"

namespace client {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

template <class Source>
class Sink : public Untyped<Source> {
public:
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO* exception,
                        UINT*) override {
        // One line per event: the dispatch id, then the last argument as type and value, since
        // rgvarg runs backwards. Id 1 with the VT_I2 value 1 becomes "1 2:1".
        calls.push_back(std::to_wstring(id) +
                        (arguments->cArgs ? L' ' + describe(arguments->rgvarg[0]) : L""));
        if (onCall) onCall();
        if (!failure) return S_OK;
        *exception = {.bstrDescription = Bstr(failure).detach(), .scode = E_FAIL};
        return DISP_E_EXCEPTION;
    }

    void connect(IUnknown* source) {
        EXPECT_HRESULT_SUCCEEDED(pointOf(source)->Advise(this->unknown(), &cookie));
    }
    HRESULT disconnect(IUnknown* source) { return pointOf(source)->Unadvise(cookie); }

    static ComPtr<IConnectionPoint> pointOf(IUnknown* source) {
        ComPtr<IConnectionPoint> point;
        // The result is not checked: for a source interface that the object does not offer, the
        // returned pointer stays empty, which CanBeEnumerated relies on.
        query<IConnectionPointContainer>(source)->FindConnectionPoint(__uuidof(Source), point.put());
        return point;
    }

    std::vector<std::wstring> calls;
    std::function<void()> onCall;
    const wchar_t* failure = nullptr;
    DWORD cookie = 0;
};

using DeviceSink = Sink<__Device>;
using TimerSink = Sink<__SystemTimer>;

class ConnectionPoints : public FaceTest {
protected:
    ComPtr<_Device> device = create<_Device>(L"quavface.Device");

    void TearDown() override {
        device.reset();
        FaceTest::TearDown();
    }
};

TEST_F(ConnectionPoints, SinksMayComeAndGoDuringAnEvent) {
    const auto leaving = makeCom<DeviceSink>(), removed = makeCom<DeviceSink>();
    const auto staying = makeCom<DeviceSink>(), joining = makeCom<DeviceSink>();
    for (const auto& sink : {leaving, removed, staying}) sink->connect(device.get());
    leaving->onCall = [&] {
        leaving->disconnect(device.get());
        removed->disconnect(device.get());
        joining->connect(device.get());
        // The cookie was spent by the first disconnect, so using it twice must be refused.
        EXPECT_EQ(leaving->disconnect(device.get()), CONNECT_E_NOCONNECTION);
    };
    open();
    EXPECT_HRESULT_SUCCEEDED(device->init(face.get()));

    // Sinks are called in the order they joined. The first one removes the second before its turn,
    // and the new one is not told of the event under way, so it starts with event 2.
    EXPECT_THAT(leaving->calls, ElementsAre(L"1 2:1"));
    EXPECT_THAT(removed->calls, IsEmpty());
    EXPECT_THAT(staying->calls, ElementsAre(L"1 2:1", L"2 11:-1", L"3 11:-1"));
    EXPECT_THAT(joining->calls, ElementsAre(L"2 11:-1", L"3 11:-1"));
    device.reset();
    for (const auto* sink : {&leaving, &removed, &staying, &joining}) EXPECT_EQ(references(sink->get()), 1u);
}

TEST_F(ConnectionPoints, CanBeEnumerated) {
    EXPECT_FALSE(TimerSink::pointOf(device.get()));
    const auto sink = makeCom<DeviceSink>();
    sink->connect(device.get());

    ComPtr<IEnumConnectionPoints> points;
    ComPtr<IConnectionPoint> point;
    ComPtr<IConnectionPointContainer> container;
    ASSERT_EQ(query<IConnectionPointContainer>(device.get())->EnumConnectionPoints(points.put()), S_OK);
    ASSERT_EQ(points->Next(1, point.put(), nullptr), S_OK);
    EXPECT_EQ(points->Skip(1), S_FALSE);
    point->GetConnectionPointContainer(container.put());
    EXPECT_TRUE(isSame(container.get(), device.get()));

    ComPtr<IEnumConnections> connections;
    CONNECTDATA found[2]{};
    ULONG count = 0;
    ASSERT_EQ(point->EnumConnections(connections.put()), S_OK);
    EXPECT_EQ(connections->Next(2, found, &count), S_FALSE);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(found[0].dwCookie, sink->cookie);
    EXPECT_TRUE(isSame(found[0].pUnk, sink.get()));
    // The enumerator hands out a counted pointer, which the caller must release or the last count
    // would be 2.
    found[0].pUnk->Release();
    connections.reset();
    sink->disconnect(device.get());
    EXPECT_EQ(references(sink.get()), 1u);
}

TEST_F(ConnectionPoints, ATimersSinksLiveAsLongAsTheTimerAndOneFailingStopsNoOther) {
    const auto failing = makeCom<TimerSink>(), sound = makeCom<TimerSink>();
    failing->failure = L"Spindle is busy";
    {
        const auto timer = newTimer();
        failing->connect(timer.get());
        sound->connect(timer.get());
        timer->put_TimerName(Bstr(L"Poll").get());
        timer->put_Enabled(VARIANT_TRUE);
    }
    open();
    const LogWatch log;
    // The failing sink was connected first. A second call of the other one shows that the timer
    // also keeps firing after a failure.
    EXPECT_TRUE(pumpUntil([&] { return sound->calls.size() >= 2; }));
    EXPECT_THAT(log.text(),
                HasSubstr("M:0016 E:0005 SystemTimer.DoTimer() TimerName:=Poll Spindle is busy\r\n"));

    face->FaceClose();
    face.reset();
    EXPECT_EQ(references(sound.get()), 1u);
}

TEST_F(ConnectionPoints, ASinkMayDeleteAndDropItsTimer) {
    auto timer = newTimer();
    const auto sink = makeCom<TimerSink>();
    sink->connect(timer.get());
    sink->onCall = [&] {
        // Both the face's hold and the client's pointer go while the timer is still inside its
        // event, so the timer has to survive until the call returns.
        face->TimerDelete(timer.address());
        timer.reset();
    };
    timer->put_Enabled(VARIANT_TRUE);
    open();
    EXPECT_TRUE(pumpUntil([&] { return !timer; }));
    EXPECT_EQ(references(sink.get()), 1u);
}

}  // namespace
}  // namespace client
