#include "core/soft_keys.h"

#include <algorithm>
#include <utility>

#include "core/face.h"
#include "core/function_keys.h"
#include "core/support/log_modules.h"
#include "core/support/process_state.h"
#include "core/support/system_functions.h"
#include "core/support/system_log.h"
#include "forms/form.h"
#include "platform/numbers.h"

namespace quavface {
namespace {

constexpr int kLastIndexArgument = 999;

KeyCodeSet keyCodeSetOf(Face& face) {
    const bool insideHost = face.GetFaceStyle() == FaceStyle::OEM_FRAME;
    const double version = insideHost ? leadingNumber(face.GetVrmVersion().substr(0, 2)) : 6;
    LogInfo(kFaceModule, L"Version = ", version);
    LogInfo(kFaceModule, version > 4 ? L"Version > 4 neuer Keycode" : L"Version <= 4 alter Keycode");
    return version > 4 ? KeyCodeSet::FunctionKeys : KeyCodeSet::OldHost;
}

}  // namespace

void SoftKeys::KeySet(int keyIdx, std::int32_t eventId, const std::wstring& text, const std::wstring& icon,
                      const std::wstring& toolTip) {
    if (tree_) tree_->record(keyIdx, eventId, text, ParentEventId);
    if (eventId == 0 || ExcludedEventIds.contains(eventId)) {
        LogInfo(kFaceModule, L"Face.KeySet( KeyIdx:", keyIdx, L", EventId:", eventId, L", KeyText:", text,
                L", wurde durch FaceConfiguration excluded.) ");
        return;
    }
    if (!isKey(keyIdx)) return;
    KeyData& key = keys_[keyIdx];
    // Here and below, a former tag is dropped last: a client's destructor may call back.
    const auto former = std::exchange(key, {text, eventId, {}, icon, toolTip, true, key.IsSelected});
    KeyLayout(keyIdx);
}

void SoftKeys::KeyText(int key, const std::wstring& text, const std::wstring& toolTip) {
    const auto index = KeyIdentifying(key);
    if (!index) return;
    keys_[*index].KeyText = text;
    if (!toolTip.empty()) keys_[*index].KeyTooltip = toolTip;
    KeyUpdate(*index);
}

void SoftKeys::KeyLayout(int keyIdx) {
    if (!isKey(keyIdx)) return;
    process().SoftKeysChanged = true;
    KeyUpdate(keyIdx);
}

void SoftKeys::SetKeyEventTag(int key, Variant tag) {
    if (const auto index = KeyIdentifying(key)) std::swap(keys_[*index].EventTag, tag);
}

void SoftKeys::SetKeySelected(int key, bool value) {
    const auto index = KeyIdentifying(key);
    for (int h = KEY_H0; value && h <= KEY_H7; ++h) {
        if (!keys_[h].IsSelected) continue;
        keys_[h].IsEnabled = true;
        keys_[h].IsSelected = false;
        KeyUpdate(h);
    }
    if (index) set(*index, &KeyData::IsSelected, value);
}

void SoftKeys::SetKeyShowEtc(bool value) {
    LogInfo(kFaceModule, L"Face.KeyShowEtc( ", value, L") ");
    showEtc_ = value;
    SetKeyEnabled(KEY_ETC, value);
}

void SoftKeys::KeyClear(int key) {
    const auto index = KeyIdentifying(key);
    if (!index) return;
    KeyData& data = keys_[*index];
    const auto former = std::exchange(data, {.KeyIcon = data.KeyIcon, .KeyTooltip = data.KeyTooltip});
    KeyUpdate(*index);
}

void SoftKeys::KeyClearRange(int from, int to) {
    for (int key = from; key <= to; ++key) KeyClear(key);
}

KeySet SoftKeys::KeySave() const {
    return {keys_, face_.ActiveLanguage()};
}

void SoftKeys::KeyRestore(const quavface::KeySet& saved) {
    restore(saved, nullptr, L"Face.KeyRestore");
}

void SoftKeys::HSKeyRestore(const quavface::KeySet& saved) {
    restore(saved, isVKey, L"Face.HSKeyRestore");
}

void SoftKeys::VSKeyRestore(const quavface::KeySet& saved) {
    restore(saved, isHKey, L"Face.VSKeyRestore");
}

void SoftKeys::restore(const quavface::KeySet& saved, bool (*leaveOut)(int), const wchar_t* context) {
    const auto former = keys_;
    const auto taken = [&](int index) { return !leaveOut || !leaveOut(index); };
    for (int index = 0; index < kKeyCount; ++index) {
        if (taken(index)) keys_[index] = saved.Key[index];
    }
    for (int index = 0; index < kKeyCount; ++index) {
        if (taken(index)) KeyLayout(index);
    }
    // The owners of the keys have to put their texts into the language of now.
    if (saved.ActiveLanguage != face_.ActiveLanguage()) {
        face_.EventSend(eActiveLanguage, context, {face_.ActiveLanguage()});
    }
}

std::int32_t SoftKeys::setDisabledSK(const std::wstring& list) {
    DisabledSK.clear();
    return addDisabledSK(list);
}

std::int32_t SoftKeys::addDisabledSK(const std::wstring& list) {
    for (const auto item : split(list, L',')) DisabledSK.add(item);
    return DisabledSK.size();
}

void SoftKeys::FaceConfiguration(const XmlNodePtr& configuration) {
    std::wstring lastId;
    try {
        for (const auto& hide : require(configuration).selectNodes(L"Hide")) {
            if (const auto id = hide->attribute(L"EventId")) ExcludedEventIds.add(lastId = *id);
        }
    } catch (const Error& error) {
        LogError(kFaceModule, 111, L"Face.FaceConfiguration: EventId->", leadingNumber(lastId), L":  ",
                 error.description(), L" (", error.number(), L")");
    }
}

void SoftKeys::KeyEventSend(int keyIdx) {
    LogInfo(kFaceModule, L"KeyEventSend KeyIdx", keyIdx);
    if (!isKey(keyIdx)) return;
    const KeyData& key = keys_[keyIdx];
    // A selected H key is the active one.
    if (!key.IsEnabled || key.EventId == 0 || (isHKey(keyIdx) && key.IsSelected)) return;
    ParentEventId = key.EventId;
    face_.EventSend(key.EventId, forms::activeFormName(),
                    key.EventTag.isEmpty() ? Tags{} : Tags{key.EventTag});
}

void SoftKeys::KeyTranslate(int& keyCode, int shift) {
    LogInfo(kFaceModule, L"Face.KeyTranslate( KeyCode:", keyCode, L",  Shift:", shift, L") ");
    process().DialogPermanent = false;
    const auto index = softKeyOf({keyCode, shift}, keyCodeSetOf(face_));
    if (!index) return;
    LogInfo(kFaceModule, L"VKeycode = ", *index, L"Shift = ", shift);
    KeyEventSend(*index);
    keyCode = 0;
}

void SoftKeys::setUpRecording() {
    tree_.reset();
    if (!LogInfoIsEnabled(SoftKeyTree::kLogSwitch)) return;
    tree_ = std::make_unique<SoftKeyTree>(SystemFunctions::GetAppPath() + L"\\SoftKeyTree.xml");
    tree_->saveIfNew();
}

std::optional<int> SoftKeys::KeyIdentifying(int key) const {
    if (key <= kLastIndexArgument) return isKey(key) ? std::optional(key) : std::nullopt;
    const auto* found = std::ranges::find(keys_, key, &KeyData::EventId);
    if (found != keys_.end()) return static_cast<int>(found - keys_.begin());
    LogInfo(kFaceModule, L"Face.KeyIdentifying(): EventId -> ", key,
            L" nicht gefunden! Aktives MaskenControl -> ",
            [&] { return face_.GetTopMask() ? face_.GetTopMask()->TypeName() : L"Nothing"; });
    return std::nullopt;
}

void SoftKeys::KeyUpdate(int keyIdx) {
    KeyData& key = keys_[keyIdx];
    const bool allowed = key.EventId != 0 && !DisabledSK.contains(key.EventId);
    if (!allowed) key.IsEnabled = false;
    face_.askWindow(&MainForm::KeyUpdate, keyIdx, key.KeyText, key.IsEnabled, key.IsSelected);
    if (!allowed) LogInfo(kFaceModule, L"KeyUpdate(", keyIdx, L"): SoftKey ist nicht erlaubt.");
}

}  // namespace quavface
