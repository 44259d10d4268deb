#pragma once

#include "core/dde_link.h"
#include "core/face.h"
#include "faces/hmi/hmi_traits.h"

namespace quavface {

/// While it exists, the face follows the host's language and takes the host's fonts with each change. Both
/// arguments must outlive it.
class LanguageLink {
public:
    LanguageLink(Face& face, const HmiTraits& traits);

private:
    void pValkLanguage_DdeNotify(int& Count);

    Face& face_;
    const HmiTraits& traits_;
    DdeLink pValkLanguage;
    Subscription notified_;
    Subscription failed_;
};

}  // namespace quavface
