// The COM server of the plug-in: one factory, which makes whichever of its objects has the interface that is asked for.
#pragma once

#include <windows.h>
#include <objbase.h>

namespace orbelis::plugin {

HRESULT GetClassObject(REFCLSID classId, REFIID interfaceId, void** object);

/// While an object or a factory lives, or the server is locked.
bool IsServerInUse();

}  // namespace orbelis::plugin
