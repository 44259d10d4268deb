/*
 * Creates XML documents for the parser generation of the machine and appends elements, attributes
 * and text to trees, turning an `Error` into a log line. The append functions take new nodes from
 * one factory document, made on first use. That document, the chosen parser and the list of
 * tracked documents are shared through `process().xmlDom`.
 */
#include "core/support/xml_dom_helper.h"

#include "core/support/error_trap.h"
#include "core/support/system_log.h"
#include "platform/platform.h"
#include "platform/system.h"

namespace quavface::XMLDomHelper {
namespace {

constexpr int kModule = 1003;

XmlDomState& state() {
    return process().xmlDom;
}

void SetNewParser(XmlDocument& document) {
    // After one failure, later documents skip the attempt, and the log line is not repeated for
    // each of them.
    if (state().NewParserFailed) return;
    try {
        document.useNewParser();
    } catch (const Error& error) {
        state().NewParserFailed = true;
        LogInfo(kModule, L"XMLDomHelper.SetNewParser() pNewParserFaild = True ", error.description());
    }
}

/// New nodes are made here, whichever document they are meant for.
XmlDocument& factory() {
    // A failed creation leaves the pointer null, so the next call tries again.
    if (!state().xmlFactoryDoc) state().xmlFactoryDoc = xmlNewDoc();
    return require(state().xmlFactoryDoc);
}

/// Lets a caller go on building without a test after each step.
XmlNodePtr errorElement() {
    XmlNodePtr element;
    // The result is still null if the factory cannot make this element either.
    ignoreError([&] { element = factory().createElement(L"Error"); });
    return element;
}

}  // namespace

void xmlInit() {
    state().parser = RunningOnWin9x() ? XmlParser::Win9x : XmlParser::Current;
}

bool RunningOnWin9x() {
    const auto version = platform().system->osVersion();
    return version && version->platformId < 2;
}

XmlParser parser() {
    if (!state().parser) xmlInit();
    return *state().parser;
}

std::shared_ptr<XmlDocument> xmlNewDoc() {
    std::shared_ptr<XmlDocument> document;
    if (!ignoreError([&] { document = platform().xml->createDocument(parser()); })) return nullptr;
    // From here on a failing step does not lose the document: each is caught on its own, and the
    // document is returned without that setting.
    SetNewParser(*document);
    ignoreError([&] { document->useXPath(); });
    ignoreError([&] { document->validateOnParse(); });
    // The list shares ownership, so a listed document lives at least until `xmlFreeDoc` takes it
    // off.
    if (LogInfoIsEnabled(kModule)) state().xmlDocList.push_back(document);
    return document;
}

void xmlFreeDoc(const std::shared_ptr<XmlDocument>& document) {
    // While the module is enabled, a document that is not in the list is logged as an invalid
    // call, for example one passed in twice or one made before the module was enabled.
    if (!LogInfoIsEnabled(kModule) || std::erase(state().xmlDocList, document) > 0) return;
    ErrorTrap{kModule, 1, L"XMLDomHelper", L".xmlFreeDoc() ", Wording::NumberLastTight}.log(
        Error(Fault::InvalidCall));
}

XmlNodePtr xmlChildAppend(const XmlNodePtr& parent, const std::wstring& name, const std::wstring& text) {
    try {
        XmlNodePtr element = factory().createElement(name);
        require(parent).appendChild(element);
        // Empty text adds no node. If appending the text fails, `xmlTextAppend` logs that itself,
        // and the element is still returned, attached but without its text.
        if (!text.empty()) xmlTextAppend(element, text);
        return element;
    } catch (const Error& error) {
        // `!parent` records whether the parent was null.
        LogError(kModule, 4, L"XMLDomHelper.xmlChildAppend( ", !parent, L", ", name, L" ) ",
                 error.description());
        return errorElement();
    }
}

void xmlAttrAppend(const XmlNodePtr& element, const std::wstring& name, const std::wstring& value) {
    try {
        require(element).setAttribute(name, value);
    } catch (const Error& error) {
        LogError(kModule, 7, L"XMLDomHelper.xmlAttrAppend( ", !element, L", ", name, L", ", value, L" ) ",
                 error.description());
    }
}

XmlNodePtr xmlTextAppend(const XmlNodePtr& node, const std::wstring& text) {
    try {
        XmlNodePtr textNode = factory().createTextNode(text);
        require(node).appendChild(textNode);
        return textNode;
    } catch (const Error& error) {
        LogError(kModule, 8, L"XMLDomHelper.xmlTextAppend( ", !node, L", ", text, L" ) ",
                 error.description());
        return errorElement();
    }
}

}  // namespace quavface::XMLDomHelper
