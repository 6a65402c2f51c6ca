// The checks of a job's start on a printer whose machine keeps what the device answers in the user's cache. The
// capability check asks the device library first; the key checks and single sign-on take the device's configuration
// and authentication capability from the cache, as the device library last stored them. Their answers are those of
// the checks over the web interface (print_start_checks.h), and so is the session that the capability check leaves in
// the job's record for the key checks. The printer's model must be bound to the calling thread.
#pragma once

#include <windows.h>

#include "common/cipher/cipher_settings.h"
#include "common/device/oapi_com.h"
#include "common/device/single_sign_on.h"
#include "common/exports/device_link.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"

namespace orbelis {

/// 1 when the job may go on, with the device's address in `address`; 0 when the device could not be checked. With
/// automatic acquisition the options that the device reported are also kept for the user.
int GetAuthCapabilityCacheMode(HANDLE printer, DevOption& devOption, const wchar_t* printerName, OAPICom* com,
                               char* address, int addressSize);

/// As GetAuthCapabilityOpenAPIPreview, the options asked of the device library.
int GetAuthCapabilityCacheModePreview(HANDLE printer, DevOption& devOption, const wchar_t* printerName, char* address,
                                      int addressSize);

/// 0 only when the device accepted the job's user; else the device's result, or 1 when no login was made.
int VerifyAndEncryptKeyCacheMode(HANDLE printer, DevOption& devOption, const char* address, OAPICom* com,
                                 const DocDMode& settings, char* errorName, int errorNameSize, bool interim,
                                 const CipherSettings& cipher);

/// 1 when the device's key for the job has been stored in `devOption`.
int GetEncryptionKeyCacheMode(DevOption& devOption, HANDLE printer, const char* address, OAPICom* com,
                              const DocDMode& settings);

/// 1 when the device answered, with its authentication method.
int IsCommunicateCacheMode(DevOption& devOption, HANDLE printer, OAPICom* com, const char* address, AuthMethod* method);

/// As SingleSignOnOpenAPI.
int SingleSignOnCacheMode(DevOption& devOption, HANDLE printer, OAPICom* com, const char* address, AuthMethod* method,
                          int* status, const SecurityProvider& provider);

}  // namespace orbelis
