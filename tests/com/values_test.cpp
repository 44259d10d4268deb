/*
 * Sends values of many types through the face and checks that they come back unchanged and are
 * released in time. Samples from one shared list are stored as key tags or sent as event tags,
 * then compared as text with what went in. The probe object sits in some of them, so its reference
 * count tells whether a copy was taken and later given up. Further tests cover tag arrays of the
 * wrong shape, the record that saves the keys, and configuration from a client's XML element.
 */
#include <bit>

#include "platform/win32/msxml_api.h"
#include "tests/com/client.h"

namespace client {
namespace {

using namespace std::literals;

class Values : public FaceTest {
protected:
    std::vector<OwnedVariant> samples() {
        std::vector<OwnedVariant> all;
        // raw takes the value's bits as an integer, so floating-point values are passed as
        // integers with the same bits.
        for (const VARIANT& plain :
             {raw(VT_EMPTY), raw(VT_NULL), raw(VT_BOOL, VARIANT_TRUE), raw(VT_BOOL), raw(VT_UI1, 200),
              raw(VT_I2, -32768), raw(VT_I4, -2147483648), raw(VT_I8, 1LL << 40), raw(VT_CY, 12345),
              raw(VT_R4, std::bit_cast<int>(1.5f)), raw(VT_R8, std::bit_cast<LONGLONG>(0.1)),
              raw(VT_DATE, std::bit_cast<LONGLONG>(46000.5)), raw(VT_ERROR, E_FAIL), raw(VT_BSTR),
              raw(VT_DISPATCH), raw(VT_ARRAY | VT_VARIANT)}) {
            all.emplace_back(plain);
        }
        // The view's length includes the null in the middle, so a copy that stops at the first
        // null gives a different text.
        all.push_back(text(L"a\0\u4E2D"sv));
        // This is 2^96 - 1, the largest DECIMAL, which fills all 96 bits of its integer part. The
        // text is converted in place.
        all.push_back(text(L"79228162514264337593543950335"));
        EXPECT_HRESULT_SUCCEEDED(VariantChangeType(all.back().get(), all.back().get(), 0, VT_DECIMAL));
        all.push_back(object(probe.get()));
        all.push_back(object(probe.get()));
        // The pointer may be relabelled without a new query, since an IDispatch is an IUnknown and
        // the reference count does not change.
        all.back()->vt = VT_UNKNOWN;
        all.push_back(array({*text(L"x"), *array({*object(probe.get())})}, -3));
        all.emplace_back(raw(VT_ARRAY | VT_I4));
        all.back()->parray = SafeArrayCreateVector(VT_I4, 1, 4);
        return all;
    }

    std::wstring keyTag(LONG key) {
        OwnedVariant tag;
        EXPECT_HRESULT_SUCCEEDED(face->get_KeyEventTag(key, tag.get()));
        return describe(*tag);
    }

