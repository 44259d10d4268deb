#pragma once

#include "core/event.h"
#include "core/module_registry.h"

namespace quavface {

/// Offers an event to the pre-event modules, the masks from the top down and the modules, until one clears
/// it. Whoever joins meanwhile gets the next event. Failures and slow receivers are logged.
void EventDistribute(const EventPtr& e, const ModuleRegistry& modules, const Receivers& masks);

}  // namespace quavface
