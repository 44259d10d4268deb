/*
 * Gives the platform tests a real or simulated machine to work on, chosen at compile time. On
 * Windows it is a folder in the temporary directory with real file locks, elsewhere the headless
 * platform's own files. The fixture creates the machine first and takes the folder's path from it,
 * and its helpers then make, read and lock files through that machine. So the tests themselves
 * need not know which one they run on.
 */
#include "tests/platform/contract.h"

#include <limits>

#include "platform/files.h"
#include "platform/text.h"

#ifdef _WIN32
#include <filesystem>
#include <vector>

#include "platform/win32/handle.h"
#include "platform/win32/win32_platform.h"
#else
#include "platform/headless/headless_platform.h"
#endif

namespace quavface {
namespace {

// In a URL `%41` would decode to `A` and `#` would cut the path off, so code that mixes up paths
// and locations misses this folder.
constexpr const wchar_t* kFolderName = L"Prüfung #1 %41 100%";

}  // namespace

#ifdef _WIN32

struct Contract::Machine {
    Machine() { std::filesystem::create_directories(folder()); }
    ~Machine() {
        // The handles do not share deletion, so they must be closed before the folder can be
        // removed.
        locks.clear();
        std::filesystem::remove_all(root);
    }

    std::wstring folder() const { return root / kFolderName; }
    void lock(const std::wstring& path) {
        // Sharing only reading makes others fail to write, rename or delete the file for as long
        // as the handle is in `locks`.
        locks.emplace_back(
            CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    }

    static inline const HRESULT com = OleInitialize(nullptr);
    win32::Win32Platform services{GetModuleHandleW(nullptr)};
    // The process id keeps test programs that run at the same time out of each other's folders.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / join(L"quavface-", GetCurrentProcessId());
    std::vector<win32::Handle<HANDLE, CloseHandle>> locks;
};

#else

struct Contract::Machine {
    Machine() { services.files.makeFolder(folder()); }

    static std::wstring folder() { return join(L"C:\\", kFolderName); }
    void lock(const std::wstring& path) { services.files.lock(path); }

    headless::HeadlessPlatform services;
};

#endif

// `machine_` is declared before `folder_` and so is ready when its folder is asked for.
Contract::Contract() : machine_(std::make_unique<Machine>()), folder_(machine_->folder()) {}

// Defined here because `unique_ptr` needs the complete `Machine` to delete it.
Contract::~Contract() = default;

std::wstring Contract::fileWith(std::string_view bytes) {
    // Never the same name twice in a process: INI files are cached by name and time.
    static int count = 0;
    auto path = pathOf(join(L"File", ++count, L".dat"));
    platform().files->append(path, bytes);
    return path;
}

std::string Contract::contentOf(const std::wstring& path) {
    return platform().files->read(path, std::numeric_limits<std::size_t>::max());
}

void Contract::lock(const std::wstring& path) {
    machine_->lock(path);
}

std::string utf16File(std::u16string_view text) {
    // FF FE marks little-endian UTF-16. The characters are copied as they lie in memory, so `a`
    // becomes FF FE 61 00 on a little-endian machine.
    return "\xFF\xFE" +
           std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
}

}  // namespace quavface
