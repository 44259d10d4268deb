#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quavface {

class XmlNode;
using XmlNodePtr = std::shared_ptr<XmlNode>;

/// An element or a text node. Whatever fails raises an `Error`.
class XmlNode {
public:
    virtual ~XmlNode() = default;

    virtual std::wstring name() const = 0;
    virtual std::wstring text() const = 0;
    virtual std::optional<std::wstring> attribute(const std::wstring& name) const = 0;
    virtual void setAttribute(const std::wstring& name, const std::wstring& value) = 0;
    /// `child` may come from another document; it stays valid and now stands in this one.
    virtual void appendChild(const XmlNodePtr& child) = 0;
    /// In document order.
    virtual std::vector<XmlNodePtr> selectNodes(const std::wstring& xpath) const = 0;
    virtual XmlNodePtr selectSingleNode(const std::wstring& xpath) const = 0;
};

/// A DOM document. Whatever fails raises an `Error`; a failed load gives the parser's reason and leaves it
/// empty.
class XmlDocument {
public:
    virtual ~XmlDocument() = default;

    virtual void useNewParser() = 0;
    virtual void useXPath() = 0;
    virtual void validateOnParse() = 0;

    /// From a path, with or without "File://" before it. No external entity is fetched.
    virtual void load(const std::wstring& location) = 0;
    virtual void loadXML(const std::wstring& text) = 0;
    virtual void save(const std::wstring& path) const = 0;

    /// Null while the document is empty.
    virtual XmlNodePtr documentElement() const = 0;
    virtual XmlNodePtr createElement(const std::wstring& name) = 0;
    virtual XmlNodePtr createTextNode(const std::wstring& text) = 0;
};

class SaxHandler {
public:
    virtual ~SaxHandler() = default;

    virtual void startElement(std::wstring_view localName,
                              std::optional<std::wstring_view> firstAttribute) = 0;
    virtual void characters(std::wstring_view text) = 0;
    virtual void endElement(std::wstring_view localName) = 0;
};

/// Windows 95, 98 and ME have older parsers under other names.
enum class XmlParser { Current, Win9x };

class Xml {
public:
    virtual ~Xml() = default;

    virtual std::shared_ptr<XmlDocument> createDocument(XmlParser parser) = 0;
    /// Reads a file in one pass. A fatal error ends it with an `Error`; what was reported before stands.
    virtual void parse(XmlParser parser, const std::wstring& location, SaxHandler& handler) = 0;
};

}  // namespace quavface
