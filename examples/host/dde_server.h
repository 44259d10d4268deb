#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "examples/host/items.h"

namespace host {

/// Serves the items as "pravik|machineswitch", to reads and hot links. A process has one at most.
class DdeServer {
public:
    DdeServer();
    DdeServer(const DdeServer&) = delete;
    DdeServer& operator=(const DdeServer&) = delete;
    ~DdeServer();

    const std::wstring& value(std::size_t item) const { return values_[item]; }
    /// Sends the value to every hot link, changed or not.
    void set(std::size_t item, std::wstring value);

private:
    static HDDEDATA CALLBACK onTransaction(UINT type, UINT format, HCONV, HSZ topic, HSZ name, HDDEDATA,
                                           ULONG_PTR, ULONG_PTR) noexcept;
    HDDEDATA answer(UINT type, HSZ name) const;

    DWORD instance_ = 0;
    HSZ topic_ = nullptr;
    std::array<HSZ, kItems.size()> names_{};
    std::array<std::wstring, kItems.size()> values_;
};

}  // namespace host
