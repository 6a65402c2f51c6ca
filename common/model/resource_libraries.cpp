#include "common/model/resource_libraries.h"

#include <atomic>

#include "base/owner.h"
#include "common/model/model_registry.h"

namespace orbelis {
namespace {

// Takes no lock, because loading waits for the system's loader lock, under which the libraries are freed.
class ResourceLibrary {
public:
    constexpr explicit ResourceLibrary(const wchar_t* fileName) : fileName_(fileName) {}

    HMODULE Get() {
        HMODULE known = module_;
        if (known) return known;
        UniqueModule loaded(LoadLibraryW(DriverFilePath(fileName_).c_str()));
        return module_.compare_exchange_strong(known, loaded.Get()) ? loaded.Detach() : known;
    }

    void Free() { UniqueModule(module_.exchange(nullptr)).Reset(); }

private:
    const wchar_t* fileName_;
    std::atomic<HMODULE> module_ = nullptr;
};

ResourceLibrary dialogResources(kDialogResourceLibrary);
ResourceLibrary imageResources(kImageResourceLibrary);

}  // namespace

HMODULE GetDialogResourceModule() {
    return dialogResources.Get();
}

HMODULE GetImageResourceModule() {
    return imageResources.Get();
}

void FreeResourceLibraries() {
    dialogResources.Free();
    imageResources.Free();
}

}  // namespace orbelis
