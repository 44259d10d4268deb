#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/error.h"
#include "platform/platform.h"

namespace quavface {

/// The platform of this build, with an empty folder to work in. Whatever is tested on this fixture must hold
/// on Windows and on the headless platform alike.
class Contract : public testing::Test {
protected:
    Contract();
    ~Contract() override;

    /// The folder's name has a blank, an umlaut and the signs that mean something in a URL.
    std::wstring pathOf(const std::wstring& name) const { return folder_ + L'\\' + name; }
    /// Makes a file of a new name, and returns its path.
    std::wstring fileWith(std::string_view bytes);
    static std::string contentOf(const std::wstring& path);
    /// As by another program that lets others only read the file.
    void lock(const std::wstring& path);

private:
    struct Machine;

    std::unique_ptr<Machine> machine_;
    std::wstring folder_;
};

/// The bytes of a text in a UTF-16 file, byte-order mark included.
std::string utf16File(std::u16string_view text);

/// The number of the `Error` that a step raises; 0 when it raises none.
template <class Step>
Fault faultOf(Step&& step) {
    try {
        step();
        return Fault{};
    } catch (const Error& error) {
        return static_cast<Fault>(error.number());
    }
}

}  // namespace quavface
