/*
 * Converts a set of soft keys to and from the type library's record, which clients can keep in a
 * variable. toRecord pairs new record memory with a KeySetInfo, through which OLE Automation later
 * copies, clears and frees it; fromRecord checks the type and reads the content back. Inside,
 * clear, write and read do the work on the raw memory, and both the conversions and KeySetInfo
 * build on them. A record owns its texts and tags, so each copy needs its own.
 */
#include "com/key_set_record.h"

#include <quavface.h>

#include "com/arguments.h"
#include "com/server.h"
#include "com/type_library.h"
#include "platform/win32/com_object.h"

namespace quavface::com {
namespace {

using Record = ::KeySet;
using win32::boundary;
using win32::check;
using win32::ComPtr;

// One index runs through both arrays in write and read, so they must have the same length.
static_assert(std::extent_v<decltype(Record::Key)> == kKeyCount);
// The type library's size, which OLE Automation allocates for a copy.
static_assert(sizeof(Record) == (sizeof(void*) == 8 ? 1224 : 768));

void clear(Record& record) {
    for (::KeyData& key : record.Key) {
        for (BSTR text : {key.KeyText, key.KeyIcon, key.KeyTooltip}) SysFreeString(text);
        VariantClear(&key.EventTag);
    }
    SysFreeString(record.ActiveLanguage);
    // Zeroing removes the freed pointers, so clearing twice is harmless and write finds the empty
    // record that it needs.
    record = {};
}

/// Into a cleared record.
void write(Record& record, const KeySet& keys) {
    for (int index = 0; index < kKeyCount; ++index) {
        ::KeyData& to = record.Key[index];
        const KeyData& from = keys.Key[index];
        out(to.KeyText, from.KeyText);
        out(to.EventId, from.EventId);
        out(to.EventTag, from.EventTag);
        out(to.KeyIcon, from.KeyIcon);
        out(to.KeyTooltip, from.KeyTooltip);
        out(to.IsEnabled, from.IsEnabled);
        out(to.IsSelected, from.IsSelected);
    }
    out(record.ActiveLanguage, keys.ActiveLanguage);
}

KeySet read(const Record& record) {
    KeySet keys{.ActiveLanguage = in(record.ActiveLanguage)};
    for (int index = 0; index < kKeyCount; ++index) {
        const ::KeyData& from = record.Key[index];
        // The values are matched by position, so their order must follow the fields of the native
        // key. VARIANT_TRUE is -1, hence the comparison with 0.
        keys.Key[index] = {in(from.KeyText),    from.EventId,        in(from.EventTag),   in(from.KeyIcon),
                           in(from.KeyTooltip), from.IsEnabled != 0, from.IsSelected != 0};
    }
    return keys;
}

ComPtr<ITypeInfo> recordType() {
    ComPtr<ITypeInfo> type;
    // The loop has no bound of its own: past the last type GetTypeInfo fails, and check ends the
    // search. The test for null comes first because there is no type to name before the first
    // round.
    for (UINT index = 0; !type || nameOf(*type) != L"KeySet"; ++index) {
        check(typeLibrary().GetTypeInfo(index, type.put()));
    }
    return type;
}

/// The system's description of the record, with our own copying and clearing: not every system reaches the
/// texts in a fixed array of records.
class KeySetInfo final : public win32::ComObject<IRecordInfo> {
public:
    // A failure ends the construction, so the forwarding methods can use stock_ without a test.
    KeySetInfo() { check(GetRecordInfoFromTypeInfo(recordType().get(), stock_.put())); }

