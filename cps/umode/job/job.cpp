/*
 * Gathers what one export call needs and writes the user's stored choices into the caller's
 * settings. The constructor first binds references into the DEVOBJ, then runs the helpers in a
 * fixed order: user settings, secure print, printer policy, custom media, and last the user's
 * identity, which may be read from the settings as they then stand. Helpers that take a const Job&
 * still change the caller's record, since the job holds the settings by reference. The destructor
 * seals those changes with a new checksum.
 */
#include "cps/umode/job/job.h"

#include <algorithm>
#include <ranges>

#include "base/exception.h"
#include "common/exports/sibling.h"
#include "common/exports/ui_exports.h"
#include "common/model/ui_variants.h"
#include "common/paper/tray_media.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/fix_setting_list.h"
#include "common/stores/inter_sheet_store.h"
#include "common/stores/job_values.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_key.h"
#include "cps/umode/job/authentication.h"
#include "cps/umode/render_library.h"
#include "platform/security.h"
#include "platform/spooler.h"

namespace orbelis::render {
namespace {

// Runs inside the first member initialiser, so that the later ones can follow the pointers of the
// device unchecked. The public DEVMODE is not tested here, because a job may do without it.
const DEVOBJ& Complete(const DEVOBJ* device) {
    if (!device || !device->pdevOEM || !device->pOEMDM) throw CXDException(E_INVALIDARG);
    return *device;
}

/// Nobody tells us the job's id, so it is taken to be the newest in the queue. Another user's job will not do: its name
/// would go into this user's ticket.
void FillJobIdentity(RenderJobState& state, HANDLE printer) {
    // A queue that cannot be read, or that holds no fitting job, leaves the state as it was.
    const auto jobs = QueryJobs(printer);
    if (!jobs) return;
    const std::wstring user = LogonUserName();
    for (const JOB_INFO_1W& job : jobs | std::views::reverse) {
        // Under a system account the names are not compared and the last job in the queue is
        // taken. For other users, a job without a user name is passed over.
        if (!IsSystemAccount(user) && !(job.pUserName && EqualsNoCase(job.pUserName, user))) continue;
        state.dwJobId = job.JobId;
        CopyText(state.szDocName, job.pDocument ? job.pDocument : L"");
        return;
    }
}

void TakeBoxOfStartingJob(HANDLE printer, DocDMode& settings) {
    const RegistryKey key = OpenAuthGroupKey(printer, AuthGroup::BoxFileName);
    const auto take = [&](const AuthValue<std::wstring>& value, DocField field) {
        // A missing or empty value leaves the field as the settings had it.
        if (const std::wstring text = value.Read(key).value_or(L""); !text.empty()) field.SetText(settings, text);
    };
    take(kBoxFileNameValueTmp, DOC_FIELD(BoxFileName));
    take(kBoxNumberValueTmp, DOC_FIELD(BoxNum));
}

/// The logon name may hold characters that the device refuses.
void DropInvalidUserName(HANDLE printer, DocDMode& settings) {
    constexpr DocField kName = DOC_FIELD(szUserName);
    // One less than the array, to leave room for the terminating null.
    constexpr int kMaxLength = std::extent_v<decltype(DocDMode::szUserName)> - 1;
    const auto check = SIBLING_EXPORT(Sibling::Ui, Prc_TBLimit_CheckString);
    // Without the export there is no verdict, and the name stays.
    if (check && !check("RecipientUserName", std::wstring(kName.WideText(settings)).c_str(), kMaxLength, printer)) {
        kName.SetText(settings, L"");
    }
}

void PrepareJobUserSettings(const Job& job) {
    // True when the model can authenticate users and the method is the middle server. The mixed
    // method counts as well, but only in the UI variant with OTHERTAB_ENABLE and while
    // AuthUseEngine answers 0.
    const bool byMiddleServer = job.capabilities.bUserAuthentication &&
                                (AuthenticatesBy(job, kByMiddleServer) ||
                                 (IsUiVariantKey("OTHERTAB_ENABLE") && AuthenticatesBy(job, kByDeviceOrMiddleServer) &&
                                  AuthUseEngine(job) == 0));
    // Comes first: the box is taken over what was loaded, and the name check needs to know whether
    // the name was defaulted.
    const UserSettingsLoad load = LoadUserSettingInfo(job.printer, job.settings, job.devOption, byMiddleServer);
    if (IsBoxOutput(job.settings.nOutputMethod)) TakeBoxOfStartingJob(job.printer, job.settings);
    if (load.userNameDefaulted && IsMfpVariant()) DropInvalidUserName(job.printer, job.settings);
}

void TakeSecurePrintOfStartingJob(const RegistryKey& userKey, DocDMode& settings) {
    UserSettingInfo info;
    // The record holds a password, so it is wiped on every way out, the early return included.
    const ScopeExit wipe([&] { SecureZeroMemory(&info, sizeof info); });
    if (!IsUiVariantKey("_PRP_CONFIG_TYPE2") || !ReadUserSettingInfo(userKey, info)) return;
    // This variant keeps the ID that the settings have, but still takes the password below.
    if (!IsUiVariantKey("_DLG_USRSET_TYPE1")) DOC_FIELD(SecurePrintId).SetText(settings, TextOf(info.SecurePrintId));
    settings.SecPassword = info.SecPassword;
}

void EnforcePrinterPolicy(const Job& job) {
    const DeviceOptionList& options = *job.model.pDeviceOptions;
    if (IsUiVariantKey("_PRP_CONFIG_TYPE2") &&
        IsFixSecurePrintForPrinter(job.capabilities, job.devOption, options, job.printer)) {
        // Overrides whatever output method the user's settings brought, which is why the policy is
        // applied after they are loaded.
        job.settings.nOutputMethod = kOutputSecurePrint;
    }
    if (!IsPublicUserAccessAllowed(job.devOption, options)) {
        job.settings.nUserType = job.settings.nMiddleServerUserType = kUserRegistered;
    }
}

/// The second side of a custom paper cannot be printed unless the type that it is based on has one.
void ResetImpossibleCustomMedia(const Job& job) {
    DocDMode& settings = job.settings;
    // A media type below the first custom one gives a negative difference, which becomes a huge
    // unsigned number. The single comparison with kCustomMediaCount thus rejects codes on both
    // sides of the range.
    const std::size_t custom = settings.nMediaType - kMediaTypeFirstCustom;
    if (!job.capabilities.bCustomMediaType || custom >= kCustomMediaCount) return;
    const auto* base = FindOptionByValue(job.capabilities.pMediaTypeList, job.devOption.CustomMediaList[custom].media);
    // A base type that the model does not list leaves the choice alone; only a listed one without
    // a second name is reset.
    if (!base || !base->szName2.empty()) return;

    settings.nMediaType = job.model.DocDModeDefault.nMediaType;
    // The tray's own slot is the one that holds its code. Taken as an index, a tray code (257 and on) would point far
    // beyond the ten slots, and beyond the record.
    const std::size_t slot = FindCustomPaperSlot(job.capabilities, settings.nDefaultSource, settings);
    if (slot < kTrayCount) settings.PTInfoEach[slot].nPaperType2 = settings.nMediaType;
}

}  // namespace

// The members are initialised in the order of their declaration, and later ones build on earlier
// ones: the key needs the printer, and the capabilities need the model. A printer without a
// readable option record starts from an empty one.
Job::Job(const DEVOBJ* device, Occasion occasion)
    : model(AttachModel(Complete(device).hPrinter)),
      capabilities(*model.pCapabilities),
      commands(LoadCommandFile(model)),
      printer(device->hPrinter),
      devMode(device->pPublicDM),
      settings(SettingsOf(*device)),
      state(StateOf(*device)),
      userKey(OpenPrinterUserKey(printer, KeyMode::Create)),
      devOption(ReadDevOptionRecord(printer).value_or(DevOption{})) {
    // All that follows holds the user's settings against the device as the plug-in last saw it for this user.
    ReadOptionIdList(userKey, devOption);
    FillJobIdentity(state, printer);
    if (occasion == Occasion::Conversion) PrepareJobUserSettings(*this);
    // Runs on both occasions, unlike the steps around it.
    TakeSecurePrintOfStartingJob(userKey, settings);
    if (occasion == Occasion::Conversion) {
        EnforcePrinterPolicy(*this);
        ResetImpossibleCustomMedia(*this);
    }
    userWasVerified = ReadUserAuth(userKey, user, middleServer);
    // Taken after all the changes above, so that it matches the settings that go into the ticket.
    if (!userWasVerified) user = UserAuthOf(settings);
}

// The checksum covers the caller's record, so nothing may write to the settings after this.
// SecureZeroMemory is used because a plain memset on dying members could be optimised away.
Job::~Job() {
    SetDocDModeChecksum(settings);
    SecureZeroMemory(&user, sizeof user);
    SecureZeroMemory(&middleServer, sizeof middleServer);
}

bool Job::OptionIs(std::string_view option, std::string_view value) const {
    return IsDeviceOptionValue(devOption, *model.pDeviceOptions, option, value);
}

void Job::UsePerPageList() {
    perPage.settings.clear();
    perPage.tabCount = 0;
    if (!settings.CoverMFP.bUsePerPageSet || IsUiVariantKey("_PRP_COVER_TYPE1")) return;
    InterSheetList list = LoadInterSheetList(printer, settings.CoverMFP.nPerPageList);
    // Conflicting entries go before the texts are built. An inserted sheet that stayed in the list
    // would shift the page numbers of the others.
    std::erase_if(list.pages, [](const ISPerPage& page) { return page.fgConflict != 0; });
    perPage.settings = BuildPerPageRangeTexts(list.pages, capabilities.nPPS_TabPaperSetting);
    perPage.tabCount = list.TabPaper.nNumberOfTab;
}

}  // namespace orbelis::render
