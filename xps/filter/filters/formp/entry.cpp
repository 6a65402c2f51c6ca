/*
 * Exports the COM entry point for CFormPrintFilter, forwarding the requested class, interface and
 * output pointer unchanged to CreateFilterObject.
 */
#include "xps/filter/filters/formp/form_print_filter.h"
#include "xps/filter/framework/pipeline/com_server.h"

STDAPI DllGetClassObject(REFCLSID requested, REFIID iid, void** out) {
    constexpr CLSID kClassId{0x2B9578D4, 0x19D2, 0x4ABD, {0xA0, 0x52, 0x5B, 0xA7, 0x05, 0x8A, 0xB3, 0xC0}};
    return orbelis::xps::CreateFilterObject<orbelis::xps::CFormPrintFilter>(kClassId, requested, iid, out);
}
