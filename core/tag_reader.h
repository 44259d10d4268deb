#pragma once

#include <memory>
#include <type_traits>

#include "core/event.h"

namespace quavface {

/// What a sender hands over as the tags of an event; reading them may fail.
///
/// It is read during the send and never kept, so it refers to the sender's reading, which outlives the send,
/// instead of copying it as a `std::function` would: a burst of events pays no more for it than one call.
class TagReader {
public:
    template <class Read>
    requires std::is_invocable_r_v<Tags, Read&> &&
        (!std::is_same_v<std::remove_cvref_t<Read>, TagReader>)explicit(false) TagReader(Read&& read)
        : read_(const_cast<void*>(static_cast<const void*>(std::addressof(read)))),
          call_([](void* reading) -> Tags {
              return (*static_cast<std::remove_reference_t<Read>*>(reading))();
          }) {}

    Tags operator()() const { return call_(read_); }

private:
    void* read_;
    Tags (*call_)(void*);
};

}  // namespace quavface
