#pragma once

#include "platform/xml.h"

namespace quavface::win32 {

/// MSXML 4.0 where it is installed, else 6.0.
class Win32Xml final : public Xml {
public:
    std::shared_ptr<XmlDocument> createDocument(XmlParser parser) override;
    void parse(XmlParser parser, const std::wstring& location, SaxHandler& handler) override;
};

}  // namespace quavface::win32
