#include "cpsui/normal/plugin/devmode/private_devmode.h"

#include <algorithm>
#include <cstring>

#include "common/devmode/merge_fields.h"
#include "common/devmode/mono_driver.h"
#include "common/devmode/public_fields.h"
#include "common/model/ui_variants.h"
#include "common/paper/binding.h"
#include "common/records/devmode.h"
#include "common/stores/dev_option_store.h"
#include "common/stores/form_list_store.h"
#include "common/stores/user_auth_store.h"
#include "common/stores/user_switches.h"
#include "cpsui/normal/plugin/devmode/paper_merge.h"
#include "cpsui/normal/plugin/user_settings.h"
#include "platform/host_process.h"
#include "platform/os_version.h"
#include "platform/spooler.h"

namespace orbelis::plugin {
namespace {

constexpr int kApplicationTrays[] = {kTrayAuto, kTray1, kTray2, kTray3, kTray4, kTray5, kTrayManual, kTrayLct};

/// With zeros for the fields that an older, shorter DEVMODE lacks.
DEVMODEW WholeCopyOf(const DEVMODEW& devMode) {
    DEVMODEW copy{};
    std::memcpy(&copy, &devMode, std::min<std::size_t>(devMode.dmSize, sizeof copy));
    return copy;
}

/// Later systems make collated copies themselves for a device that cannot.
void SetCollate(DEVMODEW& devMode, bool deviceCollates, short collate) {
    const bool offered = deviceCollates || !QueryOsVersion().IsNt4();
    devMode.dmFields = offered ? devMode.dmFields | DM_COLLATE : devMode.dmFields & ~DM_COLLATE;
    devMode.dmCollate = offered ? collate : DMCOLLATE_FALSE;
}

void FillDefaults(const BoundPrinter& printer, const OEMDMPARAM& param, DocDMode& settings) {
    settings = printer.model.DocDModeDefault;
    ApplyMonoDriverSettings(printer.capabilities, printer.handle, settings);
    // The core takes the defaults of these fields from the DEVMODE that it gave as input.
    if (DEVMODEW* input = param.pPublicDMIn) {
        input->dmPaperSize = settings.nPaperSize;
        input->dmMediaType = settings.nMediaType;
        input->dmDefaultSource = settings.nDefaultSource;
        input->dmPrintQuality = settings.nResoH;
        input->dmYResolution = settings.nResoV;
        SyncDevModeColor(printer.capabilities, settings, *input);
    }
    if (settings.nColorMatch != kColorMatchIcm) settings.ColorICM.nMethod = kIcmMethodNone;
    if (DEVMODEW* output = param.pPublicDMOut) {
        const bool deviceCollates = ReadDeviceCollates(printer.handle);
        SetCollate(*output, deviceCollates, deviceCollates);
        output->dmICMMethod = DMICMMETHOD_NONE;
        settings.bCollate = false;
    }
}

/// Brings the public fields and the private settings of a conversion or a merge into agreement.
class Reconciler {
public:
    Reconciler(const BoundPrinter& printer, const DEVMODEW& input, DEVMODEW& output, DocDMode& settings)
        : printer_(printer), input_(input), output_(output), settings_(settings) {}

    void TakeCopiesAndOrientation() {
        if (input_.dmFields & DM_COPIES) {
            MergeCopies(capabilities_, input_, settings_);
            output_.dmCopies = settings_.nCopies;
        }
        if (input_.dmFields & DM_ORIENTATION) {
            MergeOrientation(input_, settings_);
            output_.dmOrientation = settings_.nOrientation;
        }
    }

    void Run(bool isMerge) {
        // A value out of range, from a damaged store, would make the whole DEVMODE invalid: the output keeps its own.
        const bool collates = IsPublicFieldInRange(input_, DM_COLLATE);
        SetCollate(output_, ReadDeviceCollates(printer_.handle), collates ? input_.dmCollate : output_.dmCollate);
        MergePaper(printer_, input_, output_, settings_);
        if ((input_.dmFields & DM_SCALE) && IsPublicFieldInRange(input_, DM_SCALE)) output_.dmScale = input_.dmScale;
        TakeTray();
        output_.dmICMMethod = settings_.ColorICM.nMethod;
        if (input_.dmFields & DM_COLOR) MergeColor(capabilities_, printer_.handle, output_, settings_);
        TakeDuplex();
        TakeResolution(isMerge);
        if (capabilities_.bBindingEdge) FitBindingToOrientationCore(capabilities_, settings_);
        DropOverlayWithoutForms();
        SyncDevModeColor(capabilities_, settings_, output_);
    }

private:
    void TakeTray() {
        const bool known = std::ranges::count(kApplicationTrays, input_.dmDefaultSource) > 0;
        settings_.nDefaultSource = output_.dmDefaultSource = known ? input_.dmDefaultSource : kTrayAuto;
        output_.dmFields |= DM_DEFAULTSOURCE;
    }

    void TakeDuplex() {
        if (IsExcelJob(printer_.handle)) {
            // Excel gets its own value back and is not told that it counts; the private settings decide.
            output_.dmFields &= ~DM_DUPLEX;
            output_.dmDuplex = input_.dmDuplex;
            if (IsBoundByDevice(capabilities_, settings_)) AdjustNupAutoBinding(settings_, settings_.nOrientation);
        } else if (input_.dmFields & DM_DUPLEX) {
            if (IsBoundByDevice(capabilities_, settings_)) MergeBoundDuplex(input_, settings_);
            MergeDuplex(capabilities_, input_, settings_);
            SyncDevModeDuplex(capabilities_, settings_, output_);
        }
    }

