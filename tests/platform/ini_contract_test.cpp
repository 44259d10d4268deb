/*
 * Fixes the dialect of INI files that the platform reads and writes, from quotes and remarks to
 * encodings and damaged content. Each case gets a new file from the fixture, since INI files are
 * cached by name and time. Reading never fails: it falls back to the caller's default. Writing
 * reports failure by its result, and is checked against the exact bytes left in the file.
 */
#include "platform/ini_files.h"
#include "tests/platform/contract.h"

namespace quavface {
namespace {

using namespace std::literals;
using testing::HasSubstr;
using testing::PrintToString;

struct IniContract : Contract {
    std::wstring read(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                      std::size_t bufferSize = 500) const {
        // The default `none` tells a missing key from one that is there with an empty value.
        return ini.readString(file, section, key, L"none", bufferSize);
    }

    IniFiles& ini = *platform().ini;
};

TEST_F(IniContract, ReadsAValue) {
    // The first of two equal keys wins, a `;` inside a value belongs to it, and a line without `=`
    // is no key. Bytes count as the ANSI code page unless a byte-order mark announces UTF-16, and
    // a character that the page lacks becomes `?`. Of 10,000 letters 499 arrive, as the buffer of
    // 500 also holds the closing null.
    const struct {
        std::string content;
        std::wstring value;
    } cases[] = {
        {"[Main]\r\nKey=value\r\n", L"value"},
        {"[MAIN]\nkey=Value", L"Value"},
        {"  [Main]  \r\n\tKey \t= \ta  b \t\r\n", L"a  b"},
        {"[Main]\r\nKey=\r\n", L""},
        {"[Main]\r\nKey=a=b ;c\r\n", L"a=b ;c"},
        {"[Main]\r\nKey=first\r\nKey=second\r\n", L"first"},
        {"[Other]\r\nKey=other\r\n[Main] ; remark\r\nKey=mine\r\n", L"mine"},
        // Only a pair of quotes around the whole value goes.
        {"[Main]\r\nKey= \" a \" \r\n", L" a "},
        {"[Main]\r\nKey='a'\r\n", L"a"},
        {"[Main]\r\nKey=\"\"\r\n", L""},
        {"[Main]\r\nKey=\"a\" // 7\r\n", L"\"a\" // 7"},
        {"[Main]\r\nKey=\"a'\r\n", L"\"a'"},
        // Not there.
        {"", L"none"},
        {"Key=before any section\r\n[Main]\r\n", L"none"},
        {"[Main]\r\n;Key=a\r\nKey\r\nKeys=b\r\n[Other]\r\nKey=c\r\n", L"none"},
        // Encodings.
        {"[Main]\r\nKey=Gr\xF6\xDF"
         "e \x80\r\n",
         L"Größe €"},
        {"[Main]\r\nKey=\xC3\xBC\r\n", L"Ã¼"},
        {utf16File(u"[Main]\r\nKey=ü\u4E2D\r\n"), L"ü?"},
        // Damaged and huge files.
        {"[Ma", L"none"},
        {"\xFF\xFE[", L"none"},
        {"]\r\n=\r\n[\r\n\x01\x81\xFF\r\n[Main]\r\n=\r\nKey=found", L"found"},
        {"[Main]\r\nKey=" + std::string(10'000, 'x'), std::wstring(499, L'x')},
        {std::string(1'000'000, ';') + "\r\n[Main]\r\nKey=last\r\n", L"last"},
    };
    for (const auto& [content, value] : cases) {
        // Shows only the first 80 bytes on failure, since one case is a megabyte long.
        EXPECT_EQ(read(fileWith(content), L"Main", L"Key"), value) << PrintToString(content.substr(0, 80));
    }
}

TEST_F(IniContract, MatchesNamesWithoutCaseAndBlanks) {
    // The literal is split after `\xDF` because the `e` that follows would be read as another hex
    // digit.
    const auto file = fileWith(
        "[Gr\xF6\xDF"
        "e]\r\nH\xF6he=7\r\n");
    EXPECT_EQ(read(file, L" GRößE ", L" HöHE "), L"7");
}

TEST_F(IniContract, AFileThatCannotBeReadHasNoKeys) {
    for (const auto& file : {pathOf(L"missing.ini"), pathOf(L"missing\\a.ini"), pathOf(L".")}) {
        // The default is treated like a value read into a buffer: its trailing blanks go, the
        // leading one stays.
        EXPECT_EQ(ini.readString(file, L"Main", L"Key", L" fallback  ", 500), L" fallback");
        // An empty key asks for the list of keys, which is empty here too.
        EXPECT_EQ(ini.readString(file, L"Main", L"", L"", 500), L"");
        EXPECT_EQ(ini.readInt(file, L"Main", L"Key", -1), -1);
    }
}

TEST_F(IniContract, ListsTheKeysOfASection) {
    const auto file =
        fileWith("[Tasks]\r\nTask2=b\r\n;Task3=c\r\n\r\n Task1 = a\r\nEmpty=\r\n[None]\r\n[Next]\r\nX=1");
    // The names come in file order, each closed by a null. The remark is left out, while a key
    // with an empty value is listed.
    EXPECT_EQ(read(file, L"tasks", L""), L"Task2\0Task1\0Empty\0"s);
    // With room for 10 characters, two are kept for the closing nulls. The 8 left hold `Task2`,
    // its null and `Ta`.
    EXPECT_EQ(read(file, L"tasks", L"", 10), L"Task2\0Ta"s);
    EXPECT_EQ(ini.readString(file, L"None", L"", L"", 500), L"");
}

TEST_F(IniContract, ReadsAnInteger) {
    // A leading zero does not mean octal, but `0x` means hexadecimal. Reading stops at the first
    // character that does not fit, so `12ms` gives 12 and `yes` gives 0. An empty value gives the
    // default 99, and 4294967295 wraps round to -1.
    const std::pair<std::string, int> cases[] = {
        {"0", 0},     {"42", 42}, {"-7", -7},   {"+7", 7},  {" 010 ", 10}, {"\"5\"", 5},
        {"12ms", 12}, {"1.9", 1}, {"0x1F", 31}, {"yes", 0}, {"", 99},      {"4294967295", -1},
    };
    for (const auto& [text, number] : cases) {
        EXPECT_EQ(ini.readInt(fileWith("[Main]\r\nKey=" + text), L"Main", L"Key", 99), number) << text;
    }
}

TEST_F(IniContract, WritesOneKeyAndKeepsTheRest) {
    // An existing key keeps its place and spelling, and a new one goes to the end of its section.
    // A missing section is added at the end of the file, after completing an open last line. Bytes
    // without a meaning in the code page survive, and a UTF-16 file stays UTF-16.
    const std::pair<std::string, std::string> cases[] = {
        {"", "[Main]\r\nKey=\xFC\r\n"},
        {"[main]\r\n;remark\r\nKEY=old\r\nB=2\r\n", "[main]\r\n;remark\r\nKEY=\xFC\r\nB=2\r\n"},
        {"[Main]\r\nA=\"1\"\r\n[Next]\r\nKey=2\r\n", "[Main]\r\nA=\"1\"\r\nKey=\xFC\r\n[Next]\r\nKey=2\r\n"},
        {"[First]\r\nKey=1", "[First]\r\nKey=1\r\n[Main]\r\nKey=\xFC\r\n"},
        {"[Main]\r\nA=\xD0\x81\xD0\x9D\r\n", "[Main]\r\nA=\xD0\x81\xD0\x9D\r\nKey=\xFC\r\n"},
        {utf16File(u"[Main]\r\nA=\u4E2D\r\n"), utf16File(u"[Main]\r\nA=\u4E2D\r\nKey=ü\r\n")},
    };
    for (const auto& [before, after] : cases) {
        const auto file = fileWith(before);
        EXPECT_TRUE(ini.write(file, L"Main", L"Key", L"ü"));
        EXPECT_EQ(contentOf(file), after);
        EXPECT_EQ(read(file, L"Main", L"Key"), L"ü");
    }
}

TEST_F(IniContract, WriteCreatesAFileButNoFolder) {
    EXPECT_TRUE(ini.write(pathOf(L"new.ini"), L"Main", L"Key", L""));
    // The key is there with an empty value, or the default `none` would come back.
    EXPECT_EQ(read(pathOf(L"new.ini"), L"Main", L"Key"), L"");
    EXPECT_FALSE(ini.write(pathOf(L"missing\\new.ini"), L"Main", L"Key", L"1"));
}

TEST_F(IniContract, WriteToALockedFileFails) {
    const auto file = fileWith("[Main]\r\nKey=old\r\n");
    lock(file);
    // Failure is a result here and not an `Error`, unlike in the file service.
    EXPECT_FALSE(ini.write(file, L"Main", L"Key", L"new"));
    EXPECT_THAT(contentOf(file), HasSubstr("Key=old"));
}

}  // namespace
}  // namespace quavface