    // The memory counts as raw: what it held is overwritten and not freed. A record in use needs
    // RecordClear.
    STDMETHODIMP RecordInit(void* record) override {
        if (!record) return E_INVALIDARG;
        *static_cast<Record*>(record) = {};
        return S_OK;
    }
    STDMETHODIMP RecordClear(void* record) override {
        if (!record) return E_INVALIDARG;
        clear(*static_cast<Record*>(record));
        return S_OK;
    }
    STDMETHODIMP RecordCopy(void* source, void* target) override {
        if (!source || !target) return E_INVALIDARG;
        return boundary([&] {
            // The source is read in full before the target is cleared. So a record can be copied
            // onto itself, and a failed read leaves the target as it was.
            const KeySet keys = read(*static_cast<Record*>(source));
            clear(*static_cast<Record*>(target));
            write(*static_cast<Record*>(target), keys);
        });
    }
    void* STDMETHODCALLTYPE RecordCreate() override {
        void* record = CoTaskMemAlloc(sizeof(Record));
        // If the allocation failed, RecordInit refuses the null pointer, and null is returned.
        RecordInit(record);
        return record;
    }
    STDMETHODIMP RecordCreateCopy(void* source, void** copy) override {
        if (!source || !copy) return E_INVALIDARG;
        *copy = RecordCreate();
        const HRESULT result = *copy ? RecordCopy(source, *copy) : E_OUTOFMEMORY;
        // A partly written copy is freed, and the client gets null. This also runs when nothing
        // was allocated; RecordDestroy copes with null.
        if (FAILED(result)) RecordDestroy(std::exchange(*copy, nullptr));
        return result;
    }
    STDMETHODIMP RecordDestroy(void* record) override {
        RecordClear(record);
        CoTaskMemFree(record);
        return S_OK;
    }

    // From here on the system's description answers: identity, size and access to single fields
    // need no special treatment of the array.
    STDMETHODIMP GetGuid(GUID* guid) override { return stock_->GetGuid(guid); }
    STDMETHODIMP GetName(BSTR* name) override { return stock_->GetName(name); }
    STDMETHODIMP GetSize(ULONG* size) override { return stock_->GetSize(size); }
    STDMETHODIMP GetTypeInfo(ITypeInfo** type) override { return stock_->GetTypeInfo(type); }
    STDMETHODIMP GetFieldNames(ULONG* count, BSTR* names) override {
        return stock_->GetFieldNames(count, names);
    }
    STDMETHODIMP GetField(void* record, LPCOLESTR name, VARIANT* field) override {
        return stock_->GetField(record, name, field);
    }
    STDMETHODIMP GetFieldNoCopy(void* record, LPCOLESTR name, VARIANT* field, void** array) override {
        return stock_->GetFieldNoCopy(record, name, field, array);
    }
    STDMETHODIMP PutField(ULONG flags, void* record, LPCOLESTR name, VARIANT* field) override {
        return stock_->PutField(flags, record, name, field);
    }
    STDMETHODIMP PutFieldNoCopy(ULONG flags, void* record, LPCOLESTR name, VARIANT* field) override {
        return stock_->PutFieldNoCopy(flags, record, name, field);
    }
    BOOL STDMETHODCALLTYPE IsMatchingType(IRecordInfo* other) override {
        return other && stock_->IsMatchingType(other);
    }

private:
    server::Lock lock_;
    ComPtr<IRecordInfo> stock_;
};

}  // namespace

OwnedVariant toRecord(const KeySet& keys) {
    auto info = win32::makeCom<KeySetInfo>();
    OwnedVariant value;
    value->pvRecord = info->RecordCreate();
    if (!value->pvRecord) throw Error(Fault::OutOfMemory);
    value->pRecInfo = info.detach();
    // The type is set once both pointers are in place, so a VARIANT marked as a record is never
    // without its memory or its description. Writing comes after that, so the record already
    // belongs to value if a conversion fails.
    value->vt = VT_RECORD;
    write(*static_cast<Record*>(value->pvRecord), keys);
    return value;
}

std::optional<KeySet> fromRecord(const VARIANT* value) {
    if (!value) return std::nullopt;
    const VARIANT& record = dereference(*value);
    // A record by value and one by reference use the same two pointers, so the flag is masked out:
    // 0x4024 becomes 0x24, which is VT_RECORD.
    if ((record.vt & ~VT_BYREF) != VT_RECORD || !record.pvRecord || !record.pRecInfo) return std::nullopt;
    GUID type{};
    // Without this comparison a record of another type would be read with the layout of KeySet.
    if (FAILED(record.pRecInfo->GetGuid(&type)) || type != attributesOf(*recordType()).guid)
        return std::nullopt;
    return read(*static_cast<const Record*>(record.pvRecord));
}

}  // namespace quavface::com
