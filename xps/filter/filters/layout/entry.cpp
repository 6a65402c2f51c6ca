/*
 * Gives COM the class object that creates the layout filter, for the one class id named here.
 */
#include "xps/filter/filters/layout/layout_filter.h"
#include "xps/filter/framework/pipeline/com_server.h"

STDAPI DllGetClassObject(REFCLSID requested, REFIID iid, void** out) {
    constexpr CLSID kClassId{0xE2C01CF3, 0xB47E, 0x4186, {0x9D, 0x98, 0x9C, 0x93, 0xFD, 0x3E, 0x10, 0xB1}};
    return orbelis::xps::CreateFilterObject<orbelis::xps::CLayoutFilter>(kClassId, requested, iid, out);
}
