#pragma once

#include "platform/headless/memory_files.h"
#include "platform/xml.h"

namespace quavface::headless {

/// libxml2 on the files in memory.
class MemoryXml final : public Xml {
public:
    explicit MemoryXml(MemoryFiles& files) : files_(files) {}

    std::shared_ptr<XmlDocument> createDocument(XmlParser parser) override;
    void parse(XmlParser parser, const std::wstring& location, SaxHandler& handler) override;

    /// Makes `useNewParser` of the documents created from now on fail, as a parser without the property does.
    bool refusesNewParser = false;

private:
    MemoryFiles& files_;
};

}  // namespace quavface::headless
