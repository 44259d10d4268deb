#include "com/adapters.h"
#include "com/box_embedding.h"
#include "com/modul_members.h"

namespace quavface::com {
namespace {

/// A box that one of the library's own windows shows.
using BoxAdapter = ModulMembers<Adapter<Modul, ::usrMsgBox, _Modul>>;

/// A box that a client has created, to show it in a container of its own.
class BoxControl final : public BoxAdapter {
public:
    explicit BoxControl(const std::shared_ptr<EmbeddedBox>& box)
        : BoxAdapter(box), embedding_(*unknown(), *box) {}

private:
    void* findInterface(REFIID iid) override {
        void* found = embedding_.find(iid);
        return found ? found : BoxAdapter::findInterface(iid);
    }

    BoxEmbedding embedding_;
};

}  // namespace

win32::ComPtr<IUnknown> adapt(std::shared_ptr<Modul> box) {
    return create<BoxAdapter>(std::move(box));
}

win32::ComPtr<IUnknown> createBoxControl() {
    return create<BoxControl>(std::make_shared<EmbeddedBox>());
}

}  // namespace quavface::com
