#include "xps/filter/filters/printpreview/preview_filter.h"
#include "xps/filter/framework/pipeline/com_server.h"

STDAPI DllGetClassObject(REFCLSID requested, REFIID iid, void** out) {
    constexpr CLSID kClassId{0xA12E12DF, 0xB161, 0x4AFF, {0xB8, 0xFA, 0x0E, 0x85, 0xF8, 0x10, 0x55, 0xD3}};
    return orbelis::xps::CreateFilterObject<orbelis::xps::CPreviewFilter>(kClassId, requested, iid, out);
}
