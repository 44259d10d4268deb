/*
 * Opens the face, drives it and takes it down again. FaceOpen fills the process-wide state, makes
 * the window and hands control to it; MasterTick then moves timers and events along. FaceClose
 * asks the window to close before it releases masks, modules, boxes and events. Members that run
 * foreign code first take a reference to the face, since a receiver may drop the last other one.
 */
#include "core/face.h"

#include "core/face_trap.h"
#include "core/support/host_paths.h"
#include "core/support/log_configuration.h"
#include "core/support/mod_version.h"
#include "core/support/os_info.h"
#include "core/support/process_state.h"
#include "core/support/system_functions.h"
#include "core/support/system_log.h"
#include "core/support/xml_dom_helper.h"

namespace quavface {
namespace {

constexpr std::int32_t kNotOpened = -1;

void loadLogConfiguration() {
    // The data directory comes first, so its file wins over the one in the application directory.
    // When neither has one, nothing is loaded.
    for (const auto& folder : {process().DataDirectory, process().AppDirectory}) {
        const auto file = folder + L"\\SystemLog.xml";
        if (SystemFunctions::FileExists(file)) return SystemLog::LoadFromFile(file);
    }
}

}  // namespace

std::shared_ptr<Face> Face::create(WindowFactory makeWindow) {
    auto face = std::make_shared<Face>(Private{}, std::move(makeWindow));
    if (!process().g_FaceRef) process().g_FaceRef = face;
    return face;
}

Face::Face(Private, WindowFactory makeWindow)
    : SoftKeys(*this), FaceSettings(*this), Boxes(*this), makeWindow_(std::move(makeWindow)) {
    ++process().liveFaces;
}

Face::~Face() {
    LogInfo(kObjectCountTrace, L"Face remaining objects = ", --process().liveFaces);
}

std::int32_t Face::FaceOpen(FaceStyle style, const std::wstring& appWindowTitle) {
    const auto self = share(this);
    style_ = style;
    process().AppWindowTitle = appWindowTitle;
    LogInfo(kFaceModule, L"Face.FaceOpen( Style:", style, L",  AppWindowTitle:", appWindowTitle, L") ");
    // A failure in init is trapped here and does not stop the opening.
    faceTrap(10, L".Init() ").step([&] { init(); });
    osInfo::detectOS();
    modVersion::logStartBanner(join(L"FaceStyle=", FaceStyleName(style), L"  OSName=", process().OS_Name));
    if (!isKnown(style)) return kNotOpened;
    // Undoes the shut of windowUnloaded. Without it, a face opened again would have its modal
    // waits return null at once.
    events_.reopen();

    return faceTrap(1, L".FaceOpen() ").valueOr(kNotOpened, [&] {
        const auto window = makeWindow_(style);
        // Stored before the window opens, so that askWindow already reaches it while FaceOpen
        // runs.
        window_ = window;
        return require(window).FaceOpen(self, appWindowTitle);
    });
}

void Face::init() {
    LogInfo(kFaceModule, L"Face.init() ");
    XMLDomHelper::xmlInit();
    // Both directories must be set before loadLogConfiguration, which searches them.
    process().AppDirectory = SystemFunctions::GetAppPath();
    process().DataDirectory = SystemFunctions::GetDataPath(L"");
    loadLogConfiguration();
    setUpRecording();
    process().SoftKeysChanged = false;
}

void Face::FaceClose() {
    const auto self = share(this);
    askWindow(&MainForm::FaceClose);
    releaseReceivers();
}

void Face::releaseReceivers() {
    const auto self = share(this);
    // A box that waits now gets no answer. One that a leaving mask or module asks is answered: the window is
    // still there.
    events_.endWaits();
    masks_.clear();
    ModuleUnregisterAll();
    masks_.clear();  // whatever a module's Free has put there
    forgetBoxes();
    // Comes last, so that events sent by masks and modules as they leave are dropped as well.
    events_.clear();
}

void Face::windowUnloaded() {
    events_.shut();
}

std::wstring Face::GetOS_ID() {
    return process().OS_ID;
}

std::wstring Face::GetOS_Name() {
    return process().OS_Name;
}

const std::wstring& Face::GetVrmVersion() {
    // The optional tells "not read yet" from an empty version, so a successful read is neither
    // repeated nor logged again.
    if (!vrmVersion_) {
        vrmVersion_ = FaceTools::ReadVrmVersion();
        LogInfo(kFaceModule, L"Face.GetVrmVersion()=", *vrmVersion_);
    }
    return *vrmVersion_;
}

std::shared_ptr<Object> Face::GetFaceForm() const {
    return window_ ? window()->GetFaceForm() : nullptr;
}

void Face::MaskFocus(bool setFocus) const {
    if (window_) window()->MaskFocus(setFocus);
}

void Face::WritePermanent(bool permanent) {
    process().DialogPermanent = permanent;
}

void Face::MasterTick() {
    const auto self = share(this);
    // Timers go first: an event that a timer sends is distributed in this same tick, unless a pump
    // is already running further out.
    timers_.poll();
    events_.EventQueueRun();
}

EventPtr Face::EventQueueLoop(std::span<const std::int32_t> waitIds) {
    const auto self = share(this);
    return events_.EventQueueLoop(waitIds);
}

}  // namespace quavface
