/*
 * Exports the COM entry point that offers CCleanUpFilter under its fixed class ID, leaving object
 * creation to CreateFilterObject.
 */
#include "xps/filter/filters/cleanup/clean_up_filter.h"
#include "xps/filter/framework/pipeline/com_server.h"

STDAPI DllGetClassObject(REFCLSID requested, REFIID iid, void** out) {
    constexpr CLSID kClassId{0x4549EBEC, 0x4E19, 0x40C8, {0x9D, 0x83, 0x1E, 0x1C, 0x62, 0x5D, 0xE6, 0x73}};
    return orbelis::xps::CreateFilterObject<orbelis::xps::CCleanUpFilter>(kClassId, requested, iid, out);
}
