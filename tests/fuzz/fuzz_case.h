#pragma once

#include <memory>
#include <string>

#include "core/face.h"
#include "platform/headless/headless_platform.h"

namespace quavface {

/// A fresh machine and face for one input. The sanitizers are the judges, and a wait that would hang.
struct FuzzCase {
    FuzzCase();
    ~FuzzCase();

    /// A file in the library's folder, which is a development folder.
    void put(const std::wstring& file, const std::string& bytes) {
        machine.files.put(folder + L'\\' + file, bytes);
    }
    std::wstring decoded(const std::string& bytes) const {
        return machine.locale.decode(bytes, kAnsiCodePage);
    }
    /// Opens the face, runs `body` after its start-up, and closes it.
    void run(FaceStyle style, const std::function<void()>& body);

    const std::wstring folder = L"C:\\auftrag";
    headless::HeadlessPlatform machine;
    std::shared_ptr<Face> face;
};

/// What each fuzzer does with an input.
void fuzz(FuzzCase& test, const std::string& input);

}  // namespace quavface
