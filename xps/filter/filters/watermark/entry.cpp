/*
 * Exports the class-object entry point of the DLL and forwards each request with this filter's
 * type and class id.
 */
#include "xps/filter/filters/watermark/watermark_filter.h"
#include "xps/filter/framework/pipeline/com_server.h"

STDAPI DllGetClassObject(REFCLSID requested, REFIID iid, void** out) {
    constexpr CLSID kClassId{0xB18FCB35, 0xB3CB, 0x4527, {0x9D, 0x52, 0x50, 0x4E, 0x9E, 0xB3, 0xBD, 0x2F}};
    return orbelis::xps::CreateFilterObject<orbelis::xps::CWatermarkFilter>(kClassId, requested, iid, out);
}
