#pragma once

#include "app/host_link.h"
#include "app/job.h"

namespace sample {

/// What is the same on every screen: the H keys and the areas behind them, the menu, language and view.
/// The V keys belong to the mask on top.
class Application final : public Module {
public:
    Application(ComPtr<HostLink> host, ComPtr<Job> job)
        : Module(L"Application"), host_(std::move(host)), job_(std::move(job)) {}

private:
    void onEvent(long id, const Tags& tags) override;
    void onFree() override;

    void start();
    void showArea(long area);
    void showKeys();
    void addMenu();
    void translate();
    void switchLanguage();
    void switchView();
    void confirmExit();

    ComPtr<HostLink> host_;
    ComPtr<Job> job_;
    /// The event that opened the area, and its mask: the lowest of the stack.
    long area_ = 0;
    ComPtr<_Modul> areaMask_;
    bool toolbarView_ = false;
};

}  // namespace sample
