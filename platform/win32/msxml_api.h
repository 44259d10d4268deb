#pragma once

#include <windows.h>

#include <msxml2.h>

#include <initializer_list>
#include <string>

#include "platform/error.h"
#include "platform/win32/com_ptr.h"
#include "platform/xml.h"

// MinGW declares these interfaces without their ids.
__CRT_UUID_DECL(IXMLDOMNode, 0x2933bf80, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)
__CRT_UUID_DECL(IXMLDOMElement, 0x2933bf86, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)
__CRT_UUID_DECL(IXMLDOMDocument2, 0x2933bf95, 0x7b36, 0x11d2, 0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60)
__CRT_UUID_DECL(ISAXXMLReader, 0xa4f96ed0, 0xf829, 0x476e, 0x81, 0xc0, 0xcd, 0xc7, 0xbd, 0x2a, 0x08, 0x02)
__CRT_UUID_DECL(ISAXContentHandler, 0x1545cdfa, 0x9e4e, 0x4497, 0xa8, 0xa4, 0x2b, 0xf7, 0xd0, 0x11, 0x2c,
                0x44)
__CRT_UUID_DECL(ISAXErrorHandler, 0xa60511c4, 0xccf5, 0x479e, 0x98, 0xa3, 0xdc, 0x8d, 0xc5, 0x45, 0xb7, 0xd0)

/// What the DOM and the SAX reader share of MSXML.
namespace quavface::win32::msxml {

/// An object of the first of the classes that is installed.
template <class Interface>
ComPtr<Interface> createFirst(std::initializer_list<const wchar_t*> progIds) {
    for (const wchar_t* progId : progIds) {
        CLSID id{};
        ComPtr<Interface> object;
        if (SUCCEEDED(CLSIDFromProgID(progId, &id)) &&
            SUCCEEDED(
                CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, __uuidof(Interface), object.putVoid()))) {
            return object;
        }
    }
    throw Error(Fault::CannotCreateObject);
}

/// A reader that fetches no external entity.
ComPtr<ISAXXMLReader> createSaxReader(XmlParser parser);

/// MSXML would take a path for a URL, and stumble over '#' and '%'. So it gets streams.
ComPtr<IStream> openFile(const std::wstring& path, DWORD mode);
/// A location is a path, with or without "File://" before it.
ComPtr<IStream> openLocation(const std::wstring& location);

/// Arguments that borrow their value, and so are not cleared.
VARIANT argument(IUnknown* object);
VARIANT argument(BSTR text);
VARIANT argument(bool value);

/// The error of a document that cannot be read.
Error parseFailure(HRESULT code, std::wstring reason);

}  // namespace quavface::win32::msxml