    void TakeResolution(bool isMerge) {
        constexpr DWORD kResolutionFields = DM_PRINTQUALITY | DM_YRESOLUTION;
        if (!(input_.dmFields & kResolutionFields)) return;
        MergeResolution(capabilities_, input_, settings_);
        // The core has merged its own choice into the output, which therefore wins.
        if (isMerge && (output_.dmFields & kResolutionFields) == kResolutionFields) {
            MergeResolution(capabilities_, output_, settings_);
        }
    }

    void DropOverlayWithoutForms() {
        if (capabilities_.nOverlay_DlgType != kPrinterOverlay || !settings_.bOverlay) return;
        if (!ReadFormPaths(printer_.handle).empty()) return;
        settings_.bOverlay = false;
        CopyText(settings_.szOvlFname_PS, L"");
    }

    const BoundPrinter& printer_;
    const ModelCapabilities& capabilities_ = printer_.capabilities;
    const DEVMODEW input_;
    DEVMODEW& output_;
    DocDMode& settings_;
};

void TakeInput(const BoundPrinter& printer, const OEMDMPARAM& param, bool isMerge, DocDMode& settings) {
    if (!param.pOEMDMIn) return;
    const DocDMode* incoming = IncomingRecord(param);
    const bool valid = incoming && IsDocDModeValid(param.pPublicDMIn, *incoming, printer.model.DocDModeDefault);
    settings = valid ? *incoming : printer.model.DocDModeDefault;
    if (!param.pPublicDMIn) return;

    DEVMODEW noOutput{};
    Reconciler reconciler(printer, WholeCopyOf(*param.pPublicDMIn), param.pPublicDMOut ? *param.pPublicDMOut : noOutput,
                          settings);
    if (valid) reconciler.TakeCopiesAndOrientation();
    if (param.pPublicDMOut) reconciler.Run(isMerge);
}

void StampEnvironment(HANDLE printer, DocDMode& settings) {
    CopyText(settings.szProcessName, GetProcessImageName());
    if (!printer || printer == INVALID_HANDLE_VALUE) return;
    settings.bPrinterConnection = IsPrinterConnection(printer);
    const OsVersion version = QueryOsVersion();
    settings.dwOsMajorVersion = version.major;
    settings.dwOsMinorVersion = version.minor;
    settings.dwOsPlatformId = version.platform;
}

/// A secure print without an ID takes the user's stored one. Failing that it is an ordinary print, unless the user will
/// be asked when the job starts.
void CompleteSecurePrint(const BoundPrinter& printer, DocDMode& settings) {
    if (settings.SecurePrintId[0]) return;
    DocDMode stored = settings;
    LoadUserSettingInfo(printer.handle, stored, printer.devOption, UsesMiddleServer(printer));
    if (stored.SecurePrintId[0]) {
        settings = stored;
    } else if (settings.nOutputMethod == kOutputSecurePrint && !printer.devOption.FixSecurePrint &&
               !printer.devOption.PopupUserSettingDlg) {
        settings.nOutputMethod = kOutputPrint;
    }
}

void ApplyPrinterPolicy(const BoundPrinter& printer, DocDMode& settings) {
    if (IsUiVariantKey("_PRP_CONFIG_TYPE2") && printer.IsSecurePrintForced())
        settings.nOutputMethod = kOutputSecurePrint;
    if (!printer.AllowsPublicUser()) settings.nUserType = settings.nMiddleServerUserType = kUserRegistered;
    if (!IsUiVariantKey("_DLG_USRSET_TYPE1")) CompleteSecurePrint(printer, settings);
}

}  // namespace

const DocDMode* IncomingRecord(const OEMDMPARAM& param) {
    if (!param.pOEMDMIn || (param.pPublicDMIn && !HasDocDModeExtraSize(*param.pPublicDMIn))) return nullptr;
    const auto* record = static_cast<const DocDMode*>(param.pOEMDMIn);
    return record->dwSize == sizeof(DocDMode) ? record : nullptr;
}

HRESULT ProcessDocDMode(DWORD mode, OEMDMPARAM& param) {
    const DWORD room = param.cbBufSize;
    if (mode == OEMDM_SIZE) param.cbBufSize = sizeof(DocDMode);
    if (!param.pOEMDMOut) return mode == OEMDM_DEFAULT ? E_FAIL : S_OK;
    // A room that is stated and too small is refused with an error rather than written past; not every core states
    // the size of the output, and one that does not gets the record.
    if (room != 0 && room < sizeof(DocDMode)) return mode == OEMDM_SIZE ? S_OK : FailWith(ERROR_INSUFFICIENT_BUFFER);

    DocDMode& settings = *static_cast<DocDMode*>(param.pOEMDMOut);
    const BoundPrinter printer(param.hPrinter);
    if (mode == OEMDM_DEFAULT) FillDefaults(printer, param, settings);
    if (mode == OEMDM_CONVERT || mode == OEMDM_MERGE) TakeInput(printer, param, mode == OEMDM_MERGE, settings);
    if (mode == OEMDM_MERGE) SetDocDModeHeader(settings);
    StampEnvironment(printer.handle, settings);
    ApplyPrinterPolicy(printer, settings);
    SetDocDModeChecksum(settings);
    return S_OK;
}

}  // namespace orbelis::plugin
