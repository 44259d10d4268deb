#pragma once

#include <memory>
#include <string>

#include "core/dde_link.h"
#include "core/owned_timer.h"
#include "platform/object.h"
#include "platform/signal.h"

namespace quavface {

class Face;
struct ErrorTrap;

/// How an application follows the host: the operator's access level, whether the host shows the application,
/// and whether it is ready. Only the style OEM_FRAME has a host; the others report level 1, shown and ready.
class Device final : public virtual Object {
public:
    Device();
    ~Device() override;

    std::wstring TypeName() const override { return L"Device"; }

    /// Without a host the three events are raised inside this call, so connect to them first.
    void init(std::shared_ptr<Face> aFace);
    /// Ends the links. No event follows.
    void Free();
    /// -1 while it is not known.
    int CurrentLevel();
    std::wstring GetVrmVersion() const;

    Signal<int> LevelHasChanged;
    Signal<bool> ZULActive;
    Signal<bool> VrmReady;

private:
    struct HotLinkTraits;
    struct HotLink {
        std::unique_ptr<DdeLink> link;
        Subscription notified;
        Subscription failed;
    };

    void setUpWithoutHost();
    void setUpWithHost();
    HotLink openHotLink(const HotLinkTraits& traits);
    void readLevel();
    void disconnect();

    void pActApplikation_DdeNotify(const DdeLink& link);
    void pAccessLevel_DdeNotify(const DdeLink& link);
    void pVRM_READY_DdeNotify(const DdeLink& link);
    void HotlinkTimer_OnTimer();

    /// Runs a procedure that raises events, whose handlers may free or drop this object. The caller holds one
    /// reference for the length of the call.
    template <class Procedure>
    void run(const ErrorTrap& trap, Procedure procedure);
    template <class Value>
    void raise(const Signal<Value>& event, Value value) const;

    std::shared_ptr<Face> face_;
    int level_ = -1;
    bool levelRead_ = false;
    bool shown_ = false;  ///< the host shows this application, as it last said
    /// The host shows another application, or did less than a second ago.
    bool suspended_ = false;
    bool ready_ = false;
    bool hostFound_ = false;
    bool freed_ = false;
    int ownReferences_ = 0;  ///< held for `run`

    HotLink pActApplikation;
    HotLink pVRM_READY;
    HotLink pAccessLevel;
    OwnedTimer HotlinkTimer;
};

}  // namespace quavface
