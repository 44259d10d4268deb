#pragma once

#include <memory>
#include <string>

#include "platform/xml.h"

/// Makes the library's XML documents and builds trees. Errors are logged, not raised.
namespace quavface::XMLDomHelper {

void xmlInit();

bool RunningOnWin9x();

/// The parser generation of this machine, for documents and SAX readers alike.
XmlParser parser();

/// An empty document that selects by XPath; null when no parser is installed.
std::shared_ptr<XmlDocument> xmlNewDoc();

/// While log module 1003 is enabled, documents are kept in a list from `xmlNewDoc` until this call.
void xmlFreeDoc(const std::shared_ptr<XmlDocument>& document);

/// Returns the new element; after an error a detached one named "Error".
XmlNodePtr xmlChildAppend(const XmlNodePtr& parent, const std::wstring& name, const std::wstring& text = {});

void xmlAttrAppend(const XmlNodePtr& element, const std::wstring& name, const std::wstring& value);

/// Returns the new text node; after an error a detached element named "Error".
XmlNodePtr xmlTextAppend(const XmlNodePtr& node, const std::wstring& text);

}  // namespace quavface::XMLDomHelper
