#include "core/module_registry.h"

#include <algorithm>
#include <optional>

#include "core/face.h"
#include "core/support/log_modules.h"
#include "core/support/system_log.h"
#include "platform/error.h"

namespace quavface {
namespace {

/// Rounds of Free calls in `ModuleUnregisterAll`; what the last one registers is dropped without its Free.
constexpr int kUnregisterRounds = 10;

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

/// One that has had its Free already, during `ModuleUnregisterAll`, leaves the list without another.
void unregister(Receivers& list, const Receivers::EntryPtr& entry) {
    free(entry);
    list.remove(entry);
}

/// Whether an entry is listed that is not already being freed further up the stack.
bool hasCallee(const Receivers& list) {
    return std::ranges::any_of(*list.snapshot(), [](const auto& entry) { return !entry->left; });
}

[[gnu::cold]] void logUnfreed(const Modul& module) {
    LogError(kFaceModule, 14, L"Face.ModuleUnregisterAll() : Nach ", kUnregisterRounds,
             L" Durchläufen ohne Free() entfernt, Module:=", module.TypeName());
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
    // Every module stays registered, though it gets no more events, until all have had their Free. A Free may
    // register another module, which is freed in the next round. The rounds are bounded: a Free that
    // registers one each time would keep the face from closing.
    for (int round = 0; round < kUnregisterRounds && (hasCallee(modules_) || hasCallee(preEventModules_));
         ++round) {
        for (const Receivers* list : {&modules_, &preEventModules_}) {
            const auto entries = list->snapshot();
            for (const auto& entry : *entries) free(entry);
        }
    }
    for (const Receivers* list : {&modules_, &preEventModules_}) {
        for (const auto& entry : *list->snapshot()) {
            if (const auto module = entry->callee()) logUnfreed(*module);
        }
    }
    modules_.clear();
    preEventModules_.clear();
}

void ModuleRegistry::initialise(ModulPtr module) {
    ignoreError([&] { module->init(share(&face_), L""); });
}

}  // namespace quavface
