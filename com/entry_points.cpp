/*
 * Exports the functions through which Windows and COM load, query, register and unload the
 * library. The module handle is stored on process attach, before COM can ask for a class.
 */
#include <windows.h>

#include <olectl.h>

#include "com/class_factory.h"
#include "com/registration.h"
#include "com/server.h"
#include "platform/win32/com_error.h"

using namespace quavface;

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) com::server::attach(module);
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    return win32::boundary([&] {
        // The factory pointer is local; the client keeps the reference that QueryInterface adds.
        const auto factory = com::classFactory(clsid);
        return factory ? factory->QueryInterface(iid, object) : CLASS_E_CLASSNOTAVAILABLE;
    });
}

STDAPI DllCanUnloadNow() {
    return com::server::stopIfIdle() ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
    return win32::boundary(com::registerServer);
}

STDAPI DllUnregisterServer() {
    return win32::boundary(com::unregisterServer);
}
