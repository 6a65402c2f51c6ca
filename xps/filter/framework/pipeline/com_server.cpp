#include "xps/filter/framework/pipeline/com_server.h"

#include "base/guard.h"

namespace orbelis::xps {

HRESULT CreateFilterObject(FilterMaker make, REFCLSID served, REFCLSID requested, REFIID iid, void** out) noexcept {
    if (out) *out = nullptr;
    if (requested != served) return CLASS_E_CLASSNOTAVAILABLE;
    if (!out) return E_POINTER;
    return GuardResult([&] { return make()->QueryInterface(iid, out); });
}

}  // namespace orbelis::xps

// Every object of the library counts, not the filters alone: a stream adapter that the XML services still hold when
// its filter is gone runs code of this library, which must not be unloaded under it.
STDAPI DllCanUnloadNow() {
    return orbelis::liveComObjects == 0 ? S_OK : S_FALSE;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) orbelis::xps::filterModule = instance;
    return TRUE;
}
