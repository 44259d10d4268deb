/*
 * Tests what only the Windows platform can show: the process environment, the registry, the system
 * clock and XML elements that come from another parser. Each test compares a platform service with
 * the Windows or C runtime function that provides the same facts. They change the real machine, so
 * the environment variable and the registry key are removed again by the test that made them.
 */
#include <ctime>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/scope_exit.h"
#include "platform/system.h"
#include "platform/win32/bstr.h"
#include "platform/win32/handle.h"
#include "platform/win32/xml_node.h"
#include "tests/platform/contract.h"

namespace quavface::win32 {
namespace {

using testing::FieldsAre;

struct Win32Services : Contract {
    System& system = *platform().system;
};

TEST_F(Win32Services, KnowsItsFolderEnvironmentAndVersion) {
    // Any length will do, even 0: the optional only has to hold a value, which proves that the
    // test program lies in this folder.
    EXPECT_TRUE(platform().files->length(system.libraryFolder() + L"\\platform_tests.exe"));

    EXPECT_EQ(system.environmentVariable(L"QUAVFACE_TEST"), L"");
    SetEnvironmentVariableW(L"QUAVFACE_TEST", L"10, 50-55");
    // The name is found in another case, as Windows ignores case in the names of variables.
    EXPECT_EQ(system.environmentVariable(L"quavface_test"), L"10, 50-55");
    SetEnvironmentVariableW(L"QUAVFACE_TEST", nullptr);

    const auto version = system.osVersion().value();
    EXPECT_EQ(version.platformId, VER_PLATFORM_WIN32_NT);
    EXPECT_GE(version.major, 6);
    // The text must end where the service pack's name ends and not carry nulls along from a longer
    // buffer.
    EXPECT_EQ(version.servicePack.find(L'\0'), std::wstring::npos);
}

TEST_F(Win32Services, ListsRegistryValuesPastOneThatIsTooLong) {
    const auto* path = L"SOFTWARE\\quavface test";
    EXPECT_EQ(system.machineRegistryKey(path).openResult, ERROR_FILE_NOT_FOUND);

    HKEY created = nullptr;
    // Writing below this root takes administrator rights, and without them the test stops here.
    ASSERT_EQ(RegCreateKeyW(HKEY_LOCAL_MACHINE, path, &created), ERROR_SUCCESS);
    // Declared before `key`, so it runs after the handle is closed.
    const ScopeExit removeKey([path] { RegDeleteKeyW(HKEY_LOCAL_MACHINE, path); });
    const Handle<HKEY, RegCloseKey> key(created);
    for (const auto& [name, data] :
         {RegistryValue{L"Blob", std::wstring(600, L'x')}, RegistryValue{L"Datapath", L"D:\\Prüfdaten"},
          RegistryValue{L"Empty", L""}}) {
        // The size is in bytes and includes the closing null, as REG_SZ data should: an empty text
        // takes 2 bytes.
        RegSetValueExW(key.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    }

    const auto found = system.machineRegistryKey(path);
    EXPECT_EQ(found.openResult, ERROR_SUCCESS);
    // `Blob`, with its 600 characters, is left out, but the listing goes on to the values behind
    // it.
    EXPECT_THAT(found.values,
                testing::ElementsAre(FieldsAre(L"Datapath", L"D:\\Prüfdaten"), FieldsAre(L"Empty", L"")));
}

TEST_F(Win32Services, TheClockAgreesWithTheRuntimeLibrary) {
    const Clock& clock = *platform().clock;
    const std::time_t before = std::time(nullptr);
    const Instant now = clock.now();
    // An instant counts milliseconds, and `time` counts whole seconds. Reading the runtime's clock
    // before and after leaves room for a second that ends in between.
    const auto seconds = static_cast<std::time_t>(static_cast<std::int64_t>(now) / 1000);
    EXPECT_LE(before, seconds);
    EXPECT_LE(seconds, std::time(nullptr));

    const std::tm local = *std::localtime(&seconds);
    // The runtime counts years from 1900 and months from 0, so March 2026 comes as 126 and 2.
    EXPECT_THAT(clock.localTime(now), FieldsAre(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                local.tm_hour, local.tm_min, local.tm_sec));
}

TEST_F(Win32Services, ReadsAClientsElementOfAnOlderParser) {
    // Asks for version 3.0 by name, as the element must come from an older parser than the
    // platform's own documents.
    const auto document = msxml::createFirst<IXMLDOMDocument2>({L"Msxml2.DOMDocument.3.0"});
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->loadXML(Bstr(L"<Face><Hide EventId='7'/></Face>").get(), &loaded);
    ComPtr<IXMLDOMElement> element;
    document->get_documentElement(element.put());

    // `at` throws when the selection is empty, so a failed search cannot pass unnoticed.
    EXPECT_EQ(wrapXmlNode(element.get())->selectNodes(L"Hide").at(0)->attribute(L"EventId"), L"7");
    EXPECT_EQ(wrapXmlNode(nullptr), nullptr);
}

}  // namespace
}  // namespace quavface::win32
