#include "forms/menu_item.h"

#include "forms/menu.h"

namespace quavface::forms {

void MenuItem::changed() {
    if (const auto menu = menu_.lock()) menu->publish();
}

}  // namespace quavface::forms
