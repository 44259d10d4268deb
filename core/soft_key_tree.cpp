#include "core/soft_key_tree.h"

#include <utility>

#include "core/key_set.h"
#include "core/support/system_functions.h"
#include "core/support/xml_dom_helper.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace quavface {
namespace {

std::wstring KeyName(int keyIdx) {
    return isHKey(keyIdx) ? join(L'H', keyIdx - KEY_H0) : join(L'V', keyIdx - KEY_V0);
}

}  // namespace

SoftKeyTree::SoftKeyTree(std::wstring path) : path_(std::move(path)), document_(XMLDomHelper::xmlNewDoc()) {
    XmlDocument& document = require(document_);
    if (SystemFunctions::FileExists(path_)) {
        if (ignoreError([&] { document.load(path_); })) return;
        damaged_ = true;
    }
    document.loadXML(L"<SoftKeyTree></SoftKeyTree>");
    isNew_ = true;
}

void SoftKeyTree::saveIfNew() {
    if (isNew_) save();
}

SoftKeyTree::~SoftKeyTree() {
    XMLDomHelper::xmlFreeDoc(document_);
}

void SoftKeyTree::record(int keyIdx, std::int32_t eventId, const std::wstring& text,
                         std::int32_t parentEventId) {
    ignoreError([&] {
        if (const auto element = elementFor(keyIdx, eventId, parentEventId)) {
            XMLDomHelper::xmlAttrAppend(element, L"eventId", join(eventId));
            XMLDomHelper::xmlAttrAppend(element, L"text", text);
            XMLDomHelper::xmlAttrAppend(element, L"key", join(keyIdx));
            XMLDomHelper::xmlAttrAppend(element, L"keyClear", KeyName(keyIdx));
            XMLDomHelper::xmlAttrAppend(element, L"parent", join(isHKey(keyIdx) ? 0 : parentEventId));
        }
        save();
    });
}

XmlNodePtr SoftKeyTree::elementFor(int keyIdx, std::int32_t eventId, std::int32_t parentEventId) const {
    if (!isTextKey(keyIdx)) return nullptr;
    const auto root = document_->documentElement();
    const auto find = [&](const auto&... test) {
        return root->selectSingleNode(join(L".//*[", test..., L"]"));
    };

    const auto parent = isHKey(keyIdx) ? root : find(L"@eventId='", parentEventId, L"'");
    if (!parent) return nullptr;
    const auto known = isHKey(keyIdx) ? find(L"@eventId='", eventId, L"'")
                                      : find(L"@eventId='", eventId, L"' and @parent='", parentEventId, L"'");
    return known ? known : XMLDomHelper::xmlChildAppend(parent, L"SoftKey");
}

void SoftKeyTree::moveFileAside() const {
    for (int number = 1;; ++number) {
        const auto aside = join(path_, L".damaged", number);
        if (!SystemFunctions::FileExists(aside)) return platform().files->rename(path_, aside);
    }
}

void SoftKeyTree::save() {
    // A file that could not be loaded is kept, not overwritten: until it can be moved, nothing is saved.
    if (damaged_) {
        moveFileAside();
        damaged_ = false;
    }
    // Written beside the file first, so that a full disk or a power cut leaves the former tree whole.
    const auto draft = path_ + L".new";
    try {
        document_->save(draft);
        platform().files->rename(draft, path_);
    } catch (const Error&) {
        ignoreError([&] { platform().files->remove(draft); });
        throw;
    }
}

}  // namespace quavface
