#include "platform/headless/libxml.h"

#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <array>
#include <utility>

namespace quavface::headless::libxml {
namespace {

void declareEntity(void* context, const xmlChar* name, int type, const xmlChar* /*publicId*/,
                   const xmlChar* /*systemId*/, xmlChar* content) {
    const bool parameter = type == XML_INTERNAL_PARAMETER_ENTITY || type == XML_EXTERNAL_PARAMETER_ENTITY;
    xmlChar nothing = 0;
    xmlSAX2EntityDecl(context, name, parameter ? XML_INTERNAL_PARAMETER_ENTITY : XML_INTERNAL_GENERAL_ENTITY,
                      nullptr, nullptr, content ? content : &nothing);
}

void printNothing(void* /*context*/, const char* /*format*/, ...) {}

/// Bytes in a wrong encoding and faults in an XPath are reported past the parser, to the standard error.
void silenceErrors() {
    xmlSetStructuredErrorFunc(nullptr, [](void*, auto) {});
    xmlSetGenericErrorFunc(nullptr, printNothing);
}

}  // namespace

Utf8 toUtf8(std::wstring_view text) {
    Utf8 utf8;
    for (const wchar_t c : text) {
        std::array<xmlChar, 4> bytes{};
        utf8.append(bytes.data(), xmlCopyCharMultiByte(bytes.data(), c));
    }
    return utf8;
}

void assignText(std::wstring& text, Utf8View utf8) {
    text.clear();
    while (!utf8.empty()) {
        int length = static_cast<int>(utf8.size());
        const int c = xmlGetUTF8Char(utf8.data(), &length);
        text += c < 0 ? L'?' : static_cast<wchar_t>(c);
        utf8.remove_prefix(std::max(length, 1));
    }
}

std::wstring toText(const xmlChar* utf8) {
    std::wstring text;
    if (utf8) assignText(text, utf8);
    return text;
}

Error failure(std::wstring reason) {
    constexpr auto kUnspecifiedFailure = static_cast<std::int32_t>(0x80004005);
    reason.erase(reason.find_last_not_of(L'\n') + 1);
    return {kUnspecifiedFailure, std::move(reason)};
}

Parser::Parser(std::string_view bytes, int options)
    : context_(xmlCreateMemoryParserCtxt(bytes.data(), static_cast<int>(bytes.size())), xmlFreeParserCtxt) {
    if (!context_) throw failure(L"Document is empty");
    silenceErrors();
    xmlCtxtUseOptions(context_.get(), options | XML_PARSE_NOENT | XML_PARSE_NONET);
    context_->sax->entityDecl = declareEntity;
    context_->sax->externalSubset = nullptr;
}

DocPtr Parser::run() {
    xmlParseDocument(context_.get());
    DocPtr document(std::exchange(context_->myDoc, nullptr), xmlFreeDoc);
    if (!context_->wellFormed) throw failure(toText(BAD_CAST context_->lastError.message));
    return document;
}

}  // namespace quavface::headless::libxml
