/*
 * Builds DOM documents with libxml2, loading them from the files in memory and saving them there.
 * A `Document` works on a shared `Tree`, which it passes along with each node it wraps. A load
 * does not change the old tree but puts a new one in its place, by way of `read`, which parses,
 * validates if asked to, and only then installs the result.
 */
#include <libxml/xmlsave.h>

#include "platform/file_location.h"
#include "platform/headless/libxml_node.h"
#include "platform/headless/memory_xml.h"

namespace quavface::headless {
namespace {

using namespace libxml;

std::shared_ptr<Tree> emptyTree() {
    return std::make_shared<Tree>(DocPtr(xmlNewDoc(nullptr), xmlFreeDoc));
}

void validate(xmlDoc* document) {
    // Without a DOCTYPE there is nothing to check against, and the document passes.
    if (!document->intSubset) return;
    const std::unique_ptr<xmlValidCtxt, decltype(&xmlFreeValidCtxt)> context(xmlNewValidCtxt(),
                                                                             xmlFreeValidCtxt);
    if (!xmlValidateDtd(context.get(), document, document->intSubset)) {
        throw failure(L"The document does not match its DTD");
    }
}

class Document final : public XmlDocument {
public:
    Document(MemoryFiles& files, bool refusesNewParser)
        : files_(files), refusesNewParser_(refusesNewParser) {}

    void useNewParser() override {
        if (refusesNewParser_) throw failure(L"Property name is invalid.");
    }
    /// libxml2 has no other selection language.
    void useXPath() override {}
    // Only sets a flag for `read`, so it must be called before the load that it is meant for.
    void validateOnParse() override { validates_ = true; }

    void load(const std::wstring& location) override {
        // Emptied first, so that a load that fails leaves an empty document and not the former
        // one.
        tree_ = emptyTree();
        read(files_.content(pathOfLocation(location)), 0);
    }

    void loadXML(const std::wstring& text) override {
        tree_ = emptyTree();
        const auto utf8 = toUtf8(text);
        // The text is UTF-8 by now, whatever encoding its XML declaration names, so that name must
        // be ignored.
        read({reinterpret_cast<const char*>(utf8.data()), utf8.size()}, XML_PARSE_IGNORE_ENC);
    }

    void save(const std::wstring& path) const override {
        std::string bytes;
        const auto collect = [](void* target, const char* piece, int length) {
            static_cast<std::string*>(target)->append(piece, length);
            // Tells libxml2 that the whole piece was taken; a negative result would mean a failed
            // write.
            return length;
        };
        xmlSaveCtxt* writer = xmlSaveToIO(collect, nullptr, &bytes, "UTF-8", XML_SAVE_NO_DECL);
        xmlSaveDoc(writer, tree_->document.get());
        // Closing flushes what the writer still buffers, so `bytes` is complete only after this.
        xmlSaveClose(writer);
        files_.write(path, std::move(bytes));
    }

    XmlNodePtr documentElement() const override {
        return wrap(tree_, xmlDocGetRootElement(tree_->document.get()));
    }

    XmlNodePtr createElement(const std::wstring& name) override {
        return loose(xmlNewDocNode(tree_->document.get(), nullptr, checkedName(name).c_str(), nullptr));
    }

    XmlNodePtr createTextNode(const std::wstring& text) override {
        return loose(xmlNewDocText(tree_->document.get(), toUtf8(text).c_str()));
    }

private:
    void read(std::string_view bytes, int options) {
        // Names in a document's dictionary could not move to another document.
        auto document = Parser(bytes, options | XML_PARSE_NODICT | XML_PARSE_NOBLANKS).run();
        if (validates_) validate(document.get());
        tree_ = std::make_shared<Tree>(std::move(document));
    }

    XmlNodePtr loose(xmlNode* node) {
        // A node outside the tree is not freed by `xmlFreeDoc`, so it is noted here until it has a
        // place.
        tree_->looseNodes.insert(node);
        return wrap(tree_, node);
    }

    MemoryFiles& files_;
    bool refusesNewParser_;
    bool validates_ = false;
    std::shared_ptr<Tree> tree_ = emptyTree();
};

}  // namespace

std::shared_ptr<XmlDocument> MemoryXml::createDocument(XmlParser /*parser*/) {
    // The flag is copied: a later change does not touch documents that exist already.
    return std::make_shared<Document>(files_, refusesNewParser);
}

}  // namespace quavface::headless
