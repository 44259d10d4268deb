/*
 * Wraps an MSXML node as an XmlNode. Names, texts and queries work on the plain node, while
 * attributes and children need the element interface, which is asked for on each use. Nodes found
 * by a query are wrapped in turn.
 */
#include "platform/win32/xml_node.h"

#include "platform/win32/bstr.h"
#include "platform/win32/com_error.h"
#include "platform/win32/owned_variant.h"

namespace quavface::win32 {
namespace {

class Node final : public XmlNode {
public:
    explicit Node(IXMLDOMNode* node) : node_(node) {}

    std::wstring name() const override {
        Bstr name;
        check(node_->get_nodeName(name.put()));
        return name.str();
    }

    std::wstring text() const override {
        Bstr text;
        check(node_->get_text(text.put()));
        return text.str();
    }

    std::optional<std::wstring> attribute(const std::wstring& name) const override {
        OwnedVariant value;
        check(element()->getAttribute(Bstr(name).get(), value.get()));
        // A missing attribute comes back as VT_NULL with a success code, so the type tells it
        // apart from one that is present but empty.
        if (value->vt != VT_BSTR) return std::nullopt;
        return std::wstring(view(value->bstrVal));
    }

    void setAttribute(const std::wstring& name, const std::wstring& value) override {
        check(element()->setAttribute(Bstr(name).get(), msxml::argument(Bstr(value).get())));
    }

    void appendChild(const XmlNodePtr& child) override {
        ComPtr<IXMLDOMNode> appended;
        // The cast is unchecked: child must come from wrapXmlNode, as another implementation of
        // XmlNode would be misread as a Node.
        check(element()->appendChild(static_cast<Node&>(require(child)).node_.get(), appended.put()));
    }

    std::vector<XmlNodePtr> selectNodes(const std::wstring& xpath) const override {
        ComPtr<IXMLDOMNodeList> list;
        check(node_->selectNodes(Bstr(xpath).get(), list.put()));
        std::vector<XmlNodePtr> nodes;
        // nextNode answers S_FALSE at the end of the list, which is a success code, so the loop
        // compares with S_OK.
        for (ComPtr<IXMLDOMNode> node; list->nextNode(node.put()) == S_OK;)
            nodes.push_back(wrapXmlNode(node.get()));
        return nodes;
    }

    XmlNodePtr selectSingleNode(const std::wstring& xpath) const override {
        ComPtr<IXMLDOMNode> node;
        check(node_->selectSingleNode(Bstr(xpath).get(), node.put()));
        // No match is not an error and gives null.
        return wrapXmlNode(node.get());
    }

private:
    ComPtr<IXMLDOMElement> element() const {
        auto element = query<IXMLDOMElement>(node_.get());
        // A text node ends here when asked for an attribute or given a child.
        if (!element) throw Error(Fault::NotSupported);
        return element;
    }

    ComPtr<IXMLDOMNode> node_;
};

}  // namespace

XmlNodePtr wrapXmlNode(IXMLDOMNode* node) {
    return node ? std::make_shared<Node>(node) : nullptr;
}

}  // namespace quavface::win32
