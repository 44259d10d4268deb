#include "common/module.h"

#include "common/report.h"

namespace sample {
namespace {

Tags tagsOf(const VARIANT& maskTag) {
    // A module that is no mask gets an empty text.
    if (maskTag.vt != (VT_ARRAY | VT_VARIANT)) return {};
    Tags tags(maskTag.parray->rgsabound[0].cElements);
    LONG index = maskTag.parray->rgsabound[0].lLbound;
    for (auto& tag : tags) {
        check(SafeArrayGetElement(maskTag.parray, &index, &tag));
        ++index;
    }
    return tags;
}

Tags tagsOf(_Event& event) {
    short count = 0;
    check(event.TagCount(&count));
    Tags tags(count);
    for (short index = 0; index < count; ++index) check(event.get_Tag(index, &tags[index]));
    return tags;
}

}  // namespace

HRESULT Module::init(_Face** face, VARIANT maskTag) {
    return guarded([&] {
        report(name_, L": init");
        ui_ = std::make_shared<Ui>(*face);
        onInit(tagsOf(maskTag));
    });
}

HRESULT Module::Free() {
    return guarded([&] {
        report(name_, L": Free");
        onFree();
        ui_.reset();
    });
}

HRESULT Module::EventCatch(_Event** event) {
    return guarded([&] {
        // A handler that closes the face, removes its mask or waits for a box may be freed before it returns.
        const auto ui = ui_;
        LONG id = 0;
        check((*event)->get_Id(&id));
        if (id == eActiveLanguage) ui->loadTexts();
        onEvent(id, tagsOf(**event));
    });
}

}  // namespace sample
