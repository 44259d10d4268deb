/*
 * Wraps an MSXML document as an XmlDocument and picks the parser version to create. Options are
 * set through document properties, content comes in through load or loadXML, and nodes go out
 * through wrapXmlNode. Both ways of loading end in the same failure path, which reads the parser's
 * error, empties the document and throws.
 */
#include <utility>

#include "platform/win32/bstr.h"
#include "platform/win32/com_error.h"
#include "platform/win32/win32_xml.h"
#include "platform/win32/xml_node.h"

namespace quavface::win32 {
namespace {

using msxml::argument;

class Document final : public XmlDocument {
public:
    explicit Document(ComPtr<IXMLDOMDocument2> document) : document_(std::move(document)) {
        // Makes load return only when parsing is over, so that its success flag is final.
        check(document_->put_async(VARIANT_FALSE));
        check(document_->put_resolveExternals(VARIANT_FALSE));
        // Only 6.0 refuses a DOCTYPE unless told otherwise; the oldest parsers do not know the property.
        ignoreError([this] { setProperty(L"ProhibitDTD", argument(false)); });
    }

    // Call the options before loading, since they steer how a document is parsed and queried.
    void useNewParser() override { setProperty(L"NewParser", argument(true)); }
    void useXPath() override { setProperty(L"SelectionLanguage", argument(Bstr(L"XPath").get())); }
    void validateOnParse() override { check(document_->put_validateOnParse(VARIANT_TRUE)); }

    void load(const std::wstring& location) override {
        // Comes first, so that the former content is gone even if opening the location throws.
        clear();
        VARIANT_BOOL loaded = VARIANT_FALSE;
        document_->load(argument(msxml::openLocation(location).get()), &loaded);
        // The flag starts false, so this also catches a call that failed outright, whose HRESULT
        // is not looked at.
        if (!loaded) fail();
    }

    void loadXML(const std::wstring& text) override {
        VARIANT_BOOL loaded = VARIANT_FALSE;
        document_->loadXML(Bstr(text).get(), &loaded);
        if (!loaded) fail();
    }

    void save(const std::wstring& path) const override {
        // Replaces an existing file, and lets others read but not write while the save runs.
        const auto file = msxml::openFile(path, STGM_CREATE | STGM_WRITE | STGM_SHARE_DENY_WRITE);
        check(document_->save(argument(file.get())));
    }

    XmlNodePtr documentElement() const override {
        ComPtr<IXMLDOMElement> element;
        check(document_->get_documentElement(element.put()));
        return wrapXmlNode(element.get());
    }

    // The new element belongs to this document but stands nowhere in its tree until it is
    // appended.
    XmlNodePtr createElement(const std::wstring& name) override {
        ComPtr<IXMLDOMElement> element;
        check(document_->createElement(Bstr(name).get(), element.put()));
        return wrapXmlNode(element.get());
    }

    XmlNodePtr createTextNode(const std::wstring& text) override {
        ComPtr<IXMLDOMText> node;
        check(document_->createTextNode(Bstr(text).get(), node.put()));
        return wrapXmlNode(node.get());
    }

private:
    void setProperty(std::wstring_view name, const VARIANT& value) {
        check(document_->setProperty(Bstr(name).get(), value));
    }

    void clear() {
        VARIANT_BOOL loaded = VARIANT_FALSE;
        document_->loadXML(Bstr(L"").get(), &loaded);
    }

    [[noreturn]] void fail() {
        ComPtr<IXMLDOMParseError> error;
        check(document_->get_parseError(error.put()));
        // Stays the reported code if the parser's own cannot be read.
        LONG code = E_FAIL;
        Bstr reason;
        error->get_errorCode(&code);
        error->get_reason(reason.put());
        // Code and reason are taken before this, because clearing parses again with the same
        // document.
        clear();
        throw msxml::parseFailure(code, reason.str());
    }

    ComPtr<IXMLDOMDocument2> document_;
};

}  // namespace

std::shared_ptr<XmlDocument> Win32Xml::createDocument(XmlParser parser) {
    const auto create = msxml::createFirst<IXMLDOMDocument2>;
    // The names are given in order of preference, so 6.0 serves where 4.0 is not installed.
    return std::make_shared<Document>(parser == XmlParser::Win9x
                                          ? create({L"MSXML2.DOMDocument.2.6"})
                                          : create({L"MSXML2.DOMDocument.4.0", L"MSXML2.DOMDocument.6.0"}));
}

}  // namespace quavface::win32
