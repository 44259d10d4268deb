/*
 * Holds the platform's XML service to one behaviour, both for documents kept in memory and for the
 * pass that reports events to a handler. Many cases write bytes to a new file, then read it both
 * ways and compare the text or the transcript. Malformed input, missing files and handler faults
 * must surface as an `Error`. Documents are set up by one helper, so they share the same parser
 * options.
 */
#include <cstdio>
#include <fstream>

#include "platform/scope_exit.h"
#include "platform/text.h"
#include "platform/xml.h"
#include "tests/platform/contract.h"

namespace quavface {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::PrintToString;

/// Writes a pass down as "<name=first attribute>text</name>".
struct Transcript : SaxHandler {
    void startElement(std::wstring_view name, std::optional<std::wstring_view> first) override {
        // Lets a test raise a fault from inside a handler, in the middle of a pass.
        if (name == L"refused") throw Error(Fault::Overflow);
        // An empty first attribute still leaves its `=`, so `<b=>` differs from `<c>`, which has
        // none.
        text += first ? join(L'<', name, L'=', *first, L'>') : join(L'<', name, L'>');
    }
    // Pieces are simply joined, so it does not matter where a parser splits the text.
    void characters(std::wstring_view piece) override { text += piece; }
    void endElement(std::wstring_view name) override { text += join(L"</", name, L'>'); }

    std::wstring text;
};

struct XmlContract : Contract {
    static std::shared_ptr<XmlDocument> newDocument(const std::wstring& content = L"") {
        auto document = platform().xml->createDocument(XmlParser::Current);
        // The options are set before any content is loaded, so they already apply to it.
        document->useNewParser();
        document->useXPath();
        document->validateOnParse();
        if (!content.empty()) document->loadXML(content);
        return document;
    }

    static XmlNodePtr load(const std::wstring& location) {
        const auto document = newDocument();
        document->load(location);
        // The local document goes away on return, so callers rely on the root element to keep its
        // tree alive.
        return document->documentElement();
    }

    void parse(const std::wstring& location) {
        // Cleared before the pass and not after it, so that a failed pass leaves what was reported
        // up to the failure.
        transcript.text.clear();
        platform().xml->parse(XmlParser::Current, location, transcript);
    }

    static std::vector<std::wstring> idsOf(const std::vector<XmlNodePtr>& nodes) {
        std::vector<std::wstring> ids;
        // `none` stands for an element without an id, so that it still shows in the list.
        for (const auto& node : nodes) ids.push_back(node->attribute(L"id").value_or(L"none"));
        return ids;
    }

