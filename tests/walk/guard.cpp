#include "tests/walk/guard.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace walk {
namespace {

struct Frame {
    const char* what;
    ULONGLONG start;
    DWORD limitMs;
    bool idle;
};

std::uint32_t theSeed = 0;
std::atomic<HANDLE> child = nullptr;
HANDLE mainThread = nullptr;
std::atomic<long> theStep = 0;
std::atomic<ULONGLONG> lastActivity = 0;
std::mutex lock;
std::vector<Frame> frames;
std::array<const char*, 16> recent{};
std::size_t recentCount = 0;

/// The module that holds the address; null for none.
HMODULE moduleAt(const void* address) {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(address), &module);
    return module;
}

bool isOurs(const void* address) {
    // Null asks for the program itself.
    if (reinterpret_cast<std::uintptr_t>(address) < 0x10000) return false;
    const HMODULE module = moduleAt(address);
    return module && (module == GetModuleHandleW(nullptr) || module == GetModuleHandleW(L"quavface.dll") ||
                      module == GetModuleHandleW(L"walk_mask.dll"));
}

/// Where in our modules the main thread is, and which of their return addresses lie on its stack: enough to
/// find a hang with the unstripped build of the same code.
void describeMainThread() {
    if (!mainThread || GetCurrentThreadId() == GetThreadId(mainThread) ||
        SuspendThread(mainThread) == DWORD(-1)) {
        return;
    }
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL;
    if (GetThreadContext(mainThread, &context)) {
#ifdef _WIN64
        const auto top = static_cast<std::uintptr_t>(context.Rsp);
        const auto at = static_cast<std::uintptr_t>(context.Rip);
#else
        const auto top = static_cast<std::uintptr_t>(context.Esp);
        const auto at = static_cast<std::uintptr_t>(context.Eip);
#endif
        MEMORY_BASIC_INFORMATION stack{};
        VirtualQuery(reinterpret_cast<void*>(top), &stack, sizeof stack);
        const auto end = reinterpret_cast<std::uintptr_t>(stack.BaseAddress) + stack.RegionSize;
        // No heap here: the suspended thread may hold its lock.
        const auto print = [](std::uintptr_t address) {
            const HMODULE module = moduleAt(reinterpret_cast<const void*>(address));
            char path[MAX_PATH]{};
            if (!module || !GetModuleFileNameA(module, path, MAX_PATH)) return;
            const char* file = std::strrchr(path, '\\') ? std::strrchr(path, '\\') + 1 : path;
            std::fprintf(stderr, " %s+%llx", file,
                         static_cast<unsigned long long>(address - reinterpret_cast<std::uintptr_t>(module)));
        };
        std::fprintf(stderr, "  the main thread is at");
        print(at);
        std::fprintf(stderr, "; on its stack:");
        int shown = 0;
        for (auto word = top; word + sizeof(std::uintptr_t) <= end && shown < 48;
             word += sizeof(std::uintptr_t)) {
            const auto value = *reinterpret_cast<const std::uintptr_t*>(word);
            if (isOurs(reinterpret_cast<const void*>(value))) {
                print(value);
                ++shown;
            }
        }
        std::fprintf(stderr, "\n");
    }
}

[[noreturn]] void report(const std::string& what) {
    std::fprintf(stderr, "\nwalk FAILED, seed %u, step %ld: %s\n  last actions:", theSeed, theStep.load(),
                 what.c_str());
    for (std::size_t back = std::min(recentCount, recent.size()); back > 0; --back) {
        std::fprintf(stderr, " %s", recent[(recentCount - back) % recent.size()]);
    }
    std::fprintf(stderr, "\n  calls under way:");
    for (const Frame& frame : frames) std::fprintf(stderr, " %s", frame.what);
    std::fprintf(stderr, "\n");
    if (what.starts_with("hang")) describeMainThread();
    std::fprintf(stderr, "  repeat it with QUAVFACE_WALK_SEED=%u\n", theSeed);
    std::fflush(stderr);
    if (const HANDLE process = child.load()) TerminateProcess(process, 3);
    TerminateProcess(GetCurrentProcess(), 3);
    std::abort();
}

/// A fault in our code is a crash, even where a caller would have caught it.
LONG CALLBACK onException(EXCEPTION_POINTERS* exception) {
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    const bool isFault = code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_STACK_OVERFLOW ||
                         code == EXCEPTION_ILLEGAL_INSTRUCTION || code == EXCEPTION_INT_DIVIDE_BY_ZERO ||
                         code == EXCEPTION_ARRAY_BOUNDS_EXCEEDED || code == EXCEPTION_PRIV_INSTRUCTION;
    if (isFault && isOurs(exception->ExceptionRecord->ExceptionAddress)) {
        char text[96];
        std::snprintf(text, sizeof text, "crash: exception %08lx at %p", code,
                      exception->ExceptionRecord->ExceptionAddress);
        const std::lock_guard guard(lock);
        report(text);
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

LONG WINAPI onUnhandled(EXCEPTION_POINTERS* exception) {
    char text[96];
    std::snprintf(text, sizeof text, "crash: unhandled exception %08lx at %p",
                  exception->ExceptionRecord->ExceptionCode, exception->ExceptionRecord->ExceptionAddress);
    const std::lock_guard guard(lock);
    report(text);
}

void watch() {
    for (;;) {
        Sleep(250);
        const std::lock_guard guard(lock);
        const ULONGLONG now = GetTickCount64();
        // From the innermost call out: one with a longer limit than those around it keeps its time for
        // itself.
        DWORD innerLimitMs = 0;
        for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
            const bool heldByInner = innerLimitMs > frame->limitMs;
            innerLimitMs = std::max(innerLimitMs, frame->limitMs);
            if (heldByInner) continue;
            const ULONGLONG from = frame->idle ? std::max(frame->start, lastActivity.load()) : frame->start;
            if (now - from > frame->limitMs) {
                report(std::string("hang: ") + frame->what + " did not return within " +
                       std::to_string(frame->limitMs) + " ms" + (frame->idle ? " of the last activity" : "") +
                       "; the walk's timer or a call of the library's came " +
                       std::to_string(now - lastActivity.load()) + " ms ago");
            }
        }
    }
}

}  // namespace

void startGuard(std::uint32_t seed) {
    theSeed = seed;
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &mainThread, 0, FALSE,
                    DUPLICATE_SAME_ACCESS);
    noteActivity();
    AddVectoredExceptionHandler(TRUE, onException);
    SetUnhandledExceptionFilter(onUnhandled);
    std::thread(watch).detach();
}

void noteStep(long step, const char* action) {
    const std::lock_guard guard(lock);
    theStep = step;
    recent[recentCount++ % recent.size()] = action;
}

void noteChild(HANDLE process) {
    child = process;
}

void noteActivity() {
    lastActivity = GetTickCount64();
}

void fail(const std::string& what) {
    const std::lock_guard guard(lock);
    report(what);
}

Bound::Bound(const char* what, DWORD limitMs, bool idle) {
    const std::lock_guard guard(lock);
    index_ = frames.size();
    frames.push_back({what, GetTickCount64(), limitMs, idle});
}

Bound::~Bound() {
    const std::lock_guard guard(lock);
    const Frame& own = frames[index_];
    const ULONGLONG spent = GetTickCount64() - own.start;
    for (std::size_t outer = 0; outer < index_; ++outer) {
        if (frames[outer].limitMs < own.limitMs) frames[outer].start += spent;
    }
    frames.resize(index_);
}

}  // namespace walk
