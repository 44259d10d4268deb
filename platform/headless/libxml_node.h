#pragma once

#include <memory>
#include <set>

#include "platform/headless/libxml.h"
#include "platform/xml.h"

namespace quavface::headless::libxml {

/// Owns a document and the nodes made for it that have no parent yet. Every node in use keeps its tree alive.
struct Tree {
    explicit Tree(DocPtr content) : document(std::move(content)) {}
    ~Tree();

    DocPtr document;
    std::set<xmlNode*> looseNodes;
};

/// Null for null.
XmlNodePtr wrap(const std::shared_ptr<Tree>& tree, xmlNode* node);

/// Raises an `Error` unless the text may name an element or an attribute.
Utf8 checkedName(const std::wstring& name);

}  // namespace quavface::headless::libxml
