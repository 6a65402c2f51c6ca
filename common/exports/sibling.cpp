#include "common/exports/sibling.h"

#include <atomic>
#include <iterator>

#include "platform/own_manifest.h"

namespace orbelis {

HMODULE LoadSibling(Sibling library) {
    static constexpr const wchar_t* kFileNames[] = {L"VELDRW_U.dll", L"VELDRW_D.dll", L"VELDRW_G.dll", L"VELDRW_N.dll"};
    // Two threads may both load a library, which does no harm as it is never freed.
    static std::atomic<HMODULE> modules[std::size(kFileNames)];

    const auto index = static_cast<std::size_t>(library);
    if (!modules[index]) modules[index] = LoadLibraryBesideThisModule(kFileNames[index]);
    return modules[index];
}

}  // namespace orbelis
