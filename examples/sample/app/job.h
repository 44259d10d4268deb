#pragma once

#include <optional>

#include "app/connection.h"
#include "common/module.h"

namespace sample {

/// The job on the machine. A timer stands in for the machining, which goes on whatever mask is shown.
/// Every change is announced as kJobChanged.
class Job final : public Module {
public:
    Job() : Module(L"Job") {}

    Tags state() const { return {name_.c_str(), long{percent_}, running_}; }

private:
    void onInit(const Tags&) override;
    void onEvent(long id, const Tags& tags) override;
    void onFree() override;

    void run(bool running);
    void advance();
    void rename();
    void reset();
    void announce();

    ComPtr<_SystemTimer> timer_;
    std::optional<Connection> connection_;
    std::wstring name_ = L"PUMP-HOUSING-0815";
    short percent_ = 0;
    bool running_ = false;
};

}  // namespace sample
