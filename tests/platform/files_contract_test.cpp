/*
 * Pins down how the platform's file service treats bytes, paths and failures, alike on both
 * platforms. Most tests make files through the fixture, call the service and then look at the
 * content or at the fault raised. Faults matter as much as results, because callers tell a missing
 * file from a refused one by the number.
 */
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "tests/platform/contract.h"

namespace quavface {
namespace {

using namespace std::literals;

struct FilesContract : Contract {
    Files& files = *platform().files;
};

TEST_F(FilesContract, AppendsBytesUnchangedAndReadsTheFirstOnes) {
    const auto path = pathOf(L"Maß.log");
    // Append returns the file's new length: 4 bytes, then 4 + 3 = 7. Line ends, the 1A byte and
    // the null must pass through untouched.
    EXPECT_EQ(files.append(path, "a\r\n\x1A"), 4U);
    EXPECT_EQ(files.append(path, "\0\xFC\n"sv), 7U);
    EXPECT_EQ(files.length(path), 7U);
    EXPECT_EQ(files.read(path, 100), "a\r\n\x1A\0\xFC\n"sv);
    EXPECT_EQ(files.read(path, 2), "a\r");
    // An empty file reads as empty text and raises no fault.
    EXPECT_EQ(contentOf(fileWith("")), "");
}

TEST_F(FilesContract, FindsAPathInAnySpelling) {
    const auto path = pathOf(L"Größe.txt");
    files.append(path, "x");
    // Other case, a doubled backslash, forward slashes and a detour through a folder that does not
    // exist all lead to the same file.
    for (const auto& spelling : {toUpper(path), pathOf(L"\\größe.TXT"), pathOf(L"./other/../Größe.txt")}) {
        EXPECT_EQ(files.length(spelling), 1U) << testing::PrintToString(spelling);
    }
    // Folders exist but have no length, also when written with a closing backslash, as `..` or as
    // a bare drive.
    for (const auto& folder : {pathOf(L""), pathOf(L".."), L"c:"s, platform().system->libraryFolder()}) {
        EXPECT_TRUE(files.exists(folder)) << testing::PrintToString(folder);
        EXPECT_EQ(files.length(folder), std::nullopt);
    }
    // `Größe.txt` is there, yet neither its name without the ending nor a pattern finds it, and
    // nothing can lie below a file.
    for (const auto& missing : {L""s, pathOf(L"Größe"), pathOf(L"*.txt"), path + L"\\below"}) {
        EXPECT_FALSE(files.exists(missing)) << testing::PrintToString(missing);
        EXPECT_EQ(files.length(missing), std::nullopt);
    }
}

TEST_F(FilesContract, SaysWhyItFails) {
    const auto missing = pathOf(L"missing");
    EXPECT_EQ(faultOf([&] { files.read(missing, 1); }), Fault::FileNotFound);
    EXPECT_EQ(faultOf([&] { files.remove(missing); }), Fault::FileNotFound);
    EXPECT_EQ(faultOf([&] { files.rename(missing, pathOf(L"other")); }), Fault::FileNotFound);
    // A missing folder counts as not found and is not created, as the last check confirms. A
    // forbidden character in the name or a folder in place of a file counts as no access.
    EXPECT_EQ(faultOf([&] { files.append(missing + L"\\a.log", "x"); }), Fault::FileNotFound);
    EXPECT_EQ(faultOf([&] { files.append(pathOf(L"what?.log"), "x"); }), Fault::FileAccess);
    EXPECT_EQ(faultOf([&] { files.read(pathOf(L"."), 1); }), Fault::FileAccess);
    EXPECT_FALSE(files.exists(missing));
}

TEST_F(FilesContract, RenameReplacesTheTarget) {
    const auto log = fileWith("new");
    const auto backup = fileWith("old");
    files.rename(log, backup);
    EXPECT_FALSE(files.exists(log));
    EXPECT_EQ(contentOf(backup), "new");
    files.remove(backup);
    EXPECT_FALSE(files.exists(backup));
}

TEST_F(FilesContract, ALockedFileCostsNothingButTheOperation) {
    const auto locked = fileWith("locked");
    const auto other = fileWith("other");
    lock(locked);
    EXPECT_EQ(faultOf([&] { files.append(locked, "x"); }), Fault::FileAccess);
    EXPECT_EQ(faultOf([&] { files.remove(locked); }), Fault::FileAccess);
    // The locked file can be neither the source nor the target of a rename.
    EXPECT_EQ(faultOf([&] { files.rename(locked, other); }), Fault::FileAccess);
    EXPECT_EQ(faultOf([&] { files.rename(other, locked); }), Fault::FileAccess);
    // The lock still lets others read, so both contents can be compared after the refused calls.
    EXPECT_EQ(contentOf(locked), "locked");
    EXPECT_EQ(contentOf(other), "other");
}

}  // namespace
}  // namespace quavface