    Transcript transcript;
};

TEST_F(XmlContract, ReadsEveryEncodingFromAPathOrALocation) {
    // Each file holds the same two characters in another form. ISO-8859-1 has no euro sign, hence
    // the character reference, while in windows-1252 it is byte 80. Without a declaration the
    // bytes are UTF-8.
    for (const std::string& bytes : {
             "<a>\xC3\xBC\xE2\x82\xAC</a>"s,
             "\xEF\xBB\xBF<?xml version='1.0'?>\r\n<a>\xC3\xBC\xE2\x82\xAC</a>\r\n"s,
             "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xFC&#x20AC;</a>"s,
             "<?xml version='1.0' encoding='windows-1252'?><a>\xFC\x80</a>"s,
             utf16File(u"<?xml version='1.0' encoding='UTF-16'?><a>ü€</a>"),
             "<!DOCTYPE a [<!ELEMENT a (#PCDATA)>]><a>\xC3\xBC\xE2\x82\xAC</a>"s,
         }) {
        SCOPED_TRACE(PrintToString(bytes));
        const auto path = fileWith(bytes);
        for (const auto& location : {path, L"File://" + path}) {
            // The inner check runs inside the outer one, so an exception is reported as a failure
            // and the remaining encodings are still tried.
            EXPECT_NO_THROW(EXPECT_EQ(load(location)->text(), L"ü€"));
            EXPECT_NO_THROW(parse(location));
            EXPECT_EQ(transcript.text, L"<a>ü€</a>");
        }
    }
}

TEST_F(XmlContract, AFileThatCannotBeReadGivesAReasonAndAnEmptyDocument) {
    std::vector locations{pathOf(L"missing.xml"), pathOf(L".")};
    // Each text breaks another rule: no root element or two of them, a tag left open, an attribute
    // without quotes, an unknown entity, bytes that are not UTF-8, a null character.
    for (const std::string& bytes :
         {""s, " "s, "text"s, "<a><b>cut"s, "<a></b>"s, "<a/><a/>"s, "<a b=1/>"s, "<a>&unknown;</a>"s,
          "<a>Gr\xFC\xDF"
          "e</a>"s,
          "<a>\0</a>"s}) {
        locations.push_back(fileWith(bytes));
    }
    const auto hasOneLineReason = testing::Throws<Error>(
        testing::Property(&Error::description, testing::Truly([](const std::wstring& reason) {
            // The reason must not be empty or end in a line feed, so that it can be put into a
            // line of a log.
            return !reason.empty() && !reason.ends_with(L'\n');
        })));
    for (const auto& location : locations) {
        SCOPED_TRACE(&location - locations.data());
        // The document starts with content, so the check below shows that a failed load also
        // removes what was there before.
        const auto document = newDocument(L"<before/>");
        EXPECT_THAT([&] { document->load(location); }, hasOneLineReason);
        EXPECT_EQ(document->documentElement(), nullptr);
        EXPECT_THAT([&] { parse(location); }, hasOneLineReason);
    }
    EXPECT_THROW(newDocument(L"<a>"), Error);
}

TEST_F(XmlContract, FetchesNoExternalEntity) {
    // A parser that fetched would not ask the platform, so these are real files, in the current folder.
    std::ofstream("external.txt") << "secret";
    std::ofstream("external.dtd") << "<!ENTITY e 'secret'>";
    const ScopeExit removeFiles([] {
        std::remove("external.txt");
        std::remove("external.dtd");
    });
    // The three ways in are an entity whose text lies outside, a parameter entity that pulls in
    // declarations, and an external subset.
    for (const auto* doctype :
         {"[<!ELEMENT a ANY><!ENTITY e SYSTEM 'external.txt'>]",
          "[<!ELEMENT a ANY><!ENTITY % p SYSTEM 'external.dtd'>%p;]", "SYSTEM 'external.dtd'"}) {
        const auto path = fileWith("<!DOCTYPE a "s + doctype + "><a>&e;</a>");
        // A parser may refuse the document or leave the entity empty, and both are fine. When it
        // refuses, the comparison is not reached.
        ignoreError([&] { EXPECT_EQ(load(path)->text(), L"") << doctype; });
        ignoreError([&] { parse(path); });
        EXPECT_FALSE(contains(transcript.text, L"secret")) << doctype;
    }
}

TEST_F(XmlContract, SelectsByXPath) {
    const auto root = newDocument(L"<r><k id='1'><k id='2' parent='1'/></k> <x/><k id='3' text=''/></r>")
                          ->documentElement();
    EXPECT_THAT(idsOf(root->selectNodes(L"k")), ElementsAre(L"1", L"3"));
    EXPECT_THAT(idsOf(root->selectNodes(L".//*")), ElementsAre(L"1", L"2", L"none", L"3"));
    EXPECT_THAT(idsOf(root->selectNodes(L".//*[@id='2' and @parent='1']")), ElementsAre(L"2"));
    // Names are matched with their case. Finding nothing gives an empty list or a null node, while
    // a broken expression throws.
    EXPECT_THAT(root->selectNodes(L"K"), ElementsAre());
    EXPECT_EQ(root->selectSingleNode(L".//*[@id='4']"), nullptr);
    EXPECT_EQ(root->selectSingleNode(L"k")->selectSingleNode(L"k")->attribute(L"id"), L"2");
    // Positions count from 1, so `k[2]` is the element with id 3. Its attribute is present but
    // empty, which is not the same as absent.
    EXPECT_EQ(root->selectSingleNode(L"k[2]")->attribute(L"text"), L"");
    EXPECT_THROW(root->selectNodes(L"k["), Error);
}

TEST_F(XmlContract, BuildsATreeFromNodesOfAnotherDocumentAndSavesIt) {
    const auto document = newDocument(L"<Tree/>");
    const std::wstring awkward = L"Größe  <\"中\" & 'x'>";
    {
        // The nodes come from a document of their own and are appended to another one, together
        // with the text they already hold.
        auto factory = newDocument();
        const auto key = factory->createElement(L"Key");
        const auto text = factory->createTextNode(awkward);
        key->appendChild(text);
        document->documentElement()->appendChild(key);
        key->appendChild(factory->createTextNode(L"!"));
        // The nodes must stay usable after the document that created them is released. The steps
        // below go on changing `key`.
        factory.reset();
        key->setAttribute(L"b", L"replaced");
        key->setAttribute(L"a", L"1");
        // Setting `b` a second time replaces the value, which the reloaded file confirms.
        key->setAttribute(L"b", awkward);
        EXPECT_EQ(text->name(), L"#text");
    }
    // The old file is longer than the new content. If saving did not cut it off, leftover letters
    // behind the root element would make the load fail.
    const auto path = fileWith(std::string(1000, 'x'));
    document->save(path);

    const auto key = load(path)->selectSingleNode(L"/Tree/Key");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->name(), L"Key");
    EXPECT_EQ(key->attribute(L"b"), awkward);
    // The two text nodes read as one text, and the double blanks, quotes and signs come back as
    // they were.
    EXPECT_EQ(key->text(), awkward + L'!');
}