    bool isEnabled(LONG key) {
        VARIANT_BOOL enabled = 1;
        EXPECT_HRESULT_SUCCEEDED(face->get_KeyEnabled(key, &enabled));
        return enabled == VARIANT_TRUE;
    }
};

TEST_F(Values, ComeBackAsTheyWentIn) {
    for (OwnedVariant& sample : samples()) {
        const auto expected = describe(*sample);
        const ULONG before = references(probe.get());
        EXPECT_HRESULT_SUCCEEDED(face->put_KeyEventTag(0, *sample));
        EXPECT_HRESULT_SUCCEEDED(face->put_KeyEventTag(1, reference(VT_VARIANT, sample.get())));
        EXPECT_EQ(keyTag(0), expected);
        face->KeyClear(0);
        const bool holdsProbe = references(probe.get()) > before;
        VariantClear(sample.get());  // the key has a copy of its own
        EXPECT_EQ(keyTag(1), expected);
        face->KeyClear(1);
        // Clearing the sample gave up the one reference it held, so a sample with the probe ends
        // one below the start and any other ends level.
        EXPECT_EQ(references(probe.get()), before - holdsProbe) << expected;
    }
}

TEST_F(Values, PassedByReferenceAreCopied) {
    LONG variable = 7;
    face->put_KeyEventTag(0, reference(VT_I4, &variable));
    variable = 8;
    EXPECT_EQ(keyTag(0), L"3:7");
}

TEST_F(Values, ReachAReceiverAsTagsFromAnyArray) {
    const auto all = samples();
    // Plain copies that own nothing: the samples must outlive them.
    std::vector<VARIANT> elements;
    for (const auto& sample : all) elements.push_back(*sample);
    add(probe.get());
    open();
    // The array is destroyed with this statement, before the tags are read below, so they have to
    // be copied on sending.
    EXPECT_HRESULT_SUCCEEDED(send(1001, array(elements, 5)->parray));
    EXPECT_HRESULT_SUCCEEDED(send(1002, array({})->parray));
    EXPECT_HRESULT_SUCCEEDED(send(1003, nullptr));
    ASSERT_TRUE(pumpUntil([&] { return probe->events.size() == 3; }));

    const auto tagCount = [&](int event) {
        return invoke(probe->events[event].get(), L"TagCount").result->iVal;
    };
    ASSERT_EQ(tagCount(0), std::ssize(elements));
    EXPECT_EQ(tagCount(1), 0);
    EXPECT_EQ(tagCount(2), 0);
    for (short index = 0; index < std::ssize(elements); ++index) {
        OwnedVariant tag;
        EXPECT_HRESULT_SUCCEEDED(probe->events[0]->get_Tag(index, tag.get()));
        EXPECT_EQ(describe(*tag), describe(elements[index]));
    }

    const auto outside = invoke(probe->events[1].get(), L"Tag", {*number(0)});
    EXPECT_EQ(outside.status, MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 9));
    EXPECT_EQ(outside.description, L"Subscript out of range");
    EXPECT_TRUE(invoke(probe->events[0].get(), L"ToString").isException);
}

TEST_F(Values, TagArraysOfAnotherShapeAreLoggedAndSendNothing) {
    add(probe.get());
    open();
    const LogWatch log;
    SAFEARRAYBOUND bounds[] = {{2, 0}, {2, 0}};
    // Each array is wrong in one way: the first has one dimension but holds numbers, the second
    // holds variants but is two by two.
    for (SAFEARRAY* tags : {SafeArrayCreate(VT_I4, 1, bounds), SafeArrayCreate(VT_VARIANT, 2, bounds)}) {
        EXPECT_HRESULT_SUCCEEDED(send(1001, tags));
        SafeArrayDestroy(tags);
    }
    // A good event after the bad ones: as the first to arrive has this id, neither 1001 was sent.
    EXPECT_HRESULT_SUCCEEDED(send(1002));
    ASSERT_TRUE(pumpUntil([&] { return !probe->events.empty(); }));
    EXPECT_EQ(invoke(probe->events[0].get(), L"Id").result->lVal, 1002);
    for (const char* shape : {"of variants", "of one dimension"}) {
        EXPECT_THAT(log.text(),
                    testing::HasSubstr(std::string("M:0010 E:0004 Face.EventSend() 13: The tags must "
                                                   "be an array ") +
                                       shape + "\r\n"));
    }
}

TEST_F(Values, SavedKeysAreARecordThatSurvivesCopying) {
    face->KeySet(KEY_ETC, 1018, Bstr(L"text").get(), Bstr(L"icon").get(), Bstr(L"tip").address());
    face->put_KeyEventTag(KEY_ETC, *object(probe.get()));
    face->put_ActiveLanguage(Bstr(L"GR").address());
    OwnedVariant copy;
    {
        OwnedVariant saved;
        ASSERT_HRESULT_SUCCEEDED(face->KeySave(saved.get()));
        // The saved record is destroyed with this scope, so the copy must own its strings and tag.
        ASSERT_HRESULT_SUCCEEDED(VariantCopy(copy.get(), saved.get()));
    }
    face->KeyClearAll();

    ASSERT_EQ(copy->vt, VT_RECORD);
    ULONG size = 0;
    copy->pRecInfo->GetSize(&size);
    // The size described to clients must equal that of the C++ struct, as the cast below reads the
    // record through it.
    EXPECT_EQ(size, sizeof(KeySet));
    OwnedVariant language;
    EXPECT_HRESULT_SUCCEEDED(copy->pRecInfo->GetField(copy->pvRecord, L"ActiveLanguage", language.get()));
    EXPECT_EQ(describe(*language), L"8:GR");
    const KeyData& key = static_cast<KeySet*>(copy->pvRecord)->Key[KEY_ETC];
    EXPECT_STREQ(key.KeyText, L"text");
    EXPECT_STREQ(key.KeyIcon, L"icon");
    EXPECT_STREQ(key.KeyTooltip, L"tip");
    EXPECT_EQ(key.EventId, 1018);
    // One reference is the test's, the other is the tag in the copied record; KeyClearAll has
    // dropped the key's.
    EXPECT_EQ(references(probe.get()), 2u);

    // A value that is no record is accepted without an error and does not bring the key back.
    EXPECT_HRESULT_SUCCEEDED(face->KeyRestore(text(L"no record").get()));
    EXPECT_FALSE(isEnabled(KEY_ETC));
    EXPECT_HRESULT_SUCCEEDED(face->KeyRestore(copy.get()));
    EXPECT_TRUE(isEnabled(1018));
    EXPECT_EQ(keyTag(KEY_ETC), describe(*object(probe.get())));
}

TEST_F(Values, FaceConfigurationReadsAClientsXmlElement) {
    const auto document = create<IXMLDOMDocument2>(L"MSXML2.DOMDocument.6.0");
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->loadXML(Bstr(L"<Face><Hide EventId='1001'/><Show EventId='1002'/></Face>").get(), &loaded);
    ComPtr<IXMLDOMElement> root;
    ASSERT_EQ(document->get_documentElement(root.put()), S_OK);
    const ULONG before = references(root.get());

    IDispatch* element = root.get();
    EXPECT_HRESULT_SUCCEEDED(face->FaceConfiguration(&element));
    face->KeySet(1, 1001, nullptr, nullptr, nullptr);
    face->KeySet(2, 1002, nullptr, nullptr, nullptr);
    // Key 1 carries event 1001, which the configuration hides, and so counts as disabled.
    EXPECT_FALSE(isEnabled(1));
    EXPECT_TRUE(isEnabled(2));
    EXPECT_EQ(references(root.get()), before);
}

}  // namespace
}  // namespace client
