#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/dde_link.h"
#include "platform/message_loop.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "platform/win32/win32_platform.h"
#include "tests/host/host_process.h"

namespace quavface {

using Lines = std::vector<std::wstring>;

/// A limit against hanging, far beyond what any load needs.
constexpr auto kPatience = std::chrono::seconds(30);

inline const wchar_t* nameOf(const wchar_t* item) {
    const auto index = host::findItem(item);
    return index ? host::kItems[*index].name : item;
}

/// Links on DDEML, and the simulated host in a process of its own.
class RealHost : public testing::Test {
protected:
    ~RealHost() override {
        if (host::remote::isRunning()) host::remote::quit();
    }

    static bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            platform().loop->waitAndDispatch(20);
        }
        return true;
    }

    /// What the links have told since the last call, once that is `count` lines.
    Lines next(std::size_t count) {
        EXPECT_TRUE(runUntil([&] { return heard_.size() >= count; }));
        return std::exchange(heard_, {});
    }

    static std::unique_ptr<DdeLink> linkTo(const wchar_t* item) {
        auto link = std::make_unique<DdeLink>();
        link->SetLinkTopic(kHostLinkTopic);
        link->SetLinkItem(nameOf(item));
        return link;
    }

    std::unique_ptr<DdeLink> follow(const wchar_t* item) {
        auto link = linkTo(item);
        subscriptions_.push_back(link->DdeNotify.connect(
            [this, item, &link = *link](int&) { heard_.push_back(join(item, L'=', link.Data())); }));
        subscriptions_.push_back(link->LinkFailed.connect(
            [this, item](const Error&) { heard_.push_back(join(item, L" failed")); }));
        link->SetLinkCommand(LinkCommand::HotLink);
        return link;
    }

    static DdeValue readOnce(const wchar_t* item) {
        const auto link = linkTo(item);
        link->SetLinkCommand(LinkCommand::Read);
        return {link->Data(), static_cast<DdeFault>(link->LastError())};
    }

    /// On a busy machine a read may time out, or still be owed the answer to one that did.
    static DdeValue read(const wchar_t* item) {
        DdeValue value;
        runUntil([&] { return (value = readOnce(item)).fault != DdeFault::TimedOut; });
        return value;
    }

    std::optional<win32::Win32Platform> platform_{GetModuleHandleW(nullptr)};
    Lines heard_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace quavface
