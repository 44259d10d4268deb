#include "faces/pc/pc_menu.h"

#include "core/support/conversions.h"
#include "core/support/font_functions.h"
#include "platform/numbers.h"

namespace quavface {
namespace {

constexpr const wchar_t* kSeparator = L"-";

std::wstring mirrorKey(int index) {
    return join(L"mnuSK", index);
}

/// A key's caption in one line; a word that was divided at the line's end is whole again. Every other hyphen
/// belongs to the text.
std::wstring menuText(std::wstring caption) {
    if (const auto lineEnd = caption.find(L"\r\n"); lineEnd != std::wstring::npos) {
        caption.erase(lineEnd, 2);
        if (lineEnd > 0 && caption[lineEnd - 1] == L'-') caption.erase(lineEnd - 1, 1);
    }
    return FaceTools::Glob_ParseMenueText(caption);
}

std::wstring unlessBlank(const std::wstring& key) {
    return trim(key).empty() ? L"" : key;
}

}  // namespace

void PcMenu::create(const std::shared_ptr<Face>& face) {
    UniMenu = window_.Controls().add<forms::Menu>(L"UniMenu", nullptr);
    FontFunctions::setFont(*UniMenu, kPcFont);
    UniMenu->MenuClick = [this, receiver = std::weak_ptr(face)](const forms::MenuItem& chosen) {
        ignoreError([&] {
            require(receiver.lock())
                .EventSend(toInt32(leadingNumber(chosen.Tag.text())),
                           join(traits_.window.name, L".UniMenu_MenuClick"));
        });
    };
}

void PcMenu::MenueAdd(const std::wstring& aEvent, const std::wstring& Caption, const std::wstring& Parent,
                      const std::wstring& Shortcut, const std::wstring& Before, const std::wstring& After) {
    require(UniMenu).Add(aEvent, Caption, Parent, Shortcut, unlessBlank(Before), unlessBlank(After))->Tag =
        aEvent;
}

void PcMenu::MenueRemove(const std::wstring& aEvent) {
    ignoreError([&] { require(UniMenu).Remove(aEvent); });
}

void PcMenu::KeyUpdateMenue(const Face& face) {
    const auto update = [&] {
        UniMenu->batch([&] {
            if (!MirrorItemsCreated) createMirror();
            refreshMirror(face, KEY_H0);
            refreshMirror(face, KEY_V0);
        });
    };
    if (MirrorItemsCreated) {
        ignoreError(update);  // the application may have removed items since
    } else if (UniMenu->find(Face::mnuFace_H_SK) && UniMenu->find(Face::mnuFace_V_SK)) {
        traits_.trap(traits_.mirrorMenuError, L".KeyUpdateMenue() ").step(update);
    }
}

// A key cannot be added twice, so a failure takes back the items made so far: the next refresh begins again
// with the first, and succeeds once what was in the way is gone.
void PcMenu::createMirror() {
    int made = 0;
    try {
        for (; made <= KEY_V7; ++made) {
            MenueAdd(mirrorKey(made), kSeparator, isHKey(made) ? Face::mnuFace_H_SK : Face::mnuFace_V_SK);
            item(mirrorKey(made))->SetVisible(false);
        }
    } catch (const Error&) {
        for (int i = KEY_H0; i < made; ++i) MenueRemove(mirrorKey(i));
        throw;
    }
    MirrorItemsCreated = true;
}

void PcMenu::refreshMirror(const Face& face, int firstKey) {
    bool shown = false;
    std::shared_ptr<forms::MenuItem> gap;  // the last of the empty keys that follow a shown one
    for (int i = firstKey; i < firstKey + kKeysPerBar; ++i) {
        const auto mirror = item(mirrorKey(i));
        const auto& caption = require(window_.SkByIndex(i)).Caption();
        mirror->SetVisible(!caption.empty());
        if (caption.empty()) {
            if (shown) gap = mirror;
            continue;
        }
        if (gap) {
            gap->SetCaption(kSeparator);
            gap->SetVisible(true);
            gap.reset();
        }
        mirror->SetCaption(menuText(caption));
        mirror->Tag = face.KeyEventId(i);
        mirror->SetEnabled(face.KeyEnabled(i));
        mirror->SetChecked(face.KeySelected(i));
        shown = true;
    }
}

}  // namespace quavface
