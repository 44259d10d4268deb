// A simulated host: a DDE server with the four items that the library follows. See README.md.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "examples/host/dde_server.h"
#include "examples/host/panel.h"
#include "examples/host/remote.h"

namespace host {
namespace {

void serve() {
    if (remote::isRunning()) throw std::runtime_error("the host is running already");
    DdeServer server;
    Panel panel(server);
    for (MSG message; !panel.closed() && GetMessageW(&message, nullptr, 0, 0) > 0;) {
        DispatchMessageW(&message);
    }
}

void run(const std::vector<std::wstring_view>& arguments) {
    const std::map<std::wstring_view, void (*)()> commands{
        {L"wait", remote::waitUntilRunning}, {L"quit", remote::quit},   {L"hang", remote::hang},
        {L"resume", remote::resume},         {L"crash", remote::crash},
    };
    if (arguments.empty()) return serve();
    if (arguments.size() == 1 && commands.contains(arguments[0])) return commands.at(arguments[0])();
    if (arguments.size() == 3 && arguments[0] == L"set") {
        if (const auto item = findItem(arguments[1])) return remote::set(*item, arguments[2]);
    }
    throw std::runtime_error(
        "usage: host [wait | quit | hang | resume | crash | set language|level|application|ready VALUE]");
}

}  // namespace
}  // namespace host

int wmain(int count, wchar_t** arguments) {
    try {
        host::run({arguments + 1, arguments + count});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "host: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
