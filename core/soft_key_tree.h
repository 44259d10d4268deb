#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/xml.h"

namespace quavface {

/// Records in SoftKeyTree.xml which V keys an application offers after which key, across runs.
class SoftKeyTree {
public:
    /// Recording is on while this log module is enabled.
    static constexpr int kLogSwitch = 9996;

    /// Loads the file or begins a new tree; a file that cannot be loaded is moved aside by the first save.
    /// Raises an `Error` when nothing can be recorded.
    explicit SoftKeyTree(std::wstring path);
    SoftKeyTree(const SoftKeyTree&) = delete;
    SoftKeyTree& operator=(const SoftKeyTree&) = delete;
    ~SoftKeyTree();

    /// Writes a new tree at once. Raises an `Error` when the file cannot be written; the tree then records
    /// all the same, and each `record` tries again.
    void saveIfNew();

    /// Notes a key and saves the file; failures are ignored.
    void record(int keyIdx, std::int32_t eventId, const std::wstring& text, std::int32_t parentEventId);

private:
    XmlNodePtr elementFor(int keyIdx, std::int32_t eventId, std::int32_t parentEventId) const;
    void moveFileAside() const;
    void save();

    std::wstring path_;
    std::shared_ptr<XmlDocument> document_;
    bool isNew_ = false;
    bool damaged_ = false;  ///< the file could not be loaded, and is yet to be moved aside
};

}  // namespace quavface