TEST_F(XmlContract, RefusesWhatWouldBreakTheTreeOrAFile) {
    const auto document = newDocument(L"<a><b/></a>");
    const auto root = document->documentElement();
    EXPECT_THROW(document->createElement(L""), Error);
    EXPECT_THROW(root->appendChild(nullptr), Error);
    // A text node takes neither children nor attributes.
    EXPECT_THROW(document->createTextNode(L"x")->appendChild(root), Error);
    EXPECT_THROW(document->createTextNode(L"x")->setAttribute(L"a", L"1"), Error);

    const auto locked = fileWith("kept");
    lock(locked);
    EXPECT_EQ(faultOf([&] { document->save(locked); }), Fault::FileAccess);
    // The refused save must not have emptied or changed the file before it failed.
    EXPECT_EQ(contentOf(locked), "kept");
    EXPECT_EQ(faultOf([&] { document->save(pathOf(L"missing\\a.xml")); }), Fault::FileNotFound);
}

TEST_F(XmlContract, SaxReportsLocalNamesFirstAttributesAndText) {
    // Prefixes are dropped from names, and a namespace declaration does not count as the first
    // attribute. Entities and CDATA arrive as plain text, remarks and processing instructions are
    // not reported, and a CR LF pair becomes one line feed.
    const std::pair<std::string, std::wstring> cases[] = {
        {"<a z='1' b='2'><b c=''/><c/></a>", L"<a=1><b=></b><c></c></a>"},
        {"<n:a xmlns:n='urn:n' id='1'/>", L"<a=1></a>"},
        {"<a b='&lt;&amp;'> x &amp; &#252;<![CDATA[<y>]]> </a>", L"<a=<&> x & ü<y> </a>"},
        {"<?style x?><a>1<!-- remark -->2\r\n3</a>", L"<a>12\n3</a>"},
    };
    for (const auto& [bytes, events] : cases) {
        parse(fileWith(bytes));
        EXPECT_EQ(transcript.text, events);
    }
}

TEST_F(XmlContract, SaxReadsALongFileWhole) {
    std::string bytes;
    std::wstring events;
    // The 5000 elements make nearly 119,000 bytes. Characters of several bytes and CR LF pairs
    // fall at ever new offsets, so a reader that works in blocks must cope with a cut through
    // either.
    for (int i = 0; i < 5000; ++i) {
        bytes += "<r id='" + std::to_string(i) + "'>\xE4\xB8\xAD\r\n\xC3\xBC</r>";
        events += join(L"<r=", i, L">中\nü</r>");
    }
    parse(fileWith("<a>" + bytes + "</a>"));
    // EXPECT_TRUE keeps a failure from printing both huge texts.
    EXPECT_TRUE(transcript.text == L"<a>" + events + L"</a>");
}

TEST_F(XmlContract, SaxEndsAtTheFirstFailureAndWhatCameBeforeStands) {
    // The attribute `d` has no value, so the failure lies in the start tag of `c`, and that
    // element is not reported.
    EXPECT_THROW(parse(fileWith("<a><b>1</b><c d></c><e/></a>")), Error);
    EXPECT_EQ(transcript.text, L"<a><b>1</b>");

    // The fault raised by the handler reaches the caller with its own number, and the pass ends
    // there: `c` is no longer reported.
    EXPECT_EQ(faultOf([&] { parse(fileWith("<a><b/><refused/><c/></a>")); }), Fault::Overflow);
    EXPECT_EQ(transcript.text, L"<a><b></b>");
}

}  // namespace
}  // namespace quavface
