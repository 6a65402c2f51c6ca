// The checks that a job's start makes of the device: whether it can be reached and how it authenticates, whether it
// accepts the job's user, and the key with which the job's secret fields are enciphered.
// They run on the thread that starts the job, with the model of the printer bound to it. The capability check may
// leave its session in the job's OAPICom record; the next check takes it over and closes it, and deleting the record
// closes one that nobody took. Nothing is shown here: the caller turns the answers into its messages.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "common/cipher/cipher_settings.h"
#include "common/device/device_check_steps.h"
#include "common/device/oapi_com.h"
#include "common/device/oapi_session.h"
#include "common/device/single_sign_on.h"
#include "common/exports/device_link.h"
#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"

namespace orbelis {

// Each check is written once over the road of road.h; these are its entry points on the web road (…OpenAPI) and on
// the cache road (…CacheMode), where the device library asks the printer first and the key checks and single sign-on
// take the device's configuration and authentication capability from the cache, as the device library last stored
// them. The capability checks wake the device and, unless the preview application prints, ask whether it is awake
// for `outputMethod`.

/// 1 when the job may go on, with the device's address in `address`; 0 when the device could not be checked. With
/// automatic acquisition the device is asked for its installed options first, and on the cache road they are also
/// kept for the user.
int GetAuthCapabilityOpenAPI(HANDLE printer, DevOption& devOption, const wchar_t* printerName, OAPICom* com,
                             char* address, int addressSize, uint8_t outputMethod);
int GetAuthCapabilityCacheMode(HANDLE printer, DevOption& devOption, const wchar_t* printerName, OAPICom* com,
                               char* address, int addressSize, uint8_t outputMethod);

/// The capability check of a job that goes through the preview application: the device's address and its wake-up,
/// and, with automatic acquisition, its installed options; 1 when they were found.
int GetAuthCapabilityOpenAPIPreview(HANDLE printer, DevOption& devOption, const wchar_t* printerName, char* address,
                                    int addressSize, uint8_t outputMethod);
int GetAuthCapabilityCacheModePreview(HANDLE printer, DevOption& devOption, const wchar_t* printerName, char* address,
                                      int addressSize, uint8_t outputMethod);

/// 1 when the device answered, with its authentication method.
int IsCommunicateOpenAPI(HANDLE printer, DevOption& devOption, OAPICom* com, const char* address, AuthMethod* method);
int IsCommunicateCacheMode(DevOption& devOption, HANDLE printer, OAPICom* com, const char* address, AuthMethod* method);

/// 0 only when the device accepted the job's user; else the device's result, or 1 when no login was made. The
/// device's error name goes to `errorName`.
int VerifyAndEncryptKeyOpenAPI(HANDLE printer, DevOption& devOption, const char* address, OAPICom* com,
                               const DocDMode& settings, char* errorName, int errorNameSize, bool interim,
                               const CipherSettings& cipher);
int VerifyAndEncryptKeyCacheMode(HANDLE printer, DevOption& devOption, const char* address, OAPICom* com,
                                 const DocDMode& settings, char* errorName, int errorNameSize, bool interim,
                                 const CipherSettings& cipher);

/// 1 when the device's key for the job has been stored in `devOption`. The last check of a job: the session that
/// the capability check kept is closed.
int GetEncryptionKeyOpenAPI(const DocDMode& settings, HANDLE printer, const char* address, OAPICom* com,
                            DevOption& devOption);
int GetEncryptionKeyCacheMode(DevOption& devOption, HANDLE printer, const char* address, OAPICom* com,
                              const DocDMode& settings);

/// 1 when the device accepted the Windows user through a Kerberos exchange; the security context id and the
/// message-integrity token are then stored for the job. `status` in 3 asks only whether a token can be built; out 1
/// no token could be built, 2 the exchange with the device failed.
int SingleSignOnOpenAPI(HANDLE printer, DevOption& devOption, OAPICom* com, const char* address, AuthMethod* method,
                        int* status, const SecurityProvider& provider);
int SingleSignOnCacheMode(DevOption& devOption, HANDLE printer, OAPICom* com, const char* address, AuthMethod* method,
                          int* status, const SecurityProvider& provider);

/// The session of one check: the one that the job's record keeps, when the check may take it over (the printer asks
/// for no login popup and the device authenticates), else a new one, which stores the device's sign-on host. It is
/// closed when this goes, and the record's slot is then empty.
class CheckSession {
public:
    CheckSession(HANDLE printer, const DevOption& devOption, OAPICom* com, const char* address);
    /// The kept session as above, else the one that `open` makes (null when it cannot).
    CheckSession(const DevOption& devOption, OAPICom* com, const std::function<UniqueSession()>& open);
    CheckSession(const CheckSession&) = delete;
    CheckSession& operator=(const CheckSession&) = delete;

    /// Null when no session could be opened.
    OAPISession* Get() const { return session_.Get(); }
    /// False when the sign-on host of a new session could not be stored.
    bool HostStored() const { return hostStored_; }

private:
    UniqueSession session_;
    bool hostStored_ = true;
};

/// Closes the session that the capability check left in the record, and empties its slot.
void CloseKeptSession(OAPICom* com);

// Steps that the checks of both roads share.

/// Whether a check may take over the session that the job's record keeps: the printer asks for no login popup and
/// the device authenticates.
bool MayTakeKeptSession(const DevOption& devOption);

/// The end of a capability check: its session stays in the job's record for the key checks, unless the printer
/// asks for the login popup or the device does not authenticate, or `keep` is false; then it is closed.
void KeepOrCloseSession(OAPICom* com, UniqueSession session, const DevOption& devOption, bool keep);

/// The caller's text buffer, cleared and given at most size - 1 characters of `text`.
void CopyToCaller(char* buffer, int size, const char* text);

/// The driver's own access text, deciphered with `cipher`, or with the model's cipher when null; empty for a model
/// without a driver user.
std::string DriverAccessText(HANDLE printer, const CipherSettings* cipher);

/// The Kerberos exchange in an open `session` and, once the device accepted it, the refresh of its authentication
/// capability by `refresh`: as SingleSignOnOpenAPI.
int SignOnInSession(HANDLE printer, const DevOption& devOption, OAPISession& session, AuthMethod* method, int* status,
                    const SecurityProvider& provider, const std::function<bool()>& refresh);

}  // namespace orbelis
