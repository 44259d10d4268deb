#pragma once

#include <quavface.h>

#include <string>
#include <vector>

#include "common/com.h"

namespace sample {

/// The values that come with an event or a new mask.
using Tags = std::vector<_variant_t>;

std::wstring toText(const _variant_t& tag);

/// A file in the program's folder.
std::wstring installedFile(const std::wstring& name);
inline constexpr const wchar_t* kTextsFile = L"texts.xml";

enum class DialogMode : short { Plain = 0, Good = 2, Fault = 3, Warning = 4 };

/// The keys and the icon of a message box; add one of each.
enum BoxStyle : long {
    kOkOnly = 0,
    kRetryIgnoreCancel = 2,
    kYesNo = 4,
    kQuestion = 32,
    kExclamation = 48,
    kInformation = 64,
};

/// The answer of a box is the id of its key's event, less 20.
enum class Answer : long { Ok = eOk - 20, Retry = eRetry - 20, Ignore = eIgnore - 20, Yes = eYes - 20 };

/// The face and the language texts, in C++ terms. Texts are given by their id.
class Ui {
public:
    explicit Ui(_Face* face);

    /// Whatever has no short form here is called on the face itself.
    const ComPtr<_Face>& face() const { return face_; }
    /// Only the PC styles have a menu and a toolbar view.
    bool isPc() const;
    bool isOnTop(_Modul* mask) const;

    std::wstring language() const;
    void loadTexts() const;
    std::wstring text(long id) const;

    /// `icon` is the name of a bitmap in the folder "images", for the toolbar view.
    void setKey(KeyCodes key, long event, const std::wstring& icon = L"", bool enabled = true) const;
    void send(long event, const Tags& tags = {}) const;
    ComPtr<_Modul> addMask(const std::wstring& progId, bool fullSize, const Tags& tags = {}) const;
    void removeTopMask() const;
    void writeDialog(long message, DialogMode mode = DialogMode::Plain) const;

    // These two wait. If the face closes meanwhile, they return none of the answers, and an empty text.
    Answer ask(long title, long prompt, long style) const;
    std::wstring askForText(long title, long prompt) const;

    // These two return at once. eMsgBoxResult brings the answer; then call `endBox`.
    void beginMessage(long title, long prompt, long style) const;
    void beginInput(long title, long prompt) const;
    void endBox() const;

private:
    ComPtr<_Face> face_;
    ComPtr<_ResourceAccess> texts_;
};

}  // namespace sample
