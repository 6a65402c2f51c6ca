// A library's manifest chooses the version of the common controls, but counts only while it is made active.
#pragma once

#include <windows.h>

#include <string_view>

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

/// A library from this module's folder, loaded under this module's manifest as an isolation-aware load does, so that
/// it finds the same common controls; null when it does not load.
HMODULE LoadLibraryBesideThisModule(std::wstring_view fileName);

}  // namespace orbelis
