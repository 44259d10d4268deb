#include "platform/win32/dde_conversation.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quavface::win32 {
namespace {

constexpr DWORD kTransactionTimeoutMs = 5000;
/// Of a longer value only the beginning is taken.
constexpr DWORD kLongestValue = 4096;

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

std::wstring textOf(DWORD instance, HSZ handle) {
    std::array<wchar_t, 256> text{};
    DdeQueryStringW(instance, handle, text.data(), DWORD{text.size()}, CP_WINUNICODE);
    return text.data();
}

/// The text up to its terminator, which may be missing, and without the line end that servers like to add.
DdeBytes bytesOf(HDDEDATA data) {
    std::string text(std::min(DdeGetData(data, nullptr, 0, 0), kLongestValue), '\0');
    DdeGetData(data, reinterpret_cast<BYTE*>(text.data()), static_cast<DWORD>(text.size()), 0);
    text.resize(std::min(text.find('\0'), text.size()));
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    return {std::move(text)};
}

CONVINFO infoOf(HCONV conversation) {
    CONVINFO info{.cb = sizeof(CONVINFO)};
    DdeQueryConvInfo(conversation, QID_SYNC, &info);
    return info;
}

}  // namespace

DdeInstance::DdeInstance() {
    // Should this fail, no conversation comes about.
    DdeInitializeW(&id_, DdeConversation::onTransaction,
                   APPCMD_CLIENTONLY | CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS, 0);
}

DdeInstance::~DdeInstance() {
    DdeUninitialize(id_);
}

DdeConversation::DdeConversation(const DdeInstance& instance, const std::wstring& service,
                                 const std::wstring& topic, Receiver receiver)
    : instance_(instance.id()), receiver_(std::move(receiver)) {
    handle_ =
        DdeConnect(instance_, StringHandle(instance_, service), StringHandle(instance_, topic), nullptr);
    if (!handle_) return;
    DdeSetUserHandle(handle_, QID_SYNC, reinterpret_cast<DWORD_PTR>(this));
    server_ = infoOf(handle_).hwndPartner;
    fault_ = DdeFault::None;
}

DdeConversation::~DdeConversation() {
    if (!handle_) return;
    DdeSetUserHandle(handle_, QID_SYNC, 0);
    DdeDisconnect(handle_);
}

DdeFault DdeConversation::fault() const {
    // A server that crashes says no goodbye.
    return fault_ == DdeFault::None && !IsWindow(server_) ? DdeFault::ServerDied : fault_;
}

DdeBytes DdeConversation::request(const std::wstring& item) {
    const HDDEDATA data = transact(XTYP_REQUEST, item);
    if (!data) return {.fault = failure()};
    DdeBytes value = bytesOf(data);
    DdeFreeDataHandle(data);
    return value;
}

DdeFault DdeConversation::startAdvise(const std::wstring& item) {
    return transact(XTYP_ADVSTART, item) ? DdeFault::None : failure();
}

void DdeConversation::stopAdvise(const std::wstring& item) {
    transact(XTYP_ADVSTOP, item);
}

HDDEDATA DdeConversation::transact(UINT type, const std::wstring& item) {
    if (fault() != DdeFault::None) return nullptr;
    const HDDEDATA result = DdeClientTransaction(nullptr, 0, handle_, StringHandle(instance_, item), CF_TEXT,
                                                 type, kTransactionTimeoutMs, nullptr);
    const UINT error = DdeGetLastError(instance_);
    // The answer may yet come and be taken for that of another transaction, so the conversation is given up.
    if (error == DMLERR_DATAACKTIMEOUT || error == DMLERR_ADVACKTIMEOUT || error == DMLERR_UNADVACKTIMEOUT) {
        fault_ = DdeFault::TimedOut;
    }
    return result;
}

DdeFault DdeConversation::failure() const {
    const DdeFault broken = fault();
    return broken == DdeFault::None ? DdeFault::Refused : broken;
}

HDDEDATA DdeConversation::onTransaction(UINT type, UINT, HCONV conversation, HSZ, HSZ item, HDDEDATA data,
                                        ULONG_PTR, ULONG_PTR) noexcept {
    if (type != XTYP_ADVDATA && type != XTYP_DISCONNECT) return nullptr;
    auto* const self = reinterpret_cast<DdeConversation*>(infoOf(conversation).hUser);
    if (!self) return nullptr;
    if (type == XTYP_DISCONNECT) {
        self->handle_ = nullptr;
        self->fault_ = DdeFault::ServerDied;
        return nullptr;
    }
    self->receiver_(textOf(self->instance_, item), data ? bytesOf(data) : DdeBytes{});
    return reinterpret_cast<HDDEDATA>(DDE_FACK);
}

}  // namespace quavface::win32
