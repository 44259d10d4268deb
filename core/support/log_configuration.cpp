#include "core/support/log_configuration.h"

#include <optional>

#include "core/support/error_trap.h"
#include "core/support/system_log.h"
#include "core/support/xml_dom_helper.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace quavface::SystemLog {
namespace {

constexpr int kModule = 21;

int rangeBound(const XmlNode& range, const std::wstring& name) {
    const auto text = range.attribute(name);
    if (!text) throw Error(Fault::InvalidUseOfNull);
    return toInt16(toNumber(*text));
}

/// An empty attribute is as good as none: neither names a file nor sets a limit.
std::optional<std::wstring> givenAttribute(const XmlNode& node, const std::wstring& name) {
    auto value = node.attribute(name);
    if (value && trim(*value).empty()) value.reset();
    return value;
}

void applyFileSettings(const XmlNode& settings) {
    const auto name = givenAttribute(settings, L"fileName");
    const auto size = givenAttribute(settings, L"fileSize");
    const std::int32_t limit = size ? toInt32(toNumber(*size)) : kDefaultLogFileSize;
    name ? LogInfoFileNameSet(*name, limit) : nameFileAfterTitle(limit);
}

}  // namespace

void LoadFromFile(const std::wstring& systemLogFile) {
    const auto document = XMLDomHelper::xmlNewDoc();
    try {
        require(document).load(L"File://" + systemLogFile);
        LoadFromXML(document->documentElement());
    } catch (const Error& error) {
        LogError(kModule, 9, L"SystemLog.LoadFromFile( SystemLogFile:=", systemLogFile, L" ) -> ",
                 error.description());
    }
    XMLDomHelper::xmlFreeDoc(document);
}

void LoadFromXML(const XmlNodePtr& node) {
    ErrorTrap{kModule, 1, L"SystemLog", L".LoadFromXML() "}.step([&] {
        applyFileSettings(require(node));
        if (const auto ranges = node->attribute(L"moduleId")) LogInfoSetModuleId(*ranges);
        for (const XmlNodePtr& range : node->selectNodes(L"ModuleId")) {
            AddModuleRange(rangeBound(*range, L"idFrom"), rangeBound(*range, L"idTo"));
        }
    });
}

}  // namespace quavface::SystemLog
