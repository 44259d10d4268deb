#pragma once

#include "platform/win32/com_object.h"
#include "platform/win32/msxml_api.h"

namespace quavface::win32 {

/// Ignores all that a SAX reader reports; override what matters.
template <class... OtherInterfaces>
class SaxContentHandler : public ComObject<ISAXContentHandler, OtherInterfaces...> {
public:
    using Text = const wchar_t*;

    STDMETHODIMP startElement(Text, int, Text, int, Text, int, ISAXAttributes*) override { return S_OK; }
    STDMETHODIMP characters(Text, int) override { return S_OK; }
    STDMETHODIMP endElement(Text, int, Text, int, Text, int) override { return S_OK; }
    STDMETHODIMP putDocumentLocator(ISAXLocator*) override { return S_OK; }
    STDMETHODIMP startDocument() override { return S_OK; }
    STDMETHODIMP endDocument() override { return S_OK; }
    STDMETHODIMP startPrefixMapping(Text, int, Text, int) override { return S_OK; }
    STDMETHODIMP endPrefixMapping(Text, int) override { return S_OK; }
    STDMETHODIMP ignorableWhitespace(Text, int) override { return S_OK; }
    STDMETHODIMP processingInstruction(Text, int, Text, int) override { return S_OK; }
    STDMETHODIMP skippedEntity(Text, int) override { return S_OK; }
};

}  // namespace quavface::win32
