#include "common/exports/driver_name.h"

#include "base/guard.h"
#include "common/model/model_registry.h"

using namespace orbelis;

extern "C" {

wchar_t* WINAPI CopyDriverName(wchar_t* name, int capacity) {
    return Guard(name, [&] { return CopyCurrentModelName(name, capacity); });
}

int WINAPI SetChildInfo() {
    return 0;
}
}
