/*
 * Turns what the host reports over its hot links into three events: access level, shown or not,
 * ready or not. init resets the state, then opens the links and a timer or, without a host, raises
 * fixed values at once. A link's value passes through the callbacks of openHotLink and through run
 * to a handler, which stores it and raises its event. While the host shows another application,
 * level and readiness are stored but not raised; the timer reports both once the return has lasted
 * a second.
 */
#include "core/device.h"

#include <optional>
#include <utility>

#include "core/face.h"
#include "core/support/error_trap.h"
#include "core/support/host_paths.h"
#include "core/support/log_modules.h"
#include "core/support/process_state.h"
#include "core/support/system_functions.h"
#include "core/support/system_log.h"
#include "platform/numbers.h"
#include "platform/platform.h"
#include "platform/scope_exit.h"
#include "platform/system.h"

namespace quavface {
namespace {

constexpr int kModule = 4037;
constexpr auto kAccessLevelItem = L"/Nck/Configuration/accessLevel";
constexpr int kReadyBit = 1 << 3;
constexpr std::int32_t kResumeDelayMs = 1000;

/// The link's data without its blanks, if it is valid.
std::optional<std::wstring_view> validData(const DdeLink& link) {
    // A "#" in front is DdeLink's mark for a failed or too long value. The result is a view of the
    // link's own text, good only until the link stores another value or goes.
    const auto data = trim(link.Data());
    if (data.empty() || data.starts_with(L'#')) return {};
    return data;
}

std::optional<int> levelOf(const DdeLink& link) {
    const auto data = validData(link);
    const auto number = data ? parseNumber(*data) : std::nullopt;
    if (!number) return {};
    return toInt16(*number);
}

// 0 to 255 pass; -1 and 256 throw Overflow.
int toByte(std::wstring_view text) {
    const int value = toInt16(toNumber(text));
    if (!std::in_range<std::uint8_t>(value)) throw Error(Fault::Overflow);
    return value;
}

// Only 0 to 7 counts. With 8, or a text that is no number, it is as if the variable were not set,
// and the level comes from the host.
std::optional<int> adminLevel() {
    const auto number = parseNumber(platform().system->environmentVariable(L"ZUL_Admin"));
    if (!number || *number < 0 || *number > 7) return {};
    return toInt16(*number);
}

bool isDevelopmentFolder() {
    return contains(toLower(platform().system->libraryFolder()), L"\\src");
}

std::unique_ptr<DdeLink> newLink(const wchar_t* item) {
    auto link = std::make_unique<DdeLink>();
    link->SetLinkTopic(kHostLinkTopic);
    link->SetLinkItem(item);
    return link;
}

}  // namespace

struct Device::HotLinkTraits {
    const wchar_t* item;
    const wchar_t* purpose;  ///< for the log
    int failureCode;
    void (Device::*handler)(const DdeLink&);
    ErrorTrap handlerTrap;
};

Device::Device() {
    ++process().liveDevices;
}

Device::~Device() {
    LogInfo(kObjectCountTrace, L"Device remaining objects = ", --process().liveDevices);
}

// Counts the caller's reference while the procedure runs and then puts the old number back, so
// nested runs add up.
template <class Procedure>
void Device::run(const ErrorTrap& trap, Procedure procedure) {
    const auto counted = scopedValue(ownReferences_, ownReferences_ + 1);
    trap.step(procedure);
}

// When the references counted by run are the only ones left, the application has dropped the
// device and hears no more. With one owner outside and one run, use_count() is 2 against 1 and the
// event is raised; once that owner lets go in a handler, 1 equals 1 and later events are withheld.
template <class Value>
void Device::raise(const Signal<Value>& event, Value value) const {
    const bool dropped = weak_from_this().use_count() == ownReferences_;
    if (!freed_ && !dropped) event.raise(value);
}

void Device::init(std::shared_ptr<Face> aFace) {
    const auto self = share(this);
    run({kModule, 10, L"AccessLevel", L".Class_Initialize(): "}, [&] {
        // The old links and timer go before the state is reset, so init can also restart a device
        // that is in use or was freed.
        disconnect();
        face_ = std::move(aFace);
        level_ = -1;
        levelRead_ = shown_ = suspended_ = ready_ = freed_ = false;

        const FaceStyle style = require(face_).GetFaceStyle();
        if (style == FaceStyle::OEM_FRAME) {
            setUpWithHost();
        } else if (isKnown(style)) {
            setUpWithoutHost();
        }
    });
}

void Device::Free() {
    LogInfo(kModule, L"AccessLevel.Free ");
    // Set first for a handler that is still running: if LevelHasChanged calls Free, the two events
    // that setUpWithoutHost raises next are withheld.
    freed_ = true;
    disconnect();
}

int Device::CurrentLevel() {
    const ErrorTrap trap{kModule, 1, L"AccessLevel", L".Get CurrentLevel() Err.Description: "};
    return trap.valueOr(-1, [this] {
        // Until one direct read has succeeded, a call asks the host again and may wait up to 300
        // ms; a value from the hot link does not count as such a read. A failed read leaves level_
        // as it was.
        if (require(face_).GetFaceStyle() == FaceStyle::OEM_FRAME && !levelRead_) readLevel();
        LogInfo(kModule, L"CurrentLevel -> ", level_);
        return level_;
    });
}

std::wstring Device::GetVrmVersion() const {
    auto version = FaceTools::ReadVrmVersion();
    LogInfo(kModule, L"GetVrmVersion -> ", version);
    return version;
}

void Device::setUpWithoutHost() {
    level_ = 1;
    raise(LevelHasChanged, level_);
    raise(ZULActive, true);
    raise(VrmReady, true);
}

void Device::setUpWithHost() {
    // When both folders are missing, this is only logged and the links are opened all the same,
    // but then a valid ready byte of whatever value counts as ready.
    hostFound_ = SystemFunctions::FileExists(L"C:\\VRM2") || SystemFunctions::FileExists(L"F:\\hmi_lum");
    if (!hostFound_) {
        LogError(kModule, 14, L"AccessLevel.Device_OEM_FRAME() Fehler Kein HMI-Lumen/Ostrel gefunden!");
    }
    HotlinkTimer.create(*face_, *this, L"HotlinkTimer", kResumeDelayMs, [this] {
        run({kModule, 61, L"AccessLevel", L".HotlinkTimer_OnTimer()"}, [this] { HotlinkTimer_OnTimer(); });
    });

    pActApplikation = openHotLink({
        .item = L"/Nck/Nck/ActApplication",
        .purpose = L"Hotlink auf aktive Applikation einrichten!",
        .failureCode = 11,
        .handler = &Device::pActApplikation_DdeNotify,
        .handlerTrap = {kModule, 7, L"AccessLevel", L".pActApplikation_DdeNotify()"},
    });
    pVRM_READY = openHotLink({
        .item = L"/PLC/DATABLOCK/BYTE[c10,108]",
        .purpose = L"Hotlink auf OEM/HMI-Packet ist geladen (DB10.DBX108.3)!",
        .failureCode = 12,
        .handler = &Device::pVRM_READY_DdeNotify,
        .handlerTrap = {kModule, 8, L"AccessLevel", L".pVRM_READY_DdeNotify()"},
    });
    if (const auto level = adminLevel()) {
        // The administrator's level stands: the host is not asked for one, neither now nor later.
        level_ = *level;
        levelRead_ = true;
        return;
    }
    pAccessLevel = openHotLink({
        .item = kAccessLevelItem,
        .purpose = L"AccessLevel Hotlink einrichten!",
        .failureCode = 13,
        .handler = &Device::pAccessLevel_DdeNotify,
        .handlerTrap = {kModule, 6, L"Device", L".pAccessLevel_DdeNotify()"},
    });
}

Device::HotLink Device::openHotLink(const HotLinkTraits& traits) {
    HotLink hot{newLink(traits.item)};
    // The callbacks may keep this reference: the link is on the heap, so moving `hot` into its
    // member leaves the address unchanged. They copy `traits`, because the caller's is a
    // temporary.
    const DdeLink& link = *hot.link;
    const auto handle = [this, traits, &link] {
        const auto self = share(this);
        run(traits.handlerTrap, [&] { (this->*traits.handler)(link); });
    };
    hot.notified = hot.link->DdeNotify.connect([handle](int& count) {
        ++count;
        handle();
    });
    const auto logFailure = [traits](const Error& error) {
        LogError(kModule, traits.failureCode, L"AccessLevel.Device_OEM_FRAME() Fehler beim ", traits.purpose,
                 L"  Err.Description: ", error.description());
    };
    hot.failed = hot.link->LinkFailed.connect([this, &link, handle, logFailure](const Error& error) {
        // The link's data is already "#" here, so the normal handler sets ready_ to false and,
        // unless suspended, reports it.
        logFailure(error);
        // A host that is gone is no longer ready. Its level and application stay as last reported.
        if (ready_ && &link == pVRM_READY.link.get()) handle();
    });
    LogInfo(kModule, L"Device_OEM_FRAME ", traits.purpose, L" ");
    // The set-up goes on without this link.
    try {
        hot.link->SetLinkCommand(LinkCommand::HotLink);
    } catch (const Error& error) {
        logFailure(error);
    }
    return hot;
}

void Device::readLevel() {
    const auto link = newLink(kAccessLevelItem);
    link->SetLinkCommand(LinkCommand::Read);
    if (const auto level = levelOf(*link)) {
        level_ = *level;
        levelRead_ = true;
    }
}

void Device::disconnect() {
    for (HotLink* const hot : {&pAccessLevel, &pActApplikation, &pVRM_READY}) {
        if (!hot->link) continue;
        hot->link->SetLinkCommand(LinkCommand::Stop);
        hot->link->SetLinkCommand(LinkCommand::Close);
        *hot = {};
    }
    HotlinkTimer.release();
}

// A handler of our events may free the link, so the three below are done with it before they raise one.

void Device::pActApplikation_DdeNotify(const DdeLink& link) {
    constexpr auto kName = L"pActApplikation_DdeNotify ";
    const auto& ownName = process().g_sActiveApplikationName;
    const auto application = trim(link.Data());
    LogInfo(kModule, kName, L"ActApplikation-> ", link.Data(), L": LastError-> ", link.LastError());
    LogInfo(kModule, kName, L"ActApplikation-> ", application, L": g_sActiveApplikationName-> ", ownName);

    const bool active = equalsIgnoringCase(application, ownName);
    shown_ = active;
    if (!active) {
        // Only a return that lasts its second ends the suspension.
        suspended_ = true;
        // Back at 0 s and away at 0.6 s reports neither level nor readiness; back again at 5 s,
        // both follow at 6 s.
        HotlinkTimer.SetEnabled(false);
    }
    LogInfo(kModule, kName, L"-> RaiseEvent ZULActive=", active ? L"TRUE" : L"FALSE");
    raise(ZULActive, active);
    // Unless the handler saw another application meanwhile.
    if (active && shown_) HotlinkTimer.SetEnabled(true);
}

void Device::pAccessLevel_DdeNotify(const DdeLink& link) {
    constexpr auto kName = L"Device.pAccessLevel_DdeNotify ";
    LogInfo(kModule, kName, L"AccessLevel-> ", link.Data(), L": LastError-> ", link.LastError());
    const auto level = levelOf(link);
    if (!level) return LogInfo(kModule, kName, L"received data <", link.Data(), L"> are invalid.");

    // Stored even while suspended, since the timer reports the latest value.
    level_ = *level;
    if (suspended_) return;
    LogInfo(kModule, kName, L"-> RaiseEvent LevelHasChanged:  CurrentLevel = ", level_);
    raise(LevelHasChanged, CurrentLevel());
}

void Device::pVRM_READY_DdeNotify(const DdeLink& link) {
    // Cleared first, so that empty, "#" or overflowing data leaves it false.
    ready_ = false;
    if (const auto data = validData(link)) {
        // Bit 3 is worth 8: a byte of 12 (8 + 4) gives 8, while 7 gives 0.
        const int bit = toByte(*data) & kReadyBit;
        LogInfo(kModule, L"pVRM_READY_DdeNotify -> RaiseEvent VrmReady:  VRM_CPU1_READY = ", bit);
        ready_ = bit != 0 || isDevelopmentFolder() || !hostFound_;
    }
    if (!suspended_) raise(VrmReady, ready_);
}

/// What was held back meanwhile is not replayed: the application gets the state as it is now.
void Device::HotlinkTimer_OnTimer() {
    // One shot for each return; left on, the timer would raise the events again every second.
    // suspended_ is cleared before the first event, so that the check after it sees only a
    // suspension that began meanwhile.
    HotlinkTimer.SetEnabled(false);
    suspended_ = false;
    raise(LevelHasChanged, CurrentLevel());
    // The level's handler may have seen another application.
    if (!suspended_) raise(VrmReady, ready_);
}

}  // namespace quavface
