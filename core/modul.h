#pragma once

#include <memory>

#include "platform/object.h"
#include "platform/variant.h"

namespace quavface {

class Event;
class Face;

/// Everything that receives events: modules, masks, the windows and the box. Each member may raise an
/// `Error`.
class Modul : public virtual Object {
public:
    /// A mask gets the application's array of tags, a module the empty text.
    virtual void init(const std::shared_ptr<Face>& f, const Variant& MaskTag) = 0;
    /// The last call that it gets.
    virtual void Free() = 0;
    virtual void EventCatch(const std::shared_ptr<Event>& e) = 0;
};

using ModulPtr = std::shared_ptr<Modul>;

}  // namespace quavface
