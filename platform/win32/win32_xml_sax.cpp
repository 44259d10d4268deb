/*
 * Runs a SAX pass over a file and relays the reader's COM callbacks to a SaxHandler. Relay catches
 * what the handler throws, answers the reader with E_ABORT, and keeps the exception. When the
 * reader has returned, parse throws that exception again on the caller's side of COM.
 */
#include <exception>

#include "platform/win32/com_error.h"
#include "platform/win32/msxml_api.h"
#include "platform/win32/sax_content_handler.h"
#include "platform/win32/win32_xml.h"

namespace quavface::win32 {
namespace {

std::wstring_view view(const wchar_t* text, int length) {
    return {text, static_cast<std::size_t>(length)};
}

// An element without attributes gives nullopt, while a first attribute with no text gives an empty
// view.
std::optional<std::wstring_view> firstValue(ISAXAttributes* attributes) {
    const wchar_t* value = nullptr;
    int length = 0;
    if (!attributes || FAILED(attributes->getValue(0, &value, &length))) return std::nullopt;
    return view(value, length);
}

/// Hands the reader's own texts on without copying them, and keeps the first failure of the pass.
class Relay final : public SaxContentHandler<ISAXErrorHandler> {
public:
    explicit Relay(SaxHandler& handler) : handler_(handler) {}

    void raiseFailure() const {
        if (failure_) std::rethrow_exception(failure_);
    }

    // Of the three names the reader offers, the local one without its prefix is passed on. The
    // views point into the reader's text, so a handler must copy what it keeps.
    STDMETHODIMP startElement(Text, int, Text name, int length, Text, int,
                              ISAXAttributes* attributes) override {
        return report([&] { handler_.startElement(view(name, length), firstValue(attributes)); });
    }
    STDMETHODIMP characters(Text text, int length) override {
        return report([&] { handler_.characters(view(text, length)); });
    }
    STDMETHODIMP endElement(Text, int, Text name, int length, Text, int) override {
        return report([&] { handler_.endElement(view(name, length)); });
    }
    // Thrown inside report, so a parse error is kept the same way as a handler's exception.
    STDMETHODIMP fatalError(ISAXLocator*, Text message, HRESULT code) override {
        return report([&] { throw msxml::parseFailure(code, message ? message : L""); });
    }

    // S_OK lets the pass go on.
    STDMETHODIMP error(ISAXLocator*, Text, HRESULT) override { return S_OK; }
    STDMETHODIMP ignorableWarning(ISAXLocator*, Text, HRESULT) override { return S_OK; }

private:
    template <class Call>
    HRESULT report(Call&& call) noexcept {
        try {
            // After a failure the handler is not called again, so the first exception cannot be
            // replaced by a later one.
            if (!failure_) call();
        } catch (...) {
            failure_ = std::current_exception();
        }
        return failure_ ? E_ABORT : S_OK;
    }

    SaxHandler& handler_;
    std::exception_ptr failure_;
};

}  // namespace

void Win32Xml::parse(XmlParser parser, const std::wstring& location, SaxHandler& handler) {
    const auto reader = msxml::createSaxReader(parser);
    const auto relay = makeCom<Relay>(handler);
    check(reader->putContentHandler(relay.get()));
    check(reader->putErrorHandler(relay.get()));
    const HRESULT result = reader->parse(msxml::argument(msxml::openLocation(location).get()));
    // Must precede the check of result, which after a handler's failure would report just the
    // abort and hide the cause.
    relay->raiseFailure();
    check(result);
}

}  // namespace quavface::win32
