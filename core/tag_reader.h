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
    requires std::is_invocable_r_v<Tags, const Read&> &&(!std::is_same_v<Read, TagReader>)explicit(false)
        TagReader(const Read& read)
        : read_(std::addressof(read)),
          call_([](const void* reading) -> Tags { return (*static_cast<const Read*>(reading))(); }) {}

    Tags operator()() const { return call_(read_); }

private:
    const void* read_;
    Tags (*call_)(const void*);
};

}  // namespace quavface
