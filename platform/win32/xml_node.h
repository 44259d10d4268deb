#pragma once

#include "platform/win32/msxml_api.h"
#include "platform/xml.h"

namespace quavface::win32 {

/// A node of ours or of a client, of any version of MSXML. Null for null.
XmlNodePtr wrapXmlNode(IXMLDOMNode* node);

}  // namespace quavface::win32
