#include "app/application.h"

#include "common/ids.h"
#include "common/report.h"

namespace sample {
namespace {

struct MenuItem {
    /// The item sends the event whose id this spells.
    std::wstring key;
    long text;
    std::wstring parent;
    std::wstring shortcut;
};

std::vector<MenuItem> menuItems() {
    return {
        {L"file", kFileMenuText},
        {std::to_wstring(eFaceShutdown), kExit, L"file", L"Ctrl+Q"},
        // The face fills these two with the H and the V keys.
        {L"mnuFace_H_SK", kAreasMenuText},
        {L"mnuFace_V_SK", kActionsMenuText},
        {L"options", kOptionsMenuText},
        {std::to_wstring(kSwitchLanguage), kSwitchLanguage, L"options", L"Ctrl+L"},
        {std::to_wstring(kSwitchView), kToolbarText, L"options", L"Ctrl+T"},
    };
}

void reportEvent(long id, const Tags& tags) {
    std::wstring values;
    for (const auto& tag : tags) {
        if (tag.vt != VT_DISPATCH) values += L" '" + toText(tag) + L"'";
    }
    report(L"event ", id, values);
}

}  // namespace

void Application::onEvent(long id, const Tags& tags) {
    reportEvent(id, tags);
    switch (id) {
    case eFaceStartup: return start();
    case eFaceMaskOnTop: return showKeys();
    case eActiveLanguage: return translate();
    case kShowOverview:
    case kShowJob:
    case kShowTools: return showArea(id);
    case kBack: return showArea(kShowOverview);
    case eKeyEtc: return showArea(area_ == kShowTools ? kShowOverview : area_ + 1);
    case kSwitchLanguage: return switchLanguage();
    case kSwitchView: return switchView();
    case kExit: return confirmExit();
    }
}

void Application::onFree() {
    areaMask_.Reset();
    // The one sign that a modeless face has closed.
    short style = 0;
    check(ui().face()->get_GetFaceStyle(&style));
    if (style == HMI_PURE) PostQuitMessage(0);
}

void Application::start() {
    check(ui().face()->WriteVersion(Bstr(L"Sample 1.0").ref()));
    ui().writeDialog(kWelcomeText);
    if (ui().isPc()) addMenu();
    showArea(kShowOverview);
}

void Application::showArea(long area) {
    check(ui().face()->MaskRemoveAll());
    area_ = area;
    switch (area) {
    case kShowOverview: areaMask_ = ui().addMask(kOverviewMask, true, host_->state()); break;
    case kShowJob: areaMask_ = ui().addMask(kJobMask, true, job_->state()); break;
    case kShowTools: areaMask_ = ui().addMask(kToolListMask, true); break;
    }
}

void Application::showKeys() {
    // A box or an editor above the area has all the keys to itself.
    if (!ui().isOnTop(areaMask_.Get())) return;
    ui().setKey(KEY_H0, kShowOverview);
    ui().setKey(KEY_H1, kShowJob);
    ui().setKey(KEY_H2, kShowTools);
    ui().setKey(KEY_H7, kExit);
    ui().setKey(KEY_RECALL, kBack, L"", area_ != kShowOverview);

    const auto& face = ui().face();
    // A key can be named by its event, too.
    check(face->put_KeySelected(area_, VARIANT_TRUE));
    check(face->KeySet(KEY_ETC, eKeyEtc, nullptr, nullptr, nullptr));
    check(face->put_KeyShowEtc(VARIANT_TRUE));
}

void Application::addMenu() {
    for (const auto& item : menuItems()) {
        check(ui().face()->MenueAdd(Bstr(item.key), Bstr(ui().text(item.text)), Bstr(item.parent),
                                    Bstr(item.shortcut), nullptr, nullptr));
    }
}

void Application::translate() {
    // The first language arrives before eFaceStartup.
    if (area_ == 0) return;
    showKeys();
    ui().writeDialog(kWelcomeText);
    if (!ui().isPc()) return;
    for (const auto& item : menuItems()) {
        check(ui().face()->put_MenueCaption(Bstr(item.key), Bstr(ui().text(item.text))));
    }
}

void Application::switchLanguage() {
    check(ui().face()->put_ActiveLanguage(Bstr(ui().language() == L"GR" ? L"UK" : L"GR").ref()));
}

void Application::switchView() {
    toolbarView_ = !toolbarView_;
    ui().send(toolbarView_ ? eLayoutToolbar : eLayoutSoftkey);
    check(ui().face()->put_MenueChecked(Bstr(std::to_wstring(kSwitchView)),
                                        toolbarView_ ? VARIANT_TRUE : VARIANT_FALSE));
}

void Application::confirmExit() {
    if (ui().ask(kExit, kExitQuestion, kYesNo + kQuestion) == Answer::Yes) check(ui().face()->FaceClose());
}

}  // namespace sample
