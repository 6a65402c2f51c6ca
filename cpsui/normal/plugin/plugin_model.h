// The plug-in's view of a printer: what it adds to the build of a model, and the printer together with its model.
#pragma once

#include <windows.h>

#include <string_view>

#include "common/model/model_context.h"
#include "common/model/model_loader.h"

namespace orbelis::plugin {

extern const ModelLibrary kPluginLibrary;

/// Whether the current model spares this program the device check when it creates a device context.
bool IsSkipListedApplication(std::wstring_view imageName);

/// A printer whose model is bound to the thread, for the length of one call.
struct BoundPrinter {
    /// Reads the device options; missing ones are all zero.
    explicit BoundPrinter(HANDLE printer);

    HANDLE handle;
    ModelContext& model = CurrentModel();
    const ModelCapabilities& capabilities = *model.pCapabilities;
    const DeviceOptionList& options = *model.pDeviceOptions;
    DevOption devOption;

    /// Whether the administrator allows nothing but secure print.
    bool IsSecurePrintForced() const;
    bool AllowsPublicUser() const;
};

/// Sets the thread's last error and answers E_FAIL.
inline HRESULT FailWith(DWORD error) {
    SetLastError(error);
    return E_FAIL;
}

}  // namespace orbelis::plugin
