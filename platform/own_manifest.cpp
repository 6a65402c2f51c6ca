#include "platform/own_manifest.h"

#include "base/owner.h"
#include "platform/module.h"

namespace orbelis {
namespace {

using UniqueActivationContext = Owner<HANDLE, ReleaseActCtx>;

UniqueActivationContext CreateOwnContext() noexcept {
    const ACTCTXW source{.cbSize = sizeof source,
                         .dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID,
                         .lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID,
                         .hModule = ThisModule()};
    return UniqueActivationContext(CreateActCtxW(&source));
}

}  // namespace

OwnManifestScope::OwnManifestScope() noexcept {
    static const UniqueActivationContext context = CreateOwnContext();
    active_ = context && ActivateActCtx(context.Get(), &cookie_);
}

OwnManifestScope::~OwnManifestScope() {
    if (active_) DeactivateActCtx(0, cookie_);
}

HMODULE LoadLibraryBesideThisModule(std::wstring_view fileName) {
    const OwnManifestScope manifest;
    return LoadLibraryW(PathBesideThisModule(fileName).c_str());
}

}  // namespace orbelis
