// The entry points through which the plug-in checks the device at a job's start, and the record that the checks of
// one job share. Both the UI library and the device library export them, on the same workers (common/device/).
#include "base/guard.h"
#include "common/device/oapi_com.h"
#include "common/device/print_start_checks.h"
#include "common/exports/device_link.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"

using namespace orbelis;

namespace {

// Whether the model keeps what the device says in the per-user cache, for the machine that the options select. Its
// checks, which ask the device library first, are not built: such a printer's checks answer as not run.
bool IsCacheMode(const DevOption& devOption) {
    const ModelContext& model = CurrentModel();
    return IsDeviceInfoCacheMode(*model.pCapabilities, devOption, *model.pDeviceOptions);
}

/// The library is attached, and the device library is there (in that library itself, its own module).
bool CanReachDevice() {
    return GetOwnModuleHandle() && LoadSibling(Sibling::Device);
}

}  // namespace

extern "C" {

void* WINAPI OAPICom_Create() {
    return Guard<void*>(nullptr, [] { return CreateOAPICom(); });
}

int WINAPI OAPICom_Delete(void* oapiCom) {
    return Guard(0, [&] { return DeleteOAPICom(static_cast<OAPICom*>(oapiCom)); });
}

int WINAPI Bidi_PrintStart_GetAuthCapability(HANDLE printer, const wchar_t* printerName, void* oapiCom,
                                             DevOption* devOption, char* address, int addressSize, DocDMode* settings) {
    return Guard(0, [&] {
        AttachModelByPrinterHandle(printer);
        if (!CanReachDevice() || !devOption || !settings || IsCacheMode(*devOption)) return 0;
        return GetAuthCapabilityOpenAPI(printer, *devOption, printerName, static_cast<OAPICom*>(oapiCom), address,
                                        addressSize, settings->nOutputMethod);
    });
}

int WINAPI Bidi_PrintStart_IsCommunicate(HANDLE printer, DevOption* devOption, void* oapiCom, const char* address,
                                         AuthMethod* method) {
    return Guard(0, [&] {
        AttachModelByPrinterHandle(printer);
        if (!CanReachDevice() || !devOption || IsCacheMode(*devOption)) return 0;
        return IsCommunicateOpenAPI(printer, *devOption, static_cast<OAPICom*>(oapiCom), address, method);
    });
}

int WINAPI Bidi_PrintStart_SSO(HANDLE printer, DevOption* devOption, void* oapiCom, const char* address,
                               AuthMethod* method, int* error) {
    return Guard(0, [&] {
        AttachModelByPrinterHandle(printer);
        if (!GetOwnModuleHandle() || !devOption || IsCacheMode(*devOption)) return 0;
        const SecurityLibrary security;
        return SingleSignOnOpenAPI(printer, *devOption, static_cast<OAPICom*>(oapiCom), address, method, error,
                                   security.Provider());
    });
}

// Anything but a login that the device accepted keeps the job from going on as verified.
int WINAPI Bidi_PrintStart_VerifyAndEncryptKey(HANDLE printer, const char* address, void* oapiCom, DocDMode* settings,
                                               DevOption* devOption, char* errorName, int errorNameSize,
                                               BOOL externalServer, int, DWORD cipherMethod, DWORD keyId, DWORD modelId,
                                               int deviceChecked) {
    return Guard(1, [&] {
        AttachModelByPrinterHandle(printer);
        if (!deviceChecked) return 1;
        if (!devOption || !settings || IsCacheMode(*devOption)) return 1;
        const CipherSettings cipher{.dwEncryption = static_cast<CipherMethod>(cipherMethod),
                                    .dwEncKeyID = static_cast<int32_t>(keyId),
                                    .dwModelID = static_cast<int32_t>(modelId)};
        return VerifyAndEncryptKeyOpenAPI(printer, *devOption, address, static_cast<OAPICom*>(oapiCom), *settings,
                                          errorName, errorNameSize, externalServer != 0, cipher);
    });
}

int WINAPI Bidi_PrintStart_GetEncryptionKey(HANDLE printer, const char* address, void* oapiCom, DocDMode* settings,
                                            DevOption* devOption, int deviceChecked) {
    return Guard(0, [&] {
        AttachModelByPrinterHandle(printer);
        if (deviceChecked != 1) return 0;
        if (!devOption || !settings || IsCacheMode(*devOption)) {
            CloseKeptSession(static_cast<OAPICom*>(oapiCom));
            return 0;
        }
        return GetEncryptionKeyOpenAPI(*settings, printer, address, static_cast<OAPICom*>(oapiCom), *devOption);
    });
}
}
