/*
 * Exports the COM entry point that ties CFormCreateFilter to its class ID and returns whatever
 * result CreateFilterObject gives.
 */
#include "xps/filter/filters/formc/form_create_filter.h"
#include "xps/filter/framework/pipeline/com_server.h"

STDAPI DllGetClassObject(REFCLSID requested, REFIID iid, void** out) {
    constexpr CLSID kClassId{0x9AF58A28, 0x4948, 0x4BEF, {0x90, 0x79, 0x76, 0x10, 0x35, 0xF7, 0xC1, 0xD3}};
    return orbelis::xps::CreateFilterObject<orbelis::xps::CFormCreateFilter>(kClassId, requested, iid, out);
}
