#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/event_id_list.h"
#include "core/key_set.h"
#include "core/soft_key_tree.h"

namespace quavface {

class Face;

/// The model of the 19 soft keys. Every change is shown in the window; a press becomes a queued event.
///
/// `key` is an index or, above 999, the event id of a key; `keyIdx` is always an index. A member that finds
/// no such key does nothing and returns an empty value. `Face` offers these members as its own.
class SoftKeys {
public:
    void KeySet(int keyIdx, std::int32_t eventId, const std::wstring& text, const std::wstring& icon = {},
                const std::wstring& toolTip = {});
    /// An empty tool tip leaves the key's own.
    void KeyText(int key, const std::wstring& text, const std::wstring& toolTip = {});
    void KeyLayout(int keyIdx);

    std::int32_t KeyEventId(int key) const { return get(key, &KeyData::EventId); }
    Variant KeyEventTag(int key) const { return get(key, &KeyData::EventTag); }
    void SetKeyEventTag(int key, Variant tag);
    bool KeyEnabled(int key) const { return get(key, &KeyData::IsEnabled); }
    void SetKeyEnabled(int key, bool value) { set(key, &KeyData::IsEnabled, value); }
    bool KeySelected(int key) const { return get(key, &KeyData::IsSelected); }
    /// Selecting any key first deselects the H keys.
    void SetKeySelected(int key, bool value);
    std::wstring KeyIcon(int key) const { return get(key, &KeyData::KeyIcon); }
    void SetKeyIcon(int key, const std::wstring& file) { set(key, &KeyData::KeyIcon, file); }
    std::wstring KeyTooltip(int key) const { return get(key, &KeyData::KeyTooltip); }
    void SetKeyTooltip(int key, const std::wstring& text) { set(key, &KeyData::KeyTooltip, text); }
    bool KeyShowEtc() const { return showEtc_; }
    void SetKeyShowEtc(bool value);

    void KeyClear(int key);
    void KeyClearAll() { KeyClearRange(KEY_H0, KEY_ETC); }
    void KeyClearRange(int from, int to);

    quavface::KeySet KeySave() const;
    void KeyRestore(const quavface::KeySet& saved);
    /// All but the V keys.
    void HSKeyRestore(const quavface::KeySet& saved);
    /// All but the H keys.
    void VSKeyRestore(const quavface::KeySet& saved);

    /// Event ids, separated by commas, whose keys show disabled from their next repaint on. Returns how many
    /// are listed.
    std::int32_t setDisabledSK(const std::wstring& list);
    std::int32_t addDisabledSK(const std::wstring& list);
    /// The event ids of the element's "Hide" children get no key any more.
    void FaceConfiguration(const XmlNodePtr& configuration);

    void KeyEventSend(int keyIdx);
    /// Presses the soft key of a key stroke, if it has one, and then sets the code to 0.
    void KeyTranslate(int& keyCode, int shift);

protected:
    explicit SoftKeys(Face& face) : face_(face) {}
    ~SoftKeys() = default;

    /// Begins or ends the recording of the soft-key tree, as the log configuration says. Raises an `Error`
    /// when a new tree cannot be written yet; the recording goes on all the same.
    void setUpRecording();

private:
    std::optional<int> KeyIdentifying(int key) const;
    void KeyUpdate(int keyIdx);
    void restore(const quavface::KeySet& saved, bool (*leaveOut)(int), const wchar_t* context);

    template <class T>
    T get(int key, T KeyData::*field) const {
        const auto index = KeyIdentifying(key);
        return index ? keys_[*index].*field : T{};
    }

    template <class T>
    void set(int key, T KeyData::*field, const T& value) {
        if (const auto index = KeyIdentifying(key)) {
            keys_[*index].*field = value;
            KeyUpdate(*index);
        }
    }

    Face& face_;
    std::array<KeyData, kKeyCount> keys_;
    EventIdList DisabledSK;
    EventIdList ExcludedEventIds;
    std::unique_ptr<SoftKeyTree> tree_;
    std::int32_t ParentEventId = 0;  ///< of the key sent last
    bool showEtc_ = false;
};

}  // namespace quavface
