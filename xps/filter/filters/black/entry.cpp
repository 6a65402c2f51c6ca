/*
 * Exports the COM entry point that ties this filter's class identifier to CBlackFilter, through
 * CreateFilterObject.
 */
#include "xps/filter/filters/black/black_filter.h"
#include "xps/filter/framework/pipeline/com_server.h"

STDAPI DllGetClassObject(REFCLSID requested, REFIID iid, void** out) {
    constexpr CLSID kClassId{0xB715E0FB, 0xF57C, 0x4085, {0xAF, 0xCC, 0x3A, 0x21, 0x04, 0x0F, 0xA6, 0x2C}};
    return orbelis::xps::CreateFilterObject<orbelis::xps::CBlackFilter>(kClassId, requested, iid, out);
}
