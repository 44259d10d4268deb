#pragma once

#include <string>

#include "platform/xml.h"

namespace quavface::SystemLog {

/// Configures the log from a SystemLog.xml. A file that cannot be parsed is logged and changes nothing.
void LoadFromFile(const std::wstring& systemLogFile);

/// Applies `<Any fileName="" fileSize="" moduleId=""><ModuleId idFrom="" idTo=""/>...</Any>`. An error is
/// logged; what was applied before it stays.
void LoadFromXML(const XmlNodePtr& node);

/// The configuration is never written back; the member is there for the clients that call it.
inline void WriteToFile(const std::wstring& /*systemLogFile*/) {}

}  // namespace quavface::SystemLog
