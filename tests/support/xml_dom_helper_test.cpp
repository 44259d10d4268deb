#include "core/support/xml_dom_helper.h"

#include <gmock/gmock.h>

#include "core/support/system_log.h"
#include "tests/fixtures/headless_test.h"

namespace quavface {
namespace {

using namespace XMLDomHelper;
using testing::ElementsAre;
using testing::IsEmpty;

using XmlDomHelperTest = HeadlessTest;

TEST_F(XmlDomHelperTest, BuildsATreeThatSurvivesSaving) {
    const auto document = xmlNewDoc();
    document->loadXML(L"<Tree/>");
    const auto key = xmlChildAppend(document->documentElement(), L"Key");
    xmlAttrAppend(key, L"text", L"first");
    xmlAttrAppend(key, L"text", L"\"Größe\" <&>");
    xmlTextAppend(xmlChildAppend(key, L"Note", L"a<"), L"b");
    xmlChildAppend(key, L"Empty");
    document->save(L"C:\\quav\\app\\tree.xml");

    const auto saved = xmlNewDoc();
    saved->load(L"C:\\quav\\app\\tree.xml");
    const auto root = saved->documentElement();
    EXPECT_EQ(root->selectNodes(L"Key").at(0)->attribute(L"text"), L"\"Größe\" <&>");
    EXPECT_EQ(root->selectNodes(L"Key/Note").at(0)->text(), L"a<b");
    EXPECT_TRUE(root->selectSingleNode(L"Key/Empty[not(node())]"));
    EXPECT_THAT(logLines(), IsEmpty());
}

TEST_F(XmlDomHelperTest, AFailedAppendIsLoggedAndGivesAnErrorElement) {
    EXPECT_EQ(xmlTextAppend(nullptr, L"text")->name(), L"Error");
    xmlAttrAppend(nullptr, L"name", L"value");
    const auto error = xmlChildAppend(nullptr, L"Key");
    EXPECT_THAT(errorLines(),
                ElementsAre(L"M:1003 E:0008 XMLDomHelper.xmlTextAppend( True, text ) Object not set",
                            L"M:1003 E:0007 XMLDomHelper.xmlAttrAppend( True, name, value ) Object not set",
                            L"M:1003 E:0004 XMLDomHelper.xmlChildAppend( True, Key ) Object not set"));

    EXPECT_EQ(xmlChildAppend(error, L"no name")->name(), L"Error");
    EXPECT_TRUE(
        errorLines().back().starts_with(L"M:1003 E:0004 XMLDomHelper.xmlChildAppend( False, no name ) "));
}

TEST_F(XmlDomHelperTest, DocumentsAreTrackedOnlyWhileTheModuleIsEnabled) {
    const auto untracked = xmlNewDoc();
    xmlFreeDoc(untracked);
    SystemLog::LogInfoSetModuleId(L"1003");
    const auto tracked = xmlNewDoc();
    xmlFreeDoc(tracked);
    EXPECT_THAT(logLines(), IsEmpty());

    xmlFreeDoc(tracked);
    xmlFreeDoc(untracked);
    const std::wstring line =
        L"M:1003 E:0001 XMLDomHelper.xmlFreeDoc() Invalid procedure call or argument(5)";
    EXPECT_THAT(logLines(), ElementsAre(line, line));
}

TEST_F(XmlDomHelperTest, ARefusedNewParserIsTriedOnce) {
    SystemLog::LogInfoSetModuleId(L"1003");
    machine.xml.refusesNewParser = true;
    EXPECT_TRUE(xmlNewDoc() && xmlNewDoc());
    ASSERT_EQ(logLines().size(), 1U);
    EXPECT_TRUE(
        logLines()[0].starts_with(L"M:1003        XMLDomHelper.SetNewParser() pNewParserFaild = True "));
}

TEST_F(XmlDomHelperTest, OnlyWindows9xGetsTheOlderParser) {
    EXPECT_EQ(parser(), XmlParser::Current);
    machine.system.setOsVersion(OsVersion{.platformId = 1});
    xmlInit();
    EXPECT_EQ(parser(), XmlParser::Win9x);
    machine.system.setOsVersion(std::nullopt);
    EXPECT_FALSE(RunningOnWin9x());
}

}  // namespace
}  // namespace quavface
