/*
 * Exports the COM entry point that passes the caller's request, with this filter's fixed class ID,
 * to the shared CreateFilterObject.
 */
#include "xps/filter/filters/blank/blank_filter.h"
#include "xps/filter/framework/pipeline/com_server.h"

STDAPI DllGetClassObject(REFCLSID requested, REFIID iid, void** out) {
    constexpr CLSID kClassId{0xCB02A8C9, 0x4AAF, 0x404C, {0xBA, 0xE4, 0x73, 0x63, 0x6B, 0x7B, 0xCB, 0xA2}};
    return orbelis::xps::CreateFilterObject<orbelis::xps::CBlankFilter>(kClassId, requested, iid, out);
}
