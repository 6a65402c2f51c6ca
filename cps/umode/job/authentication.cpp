#include "cps/umode/job/authentication.h"

#include <algorithm>

#include "base/encoding.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/ui_variants.h"
#include "common/stores/job_values.h"
#include "common/stores/user_switches.h"
#include "platform/security.h"
#include "platform/spooler.h"

namespace orbelis::render {
namespace {

// The types of "UserAuthentic_NoPassWord": what turns the login without a password on.
constexpr int kNoPasswordByPrinterData = 1;
constexpr int kNoPasswordByDeviceOption = 2;

/// The type of "UserAuthentic_UseEngine" with which the device is listed among the servers.
constexpr int kDeviceListedAsServer = 0;

/// What the device calls kAuthServerDevice.
constexpr int kDeviceServerNumber = 101;

bool HasNoPasswordType(const Job& job, int type) {
    return job.capabilities.bUserAuthentic_NoPassWord && job.capabilities.nUserAuthentic_NoPassWord == type;
}

bool ChoosesBetween(const Job& job, std::string_view method, DWORD choice) {
    return OffersAuthUseEngine(job.capabilities) && AuthenticatesBy(job, method) && AuthUseEngine(job) == choice;
}

bool IsLoginWithoutPassword(const Job& job) {
    return UsesSimpleAuth(job) || (HasNoPasswordType(job, kNoPasswordByPrinterData) &&
                                   ReadPrinterData(job.printer, L"NoPassWord").AsDword() == 1u);
}

/// The last server that a registered user may choose; 0 when there is no choice.
int LastSelectableServer(const Job& job) {
    const ModelCapabilities& model = job.capabilities;
    if (model.bUserAuthentic_UseEngine && model.nUserAuthentic_UseEngine == kDeviceListedAsServer) {
        return AuthenticatesBy(job, kByServer) || AuthenticatesBy(job, kByDeviceOrServer) ? kAuthServerDevice : 0;
    }
    return AuthenticatesBy(job, kByServer) || ChoosesBetween(job, kByDeviceOrServer, 0) ? kAuthServerLast : 0;
}

}  // namespace

std::optional<std::wstring> LogonNameForDevice() {
    constexpr std::size_t kMaxUtf8Size = 260;
    std::wstring name = LogonUserName();
    if (name.empty() || ToUtf8(name).size() > kMaxUtf8Size) return std::nullopt;
    return name;
}

bool AuthenticatesBy(const Job& job, std::string_view method) {
    return job.OptionIs("DevUserAuthentication", method);
}

DWORD AuthUseEngine(const Job& job) {
    if (!IsUiVariantKey("OTHERTAB_ENABLE")) return 0;
    return ReadAuthUseEngine(job.printer).value_or(job.capabilities.nAuthUseEngineDefault);
}

bool UsesServer(const Job& job) {
    return AuthenticatesBy(job, kByServer) || AuthenticatesBy(job, kByDeviceOrServer) ||
           ChoosesBetween(job, kByDeviceOrMiddleServer, 1);
}

bool UsesMiddleServer(const Job& job) {
    return AuthenticatesBy(job, kByMiddleServer) || ChoosesBetween(job, kByDeviceOrMiddleServer, 0);
}

bool OffersSingleSignOn(const Job& job) {
    return IsSingleSignOnOn(job.devOption, *job.model.pDeviceOptions);
}

bool OffersSimpleAuth(const Job& job) {
    return job.capabilities.bSimpleAuthentication || HasNoPasswordType(job, kNoPasswordByDeviceOption);
}

// Only what the plug-in left for this user counts, not the printer's own record.
bool UsesSimpleAuth(const Job& job) {
    if (!OffersSimpleAuth(job)) return false;
    DevOption ofUser{};
    ReadOptionIdList(job.userKey, ofUser);
    return IsDeviceOptionValue(ofUser, *job.model.pDeviceOptions, "OpSimpleAuth", "EnaOpSimpleAuth");
}

int AuthServerNumber(const Job& job) {
    const bool hasChoice = AuthenticatesBy(job, kByDeviceOrServer) || AuthenticatesBy(job, kByDeviceOrMiddleServer);
    if (hasChoice && AuthUseEngine(job) == 1) return kDeviceServerNumber;

    const int server = job.user.nAuthServer;
    if (job.settings.nUserType == kUserPublic || server < kAuthServerFirst || server > LastSelectableServer(job)) {
        return kAuthServerFirst;
    }
    return server == kAuthServerDevice ? kDeviceServerNumber : server;
}

int ControlCount(const Job& job) {
    return std::clamp<int>(job.middleServer.entryCount, 0, std::size(job.middleServer.entries));
}

std::optional<std::wstring> DefaultLoginValue(const Job& job) {
    const InterimUIEntry& control = job.CurrentControl();
    if (job.capabilities.bSimpleAuthentication && UsesSimpleAuth(job)) {
        if (control.IsText() && control.role == kInterimRoleUserName) return LogonNameForDevice();
        if (control.IsText() && control.role == kInterimRolePassword) return L"";
    } else if (IsLoginWithoutPassword(job)) {
        if (TextOf(control.szKey) == job.capabilities.szUseDefaultLoginControlID) return LogonNameForDevice();
        if (TextOf(control.szKey) == job.capabilities.szUseDefaultPassWordControlID) return L"";
    }
    return std::nullopt;
}

bool IsSystemAccount(std::wstring_view name) {
    return name == L"system" || name == L"SYSTEM";
}

}  // namespace orbelis::render
