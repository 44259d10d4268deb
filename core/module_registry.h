#pragma once

#include "core/modul.h"
#include "core/roster.h"

namespace quavface {

using Receivers = Roster<Modul>;

/// The modules of a face: those that see an event before the masks, and those that see it after them.
class ModuleRegistry {
public:
    explicit ModuleRegistry(Face& face) : face_(face) {}

    void ModuleRegister(const ModulPtr& module);
    void PreEventModuleRegister(const ModulPtr& module, int before, int after);
    bool ModuleIsRegistred(const ModulPtr& module) const;
    void ModuleUnregister(const ModulPtr& module);
    void ModuleUnregisterAll();

    const Receivers& PreEventModules() const { return preEventModules_; }
    const Receivers& Modules() const { return modules_; }

private:
    void initialise(ModulPtr module);

    Face& face_;
    Receivers preEventModules_;
    Receivers modules_;
};

}  // namespace quavface
