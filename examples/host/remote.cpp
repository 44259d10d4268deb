#include "examples/host/remote.h"

#include <stdexcept>

#include "platform/win32/handle.h"

namespace host::remote {
namespace {

using KernelObject = quavface::win32::Handle<HANDLE, CloseHandle>;

constexpr DWORD kPollMs = 20;

HWND panel() {
    const HWND window = FindWindowW(kPanelClass, nullptr);
    if (!window) throw std::runtime_error("the host is not running");
    return window;
}

void send(UINT message, LPARAM argument) {
    if (!SendMessageTimeoutW(panel(), message, 0, argument, SMTO_NORMAL, kPatienceMs, nullptr)) {
        throw std::runtime_error("the host does not answer");
    }
}

KernelObject openProcess() {
    DWORD id = 0;
    GetWindowThreadProcessId(panel(), &id);
    return KernelObject(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id));
}

void awaitEnd(const KernelObject& process) {
    if (WaitForSingleObject(process.get(), kPatienceMs) != WAIT_OBJECT_0) {
        throw std::runtime_error("the host does not end");
    }
}

}  // namespace

bool isRunning() {
    return FindWindowW(kPanelClass, nullptr) != nullptr;
}

void waitUntilRunning() {
    for (DWORD waited = 0; !isRunning() && waited < kPatienceMs; waited += kPollMs) Sleep(kPollMs);
    send(WM_NULL, 0);
}

void set(std::size_t item, std::wstring_view value) {
    COPYDATASTRUCT data{item, static_cast<DWORD>(value.size() * sizeof(wchar_t)),
                        const_cast<wchar_t*>(value.data())};
    send(WM_COPYDATA, reinterpret_cast<LPARAM>(&data));
}

void hang() {
    send(kHangMessage, 0);
}

void resume() {
    // The event exists only while the host hangs.
    if (const KernelObject event{OpenEventW(EVENT_MODIFY_STATE, FALSE, kResumeEvent)}) SetEvent(event.get());
}

void quit() {
    const auto process = openProcess();
    PostMessageW(panel(), WM_CLOSE, 0, 0);
    resume();
    awaitEnd(process);
}

void crash() {
    const auto process = openProcess();
    TerminateProcess(process.get(), 1);
    awaitEnd(process);
}

}  // namespace host::remote
