#pragma once

#include <libxml/parser.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/error.h"

/// What the DOM and the SAX reader share of libxml2.
namespace quavface::headless::libxml {

using Utf8 = std::basic_string<xmlChar>;
using Utf8View = std::basic_string_view<xmlChar>;
using DocPtr = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

Utf8 toUtf8(std::wstring_view text);
/// Replaces the content of `text`, whose storage is used again.
void assignText(std::wstring& text, Utf8View utf8);
/// Empty for null.
std::wstring toText(const xmlChar* utf8);

/// The error of a failed XML operation.
Error failure(std::wstring reason);

/// One pass over a document. It prints nothing, and reads an external entity as empty.
class Parser {
public:
    /// `bytes` must outlive the parser.
    Parser(std::string_view bytes, int options);

    xmlParserCtxt& context() { return *context_; }
    /// Raises an `Error` with the reason when the document is not well-formed.
    DocPtr run();

private:
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> context_;
};

}  // namespace quavface::headless::libxml
