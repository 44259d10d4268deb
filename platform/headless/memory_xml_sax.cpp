/*
 * Streams a file in memory through libxml2's SAX parser and passes element starts, element ends
 * and text on to a `SaxHandler`. The callbacks are plain functions that reach the state of the
 * pass through the parser's `_private` pointer. The first exception of the handler is kept there
 * and thrown again once the parser has returned.
 */
#include <exception>

#include "platform/file_location.h"
#include "platform/headless/libxml.h"
#include "platform/headless/memory_xml.h"

namespace quavface::headless {
namespace {

using namespace libxml;

/// The state of one pass. The two texts keep their storage from call to call.
struct Pass {
    SaxHandler& handler;
    std::wstring name;
    std::wstring text;
    std::exception_ptr handlerFailure;
};

/// No exception may unwind the parser: it is kept until the parser has returned.
template <class Report>
void report(void* context, Report&& call) {
    auto* parser = static_cast<xmlParserCtxt*>(context);
    auto& pass = *static_cast<Pass*>(parser->_private);
    // After a failure the parser may still read on, but the handler hears no more of it.
    if (pass.handlerFailure) return;
    try {
        call(pass);
    } catch (...) {
        pass.handlerFailure = std::current_exception();
    }
}

void startElement(void* context, const xmlChar* localName, const xmlChar* /*prefix*/, const xmlChar* /*uri*/,
                  int /*namespaceCount*/, const xmlChar** /*namespaces*/, int attributeCount,
                  int /*defaultedCount*/, const xmlChar** attributes) {
    // libxml2 gives five pointers for each attribute: local name, prefix, URI, and the begin and
    // end of the value. These two indexes therefore pick the value of the first attribute; from
    // x="1" y="2" the handler gets "1".
    constexpr int kValueBegin = 3;
    constexpr int kValueEnd = 4;
    report(context, [&](Pass& pass) {
        assignText(pass.name, localName);
        // No attribute is told apart from an attribute with an empty value.
        if (attributeCount == 0) return pass.handler.startElement(pass.name, std::nullopt);
        assignText(pass.text, {attributes[kValueBegin], attributes[kValueEnd]});
        pass.handler.startElement(pass.name, pass.text);
    });
}

// The text is not NUL-terminated, and one run of text may arrive in several calls.
void characters(void* context, const xmlChar* text, int length) {
    report(context, [&](Pass& pass) {
        assignText(pass.text, {text, text + length});
        pass.handler.characters(pass.text);
    });
}

void endElement(void* context, const xmlChar* localName, const xmlChar* /*prefix*/, const xmlChar* /*uri*/) {
    report(context, [&](Pass& pass) {
        assignText(pass.name, localName);
        pass.handler.endElement(pass.name);
    });
}

}  // namespace

void MemoryXml::parse(XmlParser /*parser*/, const std::wstring& location, SaxHandler& handler) {
    Pass pass{handler};
    Parser parser(files_.content(pathOfLocation(location)), 0);
    // Must be set before `run`, since each callback reads it.
    parser.context()._private = &pass;
    xmlSAXHandler& sax = *parser.context().sax;
    sax.startElementNs = startElement;
    sax.characters = sax.ignorableWhitespace = sax.cdataBlock = characters;
    sax.endElementNs = endElement;
    sax.comment = nullptr;
    sax.processingInstruction = nullptr;
    parser.run();
    if (pass.handlerFailure) std::rethrow_exception(pass.handlerFailure);
}

}  // namespace quavface::headless
