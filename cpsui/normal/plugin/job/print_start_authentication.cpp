/*
 * Settles who prints a job before the job starts. The constructor has the device library bring the
 * device options up to date and look up the address, then adjusts the stored user types. Run comes
 * afterwards: it tries single sign-on, then the popup and the verification, and ends by fetching
 * the encryption key. The steps share address_, method_ and deviceChecked_, which earlier steps
 * fill for later ones, so their order matters. An export that is absent either fails its step or
 * skips it.
 */
#include "cpsui/normal/plugin/job/print_start_authentication.h"

#include "common/exports/sibling.h"
#include "common/exports/ui_exports.h"
#include "common/model/capabilities/authentication.h"
#include "common/stores/device_address.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_switches.h"
#include "cpsui/normal/plugin/device_session.h"
#include "cpsui/normal/plugin/user_settings.h"
#include "generated/text_ids.h"
#include "platform/spooler.h"

namespace orbelis::plugin {
namespace {

/// By the error code of a sign-on, from 1.
constexpr int kSignOnErrorMessages[] = {kMessageSignOnCredentialsMissing, kMessageSignOnRefused};

/// By how the device authenticated when it was last asked.
bool UsedMiddleServer(HANDLE printer) {
    // A printer without a stored type is treated as type 0.
    const AuthMethod method{kAuthType.Read(printer).value_or(0)};
    return method == AuthMethod::MiddleServer ||
           (method == AuthMethod::DeviceAndExtServer && !GetAuthUseEngine(printer));
}

// A result without a text of its own gets the general message, because Converse puts this text
// above a second line.
std::wstring ErrorText(int result, std::string_view deviceErrorName) {
    const std::wstring text = JobMessage(FindAuthErrorMessage(result, deviceErrorName));
    return text.empty() ? JobMessage(kMessageUserNotVerified) : text;
}

}  // namespace

bool IsUserAuthOrAccountTrackOn(const BoundPrinter& printer) {
    return IsUserAuthOn(printer.capabilities, printer.devOption, printer.options, GetAuthUseEngine(printer.handle)) ||
           IsAccountTrackOn(printer.capabilities, printer.devOption, printer.options);
}

PrintStartAuthentication::PrintStartAuthentication(BoundPrinter& printer, DocDMode& settings, void* oapiCom)
    : printer_(printer), settings_(settings), oapiCom_(oapiCom) {
    // This has to be read before the device is asked: FollowMiddleServer compares it with the
    // state afterwards.
    const bool usedMiddleServer = UsedMiddleServer(printer.handle);
    if (const auto ask = SIBLING_EXPORT(Sibling::Device, Bidi_PrintStart_GetAuthCapability)) {
        // The buffer starts zeroed, so a call that writes nothing leaves address_ empty and Run
        // looks the address up itself.
        char address[64] = {};
        deviceChecked_ = CallDevice(ask, printer.handle, PrinterNameOf(printer.handle).c_str(), oapiCom,
                                    &printer.devOption, address, static_cast<int>(sizeof address), &settings);
        address_ = TextOf(address);
    }
    if (printer.capabilities.bInterimAuthenticSetting) FollowMiddleServer(usedMiddleServer);
}

// What the user chose for another way of authenticating, or for other fields of the server, no longer holds.
void PrintStartAuthentication::FollowMiddleServer(bool usedBefore) {
    const HANDLE printer = printer_.handle;
    if (const auto entered = kInterimUI.Read(printer)) kInterimUITmp.Write(printer, *entered);
    const bool used = UsesMiddleServer(printer_);
    const auto updateCount = kUpdateCount.Read(printer);
    // Without a current count nothing has changed. A count that is there for the first time is a
    // change, since a value never equals an empty optional.
    const bool serverChanged = updateCount && updateCount != kLastUpdateCount.Read(printer);
    // Moving to the server, or a new count while on it, takes the type from the device option
    // again. Leaving the server falls back to the public user. With the server in use as before
    // and the same count, the user's choice stays.
    if (used && (!usedBefore || serverChanged)) {
        settings_.nMiddleServerUserType =
            IsDeviceOptionValue(printer_.devOption, printer_.options, "OpSimpleAuth", "EnaOpSimpleAuth");
        kMiddleServerUserType.Write(printer, settings_.nMiddleServerUserType);
    } else if (!used && usedBefore) {
        settings_.nUserType = kUserPublic;
        kAuthUserType.Write(printer, kUserPublic);
    }
    // Without this write each later job would find the two counts different and reset the user's
    // type again.
    if (serverChanged) kLastUpdateCount.Write(printer, *updateCount);
}

Answer PrintStartAuthentication::Run() {
    // Has to come before Reach, SignOn, Verify and the key request, which all pass this address
    // on.
    if (address_.empty()) address_ = GetDeviceAddressText(printer_.handle, printer_.devOption);
    const DevOption& devOption = printer_.devOption;
    // The block is entered only when authentication is on and at least one of the two options asks
    // for it; any other job goes straight to the key.
    if (IsUserAuthOrAccountTrackOn(printer_) && (devOption.VerifyAuthentic || devOption.PopupAuthenticDlg)) {
        // A device that can be reached verifies the user also where only the popup is asked for: what is typed
        // there is not taken unchecked.
        const bool reachable = Reach();
        // A successful sign-on makes both the popup and the verification unnecessary. A failed one
        // still leaves the user the way through Converse.
        const bool signedOn = reachable && SignOn();
        if (!signedOn && !Converse(reachable)) return Answer::Refused;
    }
    // Stands outside the block above because a job that needs no authentication asks for the key
    // too.
    if (const auto fetchKey = SIBLING_EXPORT(Sibling::Device, Bidi_PrintStart_GetEncryptionKey)) {
        CallDevice(fetchKey, printer_.handle, address_.c_str(), oapiCom_, &settings_, &printer_.devOption,
                   deviceChecked_);
    }
    return Answer::Accepted;
}

bool PrintStartAuthentication::Reach() {
    const auto reach = SIBLING_EXPORT(Sibling::Device, Bidi_PrintStart_IsCommunicate);
    // The device is contacted only if the constructor's call succeeded. The call fills method_,
    // which SignOn passes on, so Reach must run first.
    if (!deviceChecked_ || !reach ||
        !CallDevice(reach, printer_.handle, &printer_.devOption, oapiCom_, address_.c_str(), &method_)) {
        return false;
    }
    // The next job's UsedMiddleServer reads this value as the earlier method.
    if (printer_.capabilities.bDefaultAuthTypeSetting) kAuthType.Write(printer_.handle, static_cast<uint8_t>(method_));
    return true;
}

bool PrintStartAuthentication::SignOn() {
    const auto signOn = SIBLING_EXPORT(Sibling::Device, Bidi_PrintStart_SSO);
    // The library, the model, the job and the device options must all agree. False is no refusal
    // here; it sends Run on to Converse.
    if (!signOn || !printer_.capabilities.bSingleSignOn || !settings_.nSingleSignOn ||
        !IsSingleSignOnOn(printer_.devOption, printer_.options)) {
        return false;
    }
    int error = 0;
    if (CallDevice(signOn, printer_.handle, &printer_.devOption, oapiCom_, address_.c_str(), &method_, &error)) {
        return true;
    }
    // Code 2 shows entry 1, kMessageSignOnRefused; 0, a negative code or 3 shows nothing.
    if (error >= 1 && error <= std::ssize(kSignOnErrorMessages))
        ShowJobMessage(JobMessage(kSignOnErrorMessages[error - 1]), MB_OK);
    return false;
}

// With the popup off there is a single round, and a failed verification cancels the job. With it
// on, the popup returns after each failure for as long as the user answers Yes. If verifies is
// false, Verify is not called, so the first round ends the loop.
bool PrintStartAuthentication::Converse(bool verifies) {
    const bool asksUser = printer_.devOption.PopupAuthenticDlg;
    for (;;) {
        if (asksUser && !ShowPopup()) return false;
        const auto error = verifies ? Verify() : std::nullopt;
        if (!error) return true;
        if (!asksUser) {
            ShowJobMessage(*error + L'\n' + JobMessage(kMessageJobCancelled), MB_OK);
            return false;
        }
        if (ShowJobMessage(*error + L'\n' + JobMessage(kMessageTryAgainQuestion), MB_YESNO) != IDYES) return false;
    }
}

bool PrintStartAuthentication::ShowPopup() {
    const auto popup = UsesMiddleServer(printer_) ? SIBLING_EXPORT(Sibling::Ui, Popup_MiddleServerAuthenticDlg)
                                                  : SIBLING_EXPORT(Sibling::Ui, Popup_UserAuthenticDlg);
    UserSettingPopupArgs arguments{&settings_, &printer_.devOption, &printer_.handle, oapiCom_};
    // A missing popup counts like a cancelled one, and Converse then gives up.
    return popup && popup(&arguments) == IDOK;
}

std::optional<std::wstring> PrintStartAuthentication::Verify() {
    const auto verify = SIBLING_EXPORT(Sibling::Device, Bidi_PrintStart_VerifyAndEncryptKey);
    if (!verify) return std::nullopt;
    const CipherSettings& cipher = printer_.model.cipher;
    char errorName[64] = {};
    const int result =
        CallDevice(verify, printer_.handle, address_.c_str(), oapiCom_, &settings_, &printer_.devOption, errorName,
                   static_cast<int>(sizeof errorName), BOOL{UsesMiddleServer(printer_)}, 0,
                   static_cast<DWORD>(cipher.dwEncryption), cipher.dwEncKeyID, cipher.dwModelID, deviceChecked_);
    // Only 0 means success. For any other result the number and the device's error name together
    // select the text; errorName starts zeroed, so a device that gives no name yields an empty
    // one.
    return result == 0 ? std::nullopt : std::optional(ErrorText(result, TextOf(errorName)));
}

}  // namespace orbelis::plugin
