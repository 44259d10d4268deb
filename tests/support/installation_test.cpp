// The support modules on Windows itself: real files in a real host tree.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/support/host_paths.h"
#include "core/support/ini_access.h"
#include "core/support/log_configuration.h"
#include "core/support/system_log.h"
#include "platform/platform.h"
#include "platform/win32/win32_platform.h"

namespace quavface {
namespace {

namespace fs = std::filesystem;

/// The one thing that is not real, so that a log file can be compared byte for byte.
struct SetClock final : Clock {
    // The time of day never moves; tests change `tick` alone, which drives the elapsed column.
    // Starting at 250,000 it makes the first line show `(250s)`.
    std::int32_t tickCount() const override { return tick; }
    Instant now() const override { return {}; }
    LocalTime localTime(Instant /*instant*/) const override { return {2026, 12, 9, 13, 5, 2}; }

    std::int32_t tick = 250'000;
};

// The stream is a temporary, so it is flushed and closed at the end of the statement and the next
// call sees the complete file. Binary mode keeps `\r\n` as written.
void put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as empty text, so comparing with an empty string would not
// show that it exists.
std::string content(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// A copy of this program stands for the library, installed in the OEM layer of a host.
class InstallationTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        std::wstring program(MAX_PATH, L'\0');
        // The returned length does not count the terminator, so this cuts the buffer to the path
        // itself.
        program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
        // Clears what an aborted run left behind; `copy_file` fails if its target already exists.
        fs::remove_all(host);
        fs::create_directories(library);
        fs::copy_file(program, library / L"library.dll");
        // Maps the copy without running its entry point or loading its imports. What the tests
        // need is a module handle whose path lies in the OEM layer.
        module_ = LoadLibraryExW((library / L"library.dll").c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
        ASSERT_NE(module_, nullptr);

        windows_.emplace(module_);
        // Taken once `windows_` exists. The clock alone is exchanged; files, registry and the rest
        // stay those of Windows.
        Platform services = platform();
        services.clock = &clock;
        installPlatform(services);
    }

    // The order matters: the process state goes before the platform, the platform before the
    // module it was given, and the folder last, because Windows does not delete a DLL that is
    // still loaded.
    void TearDown() override {
        resetProcess();
        windows_.reset();
        FreeLibrary(module_);
        CoUninitialize();
        fs::remove_all(host);
    }

    // Not in the temporary folder: the root search would take "\Users" for the layer "\user".
    const fs::path host = L"C:\\quavface test #1 Büro";
    // Built from `host`, so it must stay declared after it.
    const fs::path library = host / L"oem" / L"zul";
    SetClock clock;

private:
    HMODULE module_ = nullptr;
    std::optional<win32::Win32Platform> windows_;
};

const std::string kHeader = "2026-12-09 --------------------------------------------------------\r\n";

TEST_F(InstallationTest, WritesAndRotatesTheLog) {
    const fs::path log = library / L"data" / L"Prüfung.log";
    const fs::path backup = library / L"data" / L"Prüfung.bak";
    // Also creates the `data` folder, which is why the log is expected there and not beside the
    // library.
    put(backup, "old");
    // The name is UTF-8 here, while the log's lines are compared as single bytes. The literal is
    // split because the `f` of `fung` would otherwise belong to the escape.
    put(library / L"SystemLog.xml",
        "<?xml version='1.0' encoding='UTF-8'?>"
        "<Log fileName='Pr\xC3\xBC"
        "fung' fileSize='200'><ModuleId idFrom='50' idTo='55'/></Log>");
    SystemLog::LoadFromFile(library / L"SystemLog.xml");

    LogInfo(10, L"not enabled");
    LogInfo(50, L"äöü ÄÖÜ ß €");
    clock.tick += 15;
    LogError(50, 9990, L"Anwendung wird händisch beendet.");
    // One byte for each character, with the euro sign as 0x80. The line of module 10 is missing,
    // being outside the range 50 to 55.
    const std::string lines = kHeader +
                              "13:05:02 (250s) M:0050        \xE4\xF6\xFC \xC4\xD6\xDC \xDF \x80\r\n"
                              "13:05:02 (15)   M:0050 E:9990 Anwendung wird h\xE4ndisch beendet.\r\n";
    EXPECT_EQ(content(log), lines);
    EXPECT_EQ(content(backup), "old");

    // The header and two lines take 69 + 43 + 64 = 176 bytes, below the limit of 200. This line
    // adds 40 and makes 216, so the log, this line included, replaces the old backup and the next
    // line starts a new file.
    LogInfo(55, L"too long");
    LogInfo(55, L"anew");
    EXPECT_EQ(content(backup), lines + "13:05:02 (0)    M:0055        too long\r\n");
    EXPECT_EQ(content(log), kHeader + "13:05:02 (0)    M:0055        anew\r\n");
}

TEST_F(InstallationTest, KeepsTheBackupWhileAViewerHoldsTheLog) {
    put(library / L"held.bak", "old");
    put(library / L"held.log", "");
    const std::ifstream viewer(library / L"held.log");  // shares writing, but not renaming
    // With a limit of 1 byte the first line already calls for a rotation. The open viewer prevents
    // it, and both the old backup and the new line must survive.
    SystemLog::LogInfoFileNameSet(L"held", 1);
    LogError(1, 2, L"x");
    EXPECT_EQ(content(library / L"held.bak"), "old");
    EXPECT_EQ(content(library / L"held.log"), kHeader + "13:05:02 M:0001 E:0002 x\r\n");
}

TEST_F(InstallationTest, ReadsThroughTheHostsFiveLayers) {
    const auto font = [] { return FaceTools::IniHmiGet(L"VRM", L"Europe", L"FontName", L"default", L"ini"); };
    EXPECT_EQ(font(), L"default");
    for (const std::string layer : {"hmi_lum", "vrm2", "add_on", "oem", "user"}) {
        // Section and key differ in case from those asked for, and blanks and quotes surround the
        // value; Windows' own INI reading copes with both. Each file must be seen at once, without
        // a reset.
        put(host / layer / "vrm.ini", "[EUROPE]\r\n fontname = \"f\xFCr " + layer + "\"\r\n");
        EXPECT_EQ(font(), L"für " + std::wstring(layer.begin(), layer.end()));
    }

    put(host / "vrm2" / "vrmvers.txt", "V 06.03.23 SP1\r\n");
    EXPECT_EQ(FaceTools::ReadVrmVersion(), L"06.03.23");

    // The task list and the soft key texts lie in different layers, so each file has to be
    // searched through the layers by itself. Task12 names this program and leads to HSK12.
    put(host / "oem" / "Regie.ini", "[TaskConfiguration]\r\nTask1=name:=other\r\nTask12=name:=zul.exe\r\n");
    put(host / "hmi_lum" / "language" / "re_GR.ini",
        "[HSoftkeyTexts]\r\nHSK12=\"Pr\xFC"
        "fen\" // 2*10\r\n");
    FaceTools::ReadActAreaAppText(L"GR");
    EXPECT_EQ(process().g_sActiveApplikationName, L"Prüfen");
}

}  // namespace
}  // namespace quavface
