#pragma once

#include <ocidl.h>

#include <functional>

#include "common/com.h"

namespace sample {

/// Receives the events of a COM object for as long as it lives.
class Connection {
public:
    /// Gets the event's id in the type library, and its argument if it has one.
    using Handler = std::function<void(DISPID event, const _variant_t& argument)>;

    Connection(IUnknown* source, REFIID events, Handler handler);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { point_->Unadvise(cookie_); }

private:
    ComPtr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};

}  // namespace sample
