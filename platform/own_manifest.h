// A library's manifest chooses the version of the common controls, but counts only while it is made active.
#pragma once

#include <windows.h>

namespace orbelis {

/// Keeps this module's manifest (resource 2) active on the thread. Does nothing in a module that has none.
class OwnManifestScope {
public:
    OwnManifestScope() noexcept;
    OwnManifestScope(const OwnManifestScope&) = delete;
    OwnManifestScope& operator=(const OwnManifestScope&) = delete;
    ~OwnManifestScope();

private:
    ULONG_PTR cookie_ = 0;
    bool active_ = false;
};

}  // namespace orbelis
