#include "examples/host/dde_server.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace host {
namespace {

/// DDEML's callback has no argument of our own.
const DdeServer* server = nullptr;

HDDEDATA verdict(bool accepted) {
    return reinterpret_cast<HDDEDATA>(ULONG_PTR{accepted});
}

/// With its terminator.
std::string toAnsi(const std::wstring& text) {
    const auto convert = [&](char* bytes, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, bytes, size, nullptr, nullptr);
    };
    const int size = convert(nullptr, 0);
    std::string bytes(size, '\0');
    convert(bytes.data(), size);
    return bytes;
}

}  // namespace

DdeServer::DdeServer() {
    constexpr DWORD kFilters = CBF_FAIL_EXECUTES | CBF_FAIL_POKES | CBF_SKIP_ALLNOTIFICATIONS;
    if (DdeInitializeW(&instance_, onTransaction, APPCLASS_STANDARD | kFilters, 0) != DMLERR_NO_ERROR) {
        throw std::runtime_error("DDE is not available");
    }
    // The string handles go with the instance.
    const auto handleOf = [this](const wchar_t* text) {
        return DdeCreateStringHandleW(instance_, text, CP_WINUNICODE);
    };
    topic_ = handleOf(L"machineswitch");
    for (std::size_t item = 0; item < kItems.size(); ++item) {
        names_[item] = handleOf(kItems[item].name);
        values_[item] = kItems[item].initial;
    }
    server = this;
    DdeNameService(instance_, handleOf(L"pravik"), nullptr, DNS_REGISTER);
}

DdeServer::~DdeServer() {
    DdeUninitialize(instance_);
    server = nullptr;
}

void DdeServer::set(std::size_t item, std::wstring value) {
    values_[item] = std::move(value);
    DdePostAdvise(instance_, topic_, names_[item]);
}

HDDEDATA DdeServer::onTransaction(UINT type, UINT format, HCONV, HSZ topic, HSZ name, HDDEDATA, ULONG_PTR,
                                  ULONG_PTR) noexcept {
    switch (type) {
    case XTYP_CONNECT: return verdict(DdeCmpStringHandles(topic, server->topic_) == 0);
    case XTYP_ADVSTART:
    case XTYP_ADVREQ:
    case XTYP_REQUEST: return format == CF_TEXT ? server->answer(type, name) : nullptr;
    default: return nullptr;
    }
}

HDDEDATA DdeServer::answer(UINT type, HSZ name) const {
    const auto item =
        std::ranges::find_if(names_, [&](HSZ own) { return DdeCmpStringHandles(own, name) == 0; });
    if (item == names_.end()) return nullptr;
    if (type == XTYP_ADVSTART) return verdict(true);

    std::string text = toAnsi(values_[item - names_.begin()]);
    return DdeCreateDataHandle(instance_, reinterpret_cast<BYTE*>(text.data()),
                               static_cast<DWORD>(text.size()), 0, name, CF_TEXT, 0);
}

}  // namespace host
