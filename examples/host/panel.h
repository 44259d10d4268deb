#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "examples/host/dde_server.h"

namespace host {

/// The host's window: a row of buttons for each item. Closing it quits the thread's message loop, also from
/// inside a modal loop of the thread's own.
class Panel {
public:
    explicit Panel(DdeServer& server);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    ~Panel();

    /// For the thread's loop to ask after each message: a loop nested in it may have swallowed the quit.
    bool closed() const { return closed_; }

private:
    struct Button {
        HWND window;
        std::size_t item;
        std::wstring value;
    };

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void addRow(std::size_t item);
    HWND addControl(const wchar_t* kind, const std::wstring& text, DWORD style, int left, int top, int width);
    void set(std::size_t item, std::wstring value);
    void showValues() const;

    DdeServer& server_;
    HWND window_ = nullptr;
    std::vector<Button> buttons_;
    bool closed_ = false;
};

}  // namespace host
