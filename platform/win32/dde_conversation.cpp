/*
 * Runs the client end of one DDE link. The constructor connects to the service and topic,
 * `request` fetches the item once, and `startAdvise` asks the server to send its changes, which
 * reach the receiver through the static callback. `fault_` is shared by all of these: once it is
 * set, no transaction starts and arriving data is ignored.
 */
#include "platform/win32/dde_conversation.h"

#include <algorithm>
#include <utility>

#include "platform/win32/completes.h"

namespace quavface::win32 {
namespace {

constexpr DWORD kTransactionTimeoutMs = 5000;
/// Of a longer value only the beginning is taken.
constexpr DWORD kLongestValue = 4096;

// Owns one string handle, which must be freed before its DDE instance is uninitialized.
class StringHandle {
public:
    StringHandle(DWORD instance, const std::wstring& text)
        : instance_(instance), handle_(DdeCreateStringHandleW(instance, text.c_str(), CP_WINUNICODE)) {}
    StringHandle(const StringHandle&) = delete;
    StringHandle& operator=(const StringHandle&) = delete;
    ~StringHandle() { DdeFreeStringHandle(instance_, handle_); }

    operator HSZ() const { return handle_; }

private:
    DWORD instance_;
    HSZ handle_;
};

/// The text up to its terminator, which may be missing, and without the line end that servers like to add.
DdeBytes bytesOf(HDDEDATA data) {
    std::string text(std::min(DdeGetData(data, nullptr, 0, 0), kLongestValue), '\0');
    DdeGetData(data, reinterpret_cast<BYTE*>(text.data()), static_cast<DWORD>(text.size()), 0);
    // Without a terminator `find` gives `npos`, and the minimum keeps the full size. The five
    // bytes of "12\r\n" and its NUL shrink to four here, then to "12".
    text.resize(std::min(text.find('\0'), text.size()));
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    return {std::move(text)};
}

// If the query fails, the fields stay zero, and callers see a null window or user handle.
CONVINFO infoOf(HCONV conversation) {
    CONVINFO info{.cb = sizeof(CONVINFO)};
    DdeQueryConvInfo(conversation, QID_SYNC, &info);
    return info;
}

}  // namespace

DdeConversation::DdeConversation(DdeItem item) : item_(std::move(item)) {
    constexpr DWORD kFlags = APPCMD_CLIENTONLY | CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS;
    if (DdeInitializeW(&instance_, onTransaction, kFlags, 0) != DMLERR_NO_ERROR) return;
    // Both temporary string handles live to the end of this statement, so they outlast the
    // connect.
    handle_ = DdeConnect(instance_, StringHandle(instance_, item_.service),
                         StringHandle(instance_, item_.topic), nullptr);
    if (!handle_) return;
    // The callback is static and finds its object through this user handle.
    DdeSetUserHandle(handle_, QID_SYNC, reinterpret_cast<DWORD_PTR>(this));
    server_ = infoOf(handle_).hwndPartner;
    fault_ = DdeFault::None;
}

DdeConversation::~DdeConversation() {
    if (handle_) {
        // Cleared first, so that a callback during the teardown finds no object and returns.
        DdeSetUserHandle(handle_, QID_SYNC, 0);
        DdeDisconnect(handle_);
    }
    DdeUninitialize(instance_);
}

DdeFault DdeConversation::fault() const {
    // A server that crashes says no goodbye.
    return fault_ == DdeFault::None && !IsWindow(server_) ? DdeFault::ServerDied : fault_;
}

DdeBytes DdeConversation::request() {
    const HDDEDATA data = transact(XTYP_REQUEST);
    if (!data) return {.fault = failure()};
    DdeBytes value = bytesOf(data);
    // The data handle of a finished request belongs to the client; `bytesOf` has copied the bytes
    // by now.
    DdeFreeDataHandle(data);
    return value;
}

DdeFault DdeConversation::startAdvise(Receiver receiver) {
    // Stored before the transaction, because the callback needs it as soon as the server sends
    // data.
    receiver_ = std::move(receiver);
    if (transact(XTYP_ADVSTART)) return DdeFault::None;
    // A refused advise breaks the whole conversation, whereas a refused `request` is only
    // reported. An earlier fault is kept.
    fail(failure());
    return fault_;
}

void DdeConversation::fail(DdeFault fault) {
    if (fault_ == DdeFault::None) fault_ = fault;
}

HDDEDATA DdeConversation::transact(UINT type) {
    // Checks the server's window too, so a crashed server does not cost the full timeout of 5
    // seconds.
    if (fault() != DdeFault::None) return nullptr;
    const StringHandle name(instance_, item_.name);
    const HDDEDATA result =
        DdeClientTransaction(nullptr, 0, handle_, name, CF_TEXT, type, kTransactionTimeoutMs, nullptr);
    const UINT error = DdeGetLastError(instance_);
    // A timeout is recorded for good, so later transactions return null at once.
    if (error == DMLERR_DATAACKTIMEOUT || error == DMLERR_ADVACKTIMEOUT) fault_ = DdeFault::TimedOut;
    return result;
}

DdeFault DdeConversation::failure() const {
    const DdeFault broken = fault();
    // With the conversation still whole, a null result can only be reported as the server's
    // refusal.
    return broken == DdeFault::None ? DdeFault::Refused : broken;
}

HDDEDATA DdeConversation::onTransaction(UINT type, UINT, HCONV conversation, HSZ, HSZ, HDDEDATA data,
                                        ULONG_PTR, ULONG_PTR) noexcept {
    if (type != XTYP_ADVDATA && type != XTYP_DISCONNECT) return nullptr;
    auto* const self = reinterpret_cast<DdeConversation*>(infoOf(conversation).hUser);
    if (!self) return nullptr;
    if (type == XTYP_DISCONNECT) {
        // The conversation is already over, so the destructor must not disconnect it again.
        self->handle_ = nullptr;
        self->fault_ = DdeFault::ServerDied;
        return nullptr;
    }
    if (self->fault_ != DdeFault::None) return nullptr;
    // A value that memory cannot hold loses the link, as a host that goes away would, and the link is made
    // anew with the value of then: better than a value that is quietly not the host's.
    if (completes([&] { self->receiver_(data ? bytesOf(data) : DdeBytes{}); })) {
        return reinterpret_cast<HDDEDATA>(DDE_FACK);
    }
    // Whatever the receiver throws ends up here as low memory, unless another fault was set
    // meanwhile. The update is not acknowledged.
    self->fail(DdeFault::LowMemory);
    return nullptr;
}

}  // namespace quavface::win32
