#include "cpsui/normal/plugin/job/job_start.h"

#include "base/encoding.h"
#include "common/exports/render_exports.h"
#include "common/model/ui_variants.h"
#include "common/records/devmode.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/form_list_store.h"
#include "common/stores/job_values.h"
#include "common/stores/user_key.h"
#include "cpsui/normal/plugin/job/job_notice.h"
#include "cpsui/normal/plugin/job/job_user.h"
#include "cpsui/normal/plugin/job/preview_start.h"
#include "cpsui/normal/plugin/job/release_popups.h"
#include "cpsui/normal/plugin/job_identifier.h"
#include "cpsui/normal/plugin/user_settings.h"
#include "platform/host_process.h"
#include "platform/os_version.h"

extern "C" void WINAPI BdcSetNotifyPrint(const PRINTER_INFO_1A* printer, const char* jobId, const wchar_t* printerName);

namespace orbelis::plugin {
namespace {

/// On these systems a job's DEVMODE does not keep the size that the driver gave it.
bool SpoolerResizesDevModes() {
    const OsVersion version = QueryOsVersion();
    const bool firstVista =
        version.major == 6 && version.minor == 0 && version.isWorkstation && !version.hasServicePack;
    return GetOsClass() <= OsClass::Xp || firstVista;
}

const DocDMode* FindJobDocDMode(const DEVMODEW* devMode) {
    return SpoolerResizesDevModes() || CheckDevModeDocDMode(devMode) ? FindDocDModeInDevMode(devMode) : nullptr;
}

bool PrintsOverlay(const ModelCapabilities& capabilities, const DocDMode& settings) {
    if (capabilities.nOverlay_DlgType == kSoftOverlay) return settings.bOverlay;
    return capabilities.nOverlay_DlgType == kSoftAndPrinter2Overlay && settings.nOverlay_Switch_op == kOverlayModePrint;
}

bool CreatesSharedOverlay(const ModelCapabilities& capabilities, const DocDMode& settings) {
    return capabilities.nOverlay_DlgType == kSoftAndPrinter2Overlay &&
           settings.nOverlay_Switch_op == kOverlayModeCreateShared;
}

void NotifyPrintToDevice(HANDLE printer, const std::string& jobId) {
    const auto notify = SIBLING_EXPORT(Sibling::Notifier, BdcSetNotifyPrint);
    if (!notify) return;
    const SpoolerRecords<PRINTER_INFO_1A> info(QuerySized(
        [&](BYTE* buffer, DWORD size, DWORD* needed) { return GetPrinterA(printer, 1, buffer, size, needed); }));
    if (info) notify(info.begin(), jobId.c_str(), PrinterNameOf(printer).c_str());
}

}  // namespace

// The record that is tested is the one that the job goes on with: a search that skipped a record whose size word is
// not ours would pass the DEVMODE, and the job would then take that record unchecked.
bool CheckDevModeDocDMode(const DEVMODEW* devMode) {
    if (!devMode || !HasDocDModeExtraSize(*devMode)) return false;
    const DocDMode* settings = FindDocDModeInDevMode(devMode);
    return !settings || IsDocDModeValid(devMode, *settings, CurrentModel().DocDModeDefault);
}

bool CreatesOverlay(const ModelCapabilities& capabilities, const DocDMode& settings) {
    if (capabilities.nOverlay_DlgType == kSoftOverlay) return settings.bCreateForm;
    return CreatesSharedOverlay(capabilities, settings) || (capabilities.nOverlay_DlgType == kSoftAndPrinter2Overlay &&
                                                            settings.nOverlay_Switch_op == kOverlayModeCreate);
}

// A job without settings of ours is left to the core before the notice is shown: it asks the user nothing.
std::unique_ptr<JobStart> JobStart::Open(HANDLE printer, HDC dc, DWORD jobId) {
    auto job = QueryJob(printer, jobId);
    const DocDMode* settings = job ? FindJobDocDMode(job->pDevMode) : nullptr;
    return settings ? std::make_unique<JobStart>(printer, dc, std::move(job), *settings) : nullptr;
}

JobStart::JobStart(HANDLE printer, HDC dc, SpoolerRecords<JOB_INFO_2W> job, const DocDMode& settings)
    : printer_(printer), dc_(dc), job_(std::move(job)), settings_(settings) {
    Terminate(settings_.szTreeDomainName, settings_.szExpenseCode, settings_.BoxFileName, settings_.BoxNum);
}

JobStart::~JobStart() {
    SecureZeroMemory(&settings_, sizeof settings_);
}

bool JobStart::Begin() {
    if (!ShowJobStartNotice(printer_, settings_)) {
        Cancel();
        return false;
    }
    previewing_ = settings_.bPrintPreview && IsUiVariantKey("OTHERTAB_ENABLE") && printer_.capabilities.bPrintPreview &&
                  IsNetFramework3Installed();
    if (previewing_) StartPreview(printer_.handle, job_[0]);
    if (!LoadSibling(Sibling::Ui)) return false;
    // The notice and the preview may have taken a while, in which the administrator may have changed the options.
    printer_.devOption = ReadDevOptionRecord(printer_.handle).value_or(DevOption{});
    return true;
}

bool JobStart::CheckOverlayForm(bool always) {
    const auto check = SIBLING_EXPORT(Sibling::Ui, CheckFormFile);
    if (!check || !(always || PrintsOverlay(printer_.capabilities, settings_))) return true;
    if (check(printer_.handle, &settings_, &printer_.devOption)) return true;
    Cancel();
    return false;
}

bool JobStart::CheckDevice() {
    LoadCheckedUserSettings(printer_, settings_);
    PrintStartAuthentication check(printer_, settings_, session_.Get());
    if (!IsPrinted()) return true;
    if (!SIBLING_EXPORT(Sibling::Device, Bidi_PrintStart_GetEncryptionKey)) return false;
    authentication_ = check.Run();
    // The key that the check has just agreed with the device, for the commands that say who prints. A secure print
    // without authentication leaves none: the rendering library then encrypts its password with the model's built-in
    // key, and on a model without an encryption key it reads no key at all.
    if (authentication_ == Answer::Accepted && IsUserAuthOrAccountTrackOn(printer_)) {
        WriteEncryptionKeyInfo(UserKey(), printer_.devOption);
    }
    return true;
}

void JobStart::AskForRelease() {
    if (!IsUiVariantKey("_PRP_CONFIG_TYPE2") || !IsPrinted()) return;
    securePrint_ = RunSecurePrintPopup(printer_, dc_, settings_);
    if (securePrint_ != Answer::Refused) box_ = RunBoxPopup(printer_, settings_, session_.Get());
}

std::optional<FormFileRequest> JobStart::AskForFormFile() {
    WriteOptionIdList(UserKey(), printer_.devOption);
    const auto ask = SIBLING_EXPORT(Sibling::Ui, GetFormFileName);
    if (!ask) return std::nullopt;
    const std::wstring printerName = PrinterNameOf(printer_.handle);
    const std::wstring driverName = DriverNameOf(printer_.handle);
    FormFileRequest request{FormFileMode::Save, printer_.model.szMakerName.c_str(), printerName.c_str(),
                            driverName.c_str(), GetActiveWindow()};
    if (CreatesSharedOverlay(printer_.capabilities, settings_)) {
        request.fixedFolder = TRUE;
        CopyText(request.folder, TextOf(printer_.devOption.OverlaySharedFolder));
    }
    if (!ask(&request)) {
        Cancel();
        return std::nullopt;
    }
    Terminate(request.path, request.formName);
    AppendFormPath(printer_.handle, request.path);
    WriteCreatedForm(UserKey(), request.path, request.formName);
    request.printerName = request.driverName = nullptr;
    return request;
}

// A refused job is stopped before it is announced, so that a registry that cannot be written lets no refused job
// through to the device.
bool JobStart::Finish() {
    if (authentication_ == Answer::Refused) ExtEscape(dc_, kEscapeSuppressOutput, 0, nullptr, 0, nullptr);
    if (authentication_ == Answer::Refused || securePrint_ == Answer::Refused || box_ == Answer::Refused) Cancel();

    const RegistryKey key = UserKey();
    WriteOptionIdList(key, printer_.devOption);
    const bool releasesJobs = IsUiVariantKey("_PRP_CONFIG_TYPE2");
    if ((releasesJobs || IsUiVariantKey("_PRP_CONFIG_TYPE1")) && !AnnounceJob(key)) return false;
    StoreJobUser(key, printer_, authentication_ == Answer::Accepted ? &settings_ : nullptr);
    if (releasesJobs) StoreSecurePrint(key, securePrint_ == Answer::Accepted ? &settings_ : nullptr);
    return true;
}

bool JobStart::AnnounceJob(const RegistryKey& key) const {
    const std::string identifier = MakeJobIdentifier().value_or("");
    if (!key.Write(kJobIdValue, StoredValue::Text(FromAnsi(identifier)))) return false;
    NotifyPrintToDevice(printer_.handle, identifier);
    return true;
}

// The handle of the event is busy with the job, and may not be allowed to cancel it.
void JobStart::Cancel() const {
    const UniquePrinter printer = OpenPrinterByName(PrinterNameOf(printer_.handle));
    if (printer) ControlJob(printer.Get(), job_->JobId, JOB_CONTROL_CANCEL);
}

RegistryKey JobStart::UserKey() const {
    return OpenPrinterUserKey(printer_.handle, KeyMode::Create);
}

}  // namespace orbelis::plugin
