#include "dproc/mfp/uni/device/user_box_fetch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "common/device/auth_options.h"
#include "common/device/middle_server_refresh.h"
#include "common/device/print_start_checks.h"
#include "common/device/session_operations.h"
#include "common/model/capabilities/authentication.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/model_registry.h"
#include "common/stores/device_address.h"
#include "common/stores/user_auth_store.h"

namespace orbelis {
namespace {

/// The proof of a single sign-on that goes with the login: the device's context and the signature of its message.
struct SingleSignOnLogin {
    uint32_t contextId = 0;
    uint32_t capacity = kMaxSingleSignOnToken;
    char micToken[kMaxSingleSignOnToken] = {};
};

bool IsVersion62(double version) {
    return std::abs(version - 6.2) < 0.001;
}

bool UsesSingleSignOn(const ModelContext& model, const DevOption& devOption, const DocDMode& settings) {
    return model.pCapabilities->bSingleSignOn && settings.nSingleSignOn == 1 &&
           IsSingleSignOnOn(devOption, *model.pDeviceOptions);
}

/// The exchange through which the device accepts the Windows user; what it leaves in the user's store goes with the
/// login.
std::unique_ptr<SingleSignOnLogin> SignOn(const UserBoxFetch& fetch, const std::string& address) {
    DevOption devOption = *fetch.devOption;
    std::optional<SecurityLibrary> library;
    if (!fetch.provider) library.emplace();
    const SecurityProvider& provider = fetch.provider ? *fetch.provider : library->Provider();
    int status = 0;
    if (!provider.Usable() ||
        !SingleSignOnOpenAPI(fetch.printer, devOption, fetch.com, address.c_str(), nullptr, &status, provider))
        return nullptr;
    const std::optional<uint16_t> contextId = kSecurityContexId.Read(fetch.printer);
    std::optional<MicToken> mic = kMICToken.Read(fetch.printer);
    if (!contextId || !mic) return nullptr;
    const std::optional<std::string> text = EncodeBase64(ByteView(mic->data(), kMicTokenSize), kMaxSingleSignOnToken);
    SecureZeroMemory(mic->data(), mic->size());
    if (!text) return nullptr;
    auto login = std::make_unique<SingleSignOnLogin>();
    login->contextId = *contextId;
    std::ranges::copy(*text, login->micToken);
    return login;
}

bool LogIn(const UserBoxFetch& fetch, const ModelContext& model, OAPISession& session, double version,
           const SingleSignOnLogin* signOn) {
    SettingsLogin login = ModelLogin(fetch.printer, *fetch.devOption, *fetch.settings, fetch.useEngine);
    login.updatedSettings = fetch.settings;
    // A device of 6.2 is first asked to take the user without a password, and then with it.
    uint32_t simpleLogin = IsVersion62(version)
                               ? 0
                               : NeedsFullLogin(*model.pCapabilities, *fetch.devOption, *model.pDeviceOptions, version);
    if (OAPISessionLoginForUserSetting(session, login, &simpleLogin, signOn) == 0) return true;
    if (signOn) return false;
    simpleLogin = IsVersion62(version)
                      ? 1
                      : NeedsFullLogin(*model.pCapabilities, *fetch.devOption, *model.pDeviceOptions, version);
    return OAPISessionLoginForUserSetting(session, login, &simpleLogin, nullptr) == 0;
}

/// The pages, until one is short or the list is full. A page may claim more than it can hold, or than is left room
/// for: only what fits is taken.
bool FetchPages(OAPISession& session, UserBoxListRequest& request, std::vector<UserBoxEntry>& boxes) {
    const auto page = std::make_unique<UserBoxPage>();
    while (boxes.size() < kMaxUserBoxes) {
        *page = {};
        if (!OAPISessionGetUserBoxList(session, &request, page.get())) return false;
        const size_t taken = std::min({size_t{page->count}, kUserBoxPageSize, kMaxUserBoxes - boxes.size()});
        boxes.insert(boxes.end(), page->entries, page->entries + taken);
        request.first += static_cast<uint32_t>(taken);
        if (page->count < kUserBoxPageSize) break;
    }
    return true;
}

}  // namespace

bool FetchUserBoxList(const UserBoxFetch& fetch, UserBoxListRequest& request, std::vector<UserBoxEntry>& boxes) {
    if (!fetch.printer || !fetch.devOption || !fetch.settings) return false;
    const ModelContext& model = CurrentModel();
    const DevOption& devOption = *fetch.devOption;
    const std::string address = GetDeviceAddressText(fetch.printer, devOption);
    if (address.empty()) return false;

    const CheckSession check(fetch.printer, devOption, fetch.com, address.c_str());
    if (!check.Get() || !check.HostStored()) return false;
    OAPISession& session = *check.Get();
    const double version = GetDeviceOAPIVersion(*model.pCapabilities, devOption, *model.pDeviceOptions);
    if (!RefreshMiddleServerControlInfo({.session = &session,
                                         .com = fetch.com,
                                         .printer = fetch.printer,
                                         .refreshWanted = !IsNewOAPIVersion(version),
                                         .useEngine = fetch.useEngine}))
        return false;

    std::unique_ptr<SingleSignOnLogin> signOn;
    if (UsesSingleSignOn(model, devOption, *fetch.settings)) {
        signOn = SignOn(fetch, address);
        if (!signOn) return false;
    }
    const bool loggedIn = LogIn(fetch, model, session, version, signOn.get());
    if (signOn) SecureZeroMemory(signOn.get(), sizeof *signOn);
    return loggedIn && FetchPages(session, request, boxes);
}

}  // namespace orbelis
