#include "xps/filter/filters/pattern/pattern_filter.h"
#include "xps/filter/framework/pipeline/com_server.h"

STDAPI DllGetClassObject(REFCLSID requested, REFIID iid, void** out) {
    constexpr CLSID kClassId{0xAAAED996, 0x1286, 0x49FD, {0x81, 0x72, 0xD5, 0x73, 0xDE, 0x94, 0xD4, 0x44}};
    return orbelis::xps::CreateFilterObject<orbelis::xps::CPatternFilter>(kClassId, requested, iid, out);
}
