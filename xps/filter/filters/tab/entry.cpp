#include "xps/filter/filters/tab/tab_filter.h"
#include "xps/filter/framework/pipeline/com_server.h"

STDAPI DllGetClassObject(REFCLSID requested, REFIID iid, void** out) {
    constexpr CLSID kClassId{0x8F88F3A6, 0xB895, 0x4643, {0xB6, 0x5D, 0xAF, 0x0F, 0x17, 0x33, 0xD1, 0x91}};
    return orbelis::xps::CreateFilterObject<orbelis::xps::CTabFilter>(kClassId, requested, iid, out);
}
