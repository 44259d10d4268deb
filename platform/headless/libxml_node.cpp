#include "platform/headless/libxml_node.h"

#include <libxml/xpath.h>

#include <span>

#include "platform/scope_exit.h"

namespace quavface::headless::libxml {
namespace {

std::wstring takeText(xmlChar* utf8) {
    const ScopeExit release([utf8] { xmlFree(utf8); });
    return toText(utf8);
}

/// The one wrapper of a node, which points back to it.
class Node final : public XmlNode, public std::enable_shared_from_this<Node> {
public:
    Node(std::shared_ptr<Tree> tree, xmlNode* node) : tree_(std::move(tree)), node_(node) {
        node_->_private = this;
    }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override { node_->_private = nullptr; }

    static Node* of(const xmlNode* node) { return static_cast<Node*>(node->_private); }

    std::wstring name() const override {
        if (node_->type == XML_TEXT_NODE) return L"#text";
        const bool prefixed = isElement() && node_->ns && node_->ns->prefix;
        return (prefixed ? toText(node_->ns->prefix) + L':' : L"") + toText(node_->name);
    }

    std::wstring text() const override {
        constexpr const wchar_t* kWhiteSpace = L" \t\r\n";
        auto text = takeText(xmlNodeGetContent(node_));
        return text.erase(text.find_last_not_of(kWhiteSpace) + 1)
            .erase(0, text.find_first_not_of(kWhiteSpace));
    }

    std::optional<std::wstring> attribute(const std::wstring& name) const override {
        xmlChar* value = xmlGetNoNsProp(element(), toUtf8(name).c_str());
        return value ? std::optional(takeText(value)) : std::nullopt;
    }

    void setAttribute(const std::wstring& name, const std::wstring& value) override {
        xmlSetProp(element(), checkedName(name).c_str(), toUtf8(value).c_str());
    }

    void appendChild(const XmlNodePtr& child) override {
        auto& added = static_cast<Node&>(require(child));
        xmlNode* node = added.node_;
        for (const xmlNode* ancestor = element(); ancestor; ancestor = ancestor->parent) {
            if (ancestor == node) throw failure(L"A node cannot be inserted under itself");
        }
        const auto source = added.tree_;
        source->looseNodes.erase(node);
        xmlUnlinkNode(node);
        // Linked by hand: xmlAddChild would merge two texts and free the second.
        node->parent = node_;
        node->prev = std::exchange(node_->last, node);
        (node->prev ? node->prev->next : node_->children) = node;
        xmlSetTreeDoc(node, node_->doc);
        xmlReconciliateNs(node_->doc, node);
        adopt(node);
    }

    std::vector<XmlNodePtr> selectNodes(const std::wstring& xpath) const override {
        const std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(
            xmlXPathNewContext(node_->doc), xmlXPathFreeContext);
        const std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> result(
            xmlXPathNodeEval(node_, toUtf8(xpath).c_str(), context.get()), xmlXPathFreeObject);
        if (!result || result->type != XPATH_NODESET) throw failure(L"Not a selection of nodes: " + xpath);

        std::vector<XmlNodePtr> nodes;
        if (const xmlNodeSet* found = result->nodesetval) {
            for (xmlNode* node : std::span(found->nodeTab, found->nodeNr)) {
                if (node->type != XML_NAMESPACE_DECL) nodes.push_back(wrap(tree_, node));
            }
        }
        return nodes;
    }

    XmlNodePtr selectSingleNode(const std::wstring& xpath) const override {
        const auto nodes = selectNodes(xpath);
        return nodes.empty() ? nullptr : nodes.front();
    }

private:
    bool isElement() const { return node_->type == XML_ELEMENT_NODE; }

    xmlNode* element() const {
        if (!isElement()) throw Error(Fault::NotSupported);
        return node_;
    }

    /// The wrappers of a node that has moved here, and of those below it, now keep this tree alive.
    void adopt(const xmlNode* node) const {
        if (Node* wrapper = of(node)) wrapper->tree_ = tree_;
        for (const xmlNode* child = node->children; child; child = child->next) adopt(child);
    }

    std::shared_ptr<Tree> tree_;
    xmlNode* node_;
};

}  // namespace

Tree::~Tree() {
    for (xmlNode* node : looseNodes) xmlFreeNode(node);
}

XmlNodePtr wrap(const std::shared_ptr<Tree>& tree, xmlNode* node) {
    if (!node) return nullptr;
    Node* wrapper = Node::of(node);
    return wrapper ? wrapper->shared_from_this() : std::make_shared<Node>(tree, node);
}

Utf8 checkedName(const std::wstring& name) {
    auto utf8 = toUtf8(name);
    if (xmlValidateName(utf8.c_str(), 0) != 0) throw failure(L"Not a valid name: " + name);
    return utf8;
}

}  // namespace quavface::headless::libxml
