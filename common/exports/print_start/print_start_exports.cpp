// The entry points through which the plug-in checks the device at a job's start, and the record that the checks of
// one job share. Both the UI library and the device library export them, on the same workers (common/device/). A
// printer whose machine keeps the device's answers in the user's cache is checked through the device library first.
#include "base/guard.h"
#include "common/device/device_path.h"
#include "common/device/oapi_com.h"
#include "common/device/print_start_checks.h"
#include "common/exports/device_link.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "platform/host_process.h"

using namespace orbelis;

namespace {

CipherSettings CipherOf(DWORD method, DWORD keyId, DWORD modelId) {
    return {.dwEncryption = static_cast<CipherMethod>(method),
            .dwEncKeyID = static_cast<int32_t>(keyId),
            .dwModelID = static_cast<int32_t>(modelId)};
}

/// A job that the preview application prints, on a model that lets it.
bool IsPreviewJob(const DocDMode& settings) {
    return CurrentModel().pCapabilities->bPrintPreview && settings.bPrintPreview == 1 && IsNetFramework3Installed();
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
        if (!GetOwnModuleHandle() || !devOption || !settings) return 0;
        OAPICom* const com = static_cast<OAPICom*>(oapiCom);
        const bool preview = IsPreviewJob(*settings);
        switch (ChooseDevicePath(*devOption)) {
            case DevicePath::WebInterface:
                return preview ? GetAuthCapabilityOpenAPIPreview(printer, *devOption, printerName, address, addressSize,
                                                                 settings->nOutputMethod)
                               : GetAuthCapabilityOpenAPI(printer, *devOption, printerName, com, address, addressSize,
                                                          settings->nOutputMethod);
            case DevicePath::Cache:
                return preview ? GetAuthCapabilityCacheModePreview(printer, *devOption, printerName, address,
                                                                   addressSize, settings->nOutputMethod)
                               : GetAuthCapabilityCacheMode(printer, *devOption, printerName, com, address, addressSize,
                                                            settings->nOutputMethod);
            case DevicePath::None: break;
        }
        return 0;
    });
}

int WINAPI Bidi_PrintStart_IsCommunicate(HANDLE printer, DevOption* devOption, void* oapiCom, const char* address,
                                         AuthMethod* method) {
    return Guard(0, [&] {
        AttachModelByPrinterHandle(printer);
        if (!GetOwnModuleHandle() || !devOption) return 0;
        OAPICom* const com = static_cast<OAPICom*>(oapiCom);
        switch (ChooseDevicePath(*devOption)) {
            case DevicePath::WebInterface: return IsCommunicateOpenAPI(printer, *devOption, com, address, method);
            case DevicePath::Cache: return IsCommunicateCacheMode(*devOption, printer, com, address, method);
            case DevicePath::None: break;
        }
        return 0;
    });
}

// The device library is asked for only on the cache road.
int WINAPI Bidi_PrintStart_SSO(HANDLE printer, DevOption* devOption, void* oapiCom, const char* address,
                               AuthMethod* method, int* error) {
    return Guard(0, [&] {
        AttachModelByPrinterHandle(printer);
        if (!GetOwnModuleHandle() || !devOption) return 0;
        OAPICom* const com = static_cast<OAPICom*>(oapiCom);
        const DevicePath path = ChooseDevicePath(*devOption, false);
        if (path == DevicePath::None) return 0;
        const SecurityLibrary security;
        return path == DevicePath::Cache
                   ? SingleSignOnCacheMode(*devOption, printer, com, address, method, error, security.Provider())
                   : SingleSignOnOpenAPI(printer, *devOption, com, address, method, error, security.Provider());
    });
}

// Anything but a login that the device accepted keeps the job from going on as verified.
int WINAPI Bidi_PrintStart_VerifyAndEncryptKey(HANDLE printer, const char* address, void* oapiCom, DocDMode* settings,
                                               DevOption* devOption, char* errorName, int errorNameSize,
                                               BOOL externalServer, int, DWORD cipherMethod, DWORD keyId, DWORD modelId,
                                               int deviceChecked) {
    return Guard(1, [&] {
        AttachModelByPrinterHandle(printer);
        if (!deviceChecked || !devOption || !settings) return 1;
        OAPICom* const com = static_cast<OAPICom*>(oapiCom);
        const CipherSettings cipher = CipherOf(cipherMethod, keyId, modelId);
        switch (ChooseDevicePath(*devOption, false)) {
            case DevicePath::WebInterface:
                return VerifyAndEncryptKeyOpenAPI(printer, *devOption, address, com, *settings, errorName,
                                                  errorNameSize, externalServer != 0, cipher);
            case DevicePath::Cache:
                return VerifyAndEncryptKeyCacheMode(printer, *devOption, address, com, *settings, errorName,
                                                    errorNameSize, externalServer != 0, cipher);
            case DevicePath::None: break;
        }
        return 1;
    });
}

int WINAPI Bidi_PrintStart_GetEncryptionKey(HANDLE printer, const char* address, void* oapiCom, DocDMode* settings,
                                            DevOption* devOption, int deviceChecked) {
    return Guard(0, [&] {
        AttachModelByPrinterHandle(printer);
        OAPICom* const com = static_cast<OAPICom*>(oapiCom);
        if (deviceChecked != 1) return 0;
        const DevicePath path = devOption && settings ? ChooseDevicePath(*devOption, false) : DevicePath::None;
        switch (path) {
            case DevicePath::WebInterface: return GetEncryptionKeyOpenAPI(*settings, printer, address, com, *devOption);
            case DevicePath::Cache: return GetEncryptionKeyCacheMode(*devOption, printer, address, com, *settings);
            case DevicePath::None: break;
        }
        // The last check of the job ends the session that the capability check kept.
        CloseKeptSession(com);
        return 0;
    });
}
}
