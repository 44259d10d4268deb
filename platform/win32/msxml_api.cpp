#include "platform/win32/msxml_api.h"

#include <utility>

#include "platform/file_location.h"
#include "platform/win32/file_error.h"
#include "platform/win32/file_stream.h"

namespace quavface::win32::msxml {

ComPtr<ISAXXMLReader> createSaxReader(XmlParser parser) {
    const auto create = createFirst<ISAXXMLReader>;
    auto reader = parser == XmlParser::Win9x
                      ? create({L"Msxml2.SAXXMLReader.3.0"})
                      : create({L"Msxml2.SAXXMLReader.4.0", L"Msxml2.SAXXMLReader.6.0"});
    // A reader that refuses one of these features behaves that way already.
    for (const wchar_t* feature : {L"http://xml.org/sax/features/external-general-entities",
                                   L"http://xml.org/sax/features/external-parameter-entities",
                                   L"http://xml.org/sax/features/namespace-prefixes", L"prohibit-dtd"}) {
        reader->putFeature(feature, VARIANT_FALSE);
    }
    return reader;
}

ComPtr<IStream> openFile(const std::wstring& path, DWORD mode) {
    ComPtr<IStream> stream;
    const HRESULT result = createStreamOnFile(path, mode, stream.put());
    if (FAILED(result)) throw fileError(HRESULT_CODE(result));
    return stream;
}

ComPtr<IStream> openLocation(const std::wstring& location) {
    return openFile(pathOfLocation(location), STGM_READ | STGM_SHARE_DENY_NONE);
}

VARIANT argument(IUnknown* object) {
    VARIANT result{};
    V_VT(&result) = VT_UNKNOWN;
    V_UNKNOWN(&result) = object;
    return result;
}

VARIANT argument(BSTR text) {
    VARIANT result{};
    V_VT(&result) = VT_BSTR;
    V_BSTR(&result) = text;
    return result;
}

VARIANT argument(bool value) {
    VARIANT result{};
    V_VT(&result) = VT_BOOL;
    V_BOOL(&result) = value ? VARIANT_TRUE : VARIANT_FALSE;
    return result;
}

Error parseFailure(HRESULT code, std::wstring reason) {
    // The reason goes into a log line, which has its own line end.
    reason.erase(reason.find_last_not_of(L"\r\n") + 1);
    return {FAILED(code) ? code : E_FAIL,
            reason.empty() ? L"The document is not well-formed" : std::move(reason)};
}

}  // namespace quavface::win32::msxml
