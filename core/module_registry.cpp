#include "core/module_registry.h"

#include <algorithm>
#include <optional>

#include "core/face.h"
#include "platform/error.h"

namespace quavface {
namespace {

/// `before` and `after` count from 1.
std::optional<std::size_t> insertPosition(std::size_t count, int before, int after) {
    if (count == 0) return 0;
    if (after > 0) return std::min<std::size_t>(after, count);
    if (before > 0) return std::min<std::size_t>(before - 1, count);
    return std::nullopt;
}

/// Whether it was there to be freed: not already being freed further up the stack.
bool free(const Receivers::EntryPtr& entry) {
    const auto module = entry->callee();
    if (!module) return false;
    entry->left = true;
    ignoreError([&] { module->Free(); });
    return true;
}

void unregister(Receivers& list, const Receivers::EntryPtr& entry) {
    if (free(entry)) list.remove(entry);
}

/// Whether an entry is listed that is not already being freed further up the stack.
bool hasCallee(const Receivers& list) {
    return std::ranges::any_of(*list.snapshot(), [](const auto& entry) { return !entry->left; });
}

}  // namespace

void ModuleRegistry::ModuleRegister(const ModulPtr& module) {
    if (!module) return;
    modules_.append(module);
    initialise(module);
}

void ModuleRegistry::PreEventModuleRegister(const ModulPtr& module, int before, int after) {
    if (!module) return;
    if (const auto position = insertPosition(preEventModules_.size(), before, after)) {
        preEventModules_.insert(*position, module);
    }
    initialise(module);
}

bool ModuleRegistry::ModuleIsRegistred(const ModulPtr& module) const {
    return modules_.find(module) || preEventModules_.find(module);
}

void ModuleRegistry::ModuleUnregister(const ModulPtr& module) {
    const auto keepFace = share(&face_);
    for (Receivers* list : {&modules_, &preEventModules_}) {
        if (const auto entry = list->find(module)) return unregister(*list, entry);
    }
}

void ModuleRegistry::ModuleUnregisterAll() {
    const auto keepFace = share(&face_);
    // Every module stays registered, though it gets no more events, until all have had their Free. Rounds
    // until nobody is left to free: a Free may register another module, which is freed in turn.
    while (hasCallee(modules_) || hasCallee(preEventModules_)) {
        for (const Receivers* list : {&modules_, &preEventModules_}) {
            const auto entries = list->snapshot();
            for (const auto& entry : *entries) free(entry);
        }
    }
    modules_.clear();
    preEventModules_.clear();
}

void ModuleRegistry::initialise(ModulPtr module) {
    ignoreError([&] { module->init(share(&face_), L""); });
}

}  // namespace quavface
