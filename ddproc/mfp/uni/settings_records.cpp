// The exports that create and reconcile a printer's settings records outside the property sheets.
#include <algorithm>
#include <cstring>

#include "base/guard.h"
#include "common/devmode/merge_fields.h"
#include "common/devmode/public_devmode.h"
#include "common/exports/device_exports.h"
#include "common/model/capabilities/default_paper.h"
#include "common/model/model_registry.h"
#include "common/model/ui_variants.h"
#include "common/paper/binding.h"
#include "common/paper/combined_papers.h"
#include "common/paper/page_order.h"
#include "common/paper/paper_geometry.h"
#include "common/stores/user_switches.h"
#include "ddproc/mfp/uni/default_devmodes.h"
#include "platform/spooler.h"

namespace orbelis::device {
namespace {

/// Attaches the printer's model. Empty when the printer cannot be opened. The settings' printer slot is never taken in
/// its place, for papers, forms or the Excel switch: the record travels between processes, and a handle of another
/// process names another printer or none in this one.
UniquePrinter AttachPrinter(const wchar_t* name) {
    AttachModelByPrinterName(name);
    return name ? OpenPrinterByName(name) : UniquePrinter();
}

void UpdatePublicFields(HANDLE printer, const wchar_t* printerName, const DocDMode& settings, bool withForms,
                        DEVMODEW& devMode) {
    UpdateCmnDModeArea(printer, settings, devMode, withForms, IcmFields::Kept);
    if (printerName) CopyText(devMode.dmDeviceName, printerName);
}

int RequestedPaper(const ModelCapabilities& capabilities, const DEVMODEW& input) {
    if (input.dmPaperSize != 0) return input.dmPaperSize;
    const auto* paper = FindPaperOfSize(capabilities, input.dmPaperWidth, input.dmPaperLength, kPaperSizeTolerance);
    return paper ? paper->nValue : kPaperUser;
}

void MergePaper(const ModelContext& model, HANDLE printer, bool withForms, const DEVMODEW& input, DocDMode& settings) {
    const ModelCapabilities& capabilities = *model.pCapabilities;
    if (input.dmPaperSize == settings.nPaperSize && input.dmPaperSize != kPaperUser) return;
    const auto papers = ListPapers(capabilities, printer, settings, withForms);
    const auto paper = std::ranges::find(papers, RequestedPaper(capabilities, input), &Paper::code);
    if (paper == papers.end()) return;

    settings.nPaperSize = paper->code;
    settings.sizPaper = paper->size;
    if (paper->code == kPaperUser) {
        settings.sizPaper = ClampUserPaperSize(capabilities, *model.pDeviceOptions, input);
        SetUserPaperSize(capabilities, settings.sizPaper, settings);
    }
    settings.rcMargin.left = paper->margins.left;
    settings.rcMargin.top = paper->margins.top;
    settings.rcMargin.right = paper->margins.right;
    settings.rcMargin.bottom = paper->margins.bottom;
    if (IsServerFormCode(paper->code)) settings.sizServerPaper = settings.sizPaper;
    if (settings.bScaleAuto) settings.nScale = GetFitToPaperZoom(capabilities, settings);
    if (settings.nOutPaperSize == kOutPaperAuto || settings.nOutPaperSize == kOutPaperSameAsOriginal) {
        settings.sizOutPaper = settings.sizPaper;
    }
}

/// The program is the one that the record names, since the caller need not be it.
bool IsExcelRecord(HANDLE printer, const DocDMode& settings) {
    return printer && IsUiVariantKey("OTHERTAB_ENABLE") && EqualsNoCase(TextOf(settings.szProcessName), L"EXCEL.EXE") &&
           GetExcelJobCtrl(printer) != 0;
}

void MergeSides(const ModelCapabilities& capabilities, HANDLE printer, const DEVMODEW& input, DocDMode& settings) {
    const bool bound = IsBoundByDevice(capabilities, settings);
    if (IsExcelRecord(printer, settings)) {
        if (bound) AdjustNupAutoBinding(settings, settings.nOrientation);
    } else if (bound) {
        MergeBoundDuplex(input, settings);
    } else {
        MergeDuplex(capabilities, input, settings);
    }
}

void MergePublicFields(const ModelContext& model, HANDLE printer, bool withForms, const DEVMODEW& input,
                       DocDMode& settings) {
    const ModelCapabilities& capabilities = *model.pCapabilities;
    const DWORD fields = input.dmFields;
    if (fields & DM_ORIENTATION) MergeOrientation(input, settings);
    if (fields & DM_PAPERSIZE) MergePaper(model, printer, withForms, input, settings);
    if ((fields & DM_MEDIATYPE) && FindOptionByValue(capabilities.pMediaTypeList, input.dmMediaType)) {
        settings.nMediaType = input.dmMediaType;
    }
    if (fields & DM_COPIES) MergeCopies(capabilities, input, settings);
    if ((fields & DM_DEFAULTSOURCE) && FindOptionByValue(capabilities.pInTrayList, input.dmDefaultSource)) {
        settings.nDefaultSource = input.dmDefaultSource;
    }
    if (fields & (DM_PRINTQUALITY | DM_YRESOLUTION)) MergeResolution(capabilities, input, settings, SamePair::Last);
    if (fields & DM_COLOR) MergeColor(capabilities, printer, input, settings);
    if (fields & DM_DUPLEX) MergeSides(capabilities, printer, input, settings);

    FitBindingToOrientationCore(capabilities, settings);
    FitPageLayoutToOrientation(settings);
    FitBookletOrderToOrientation(settings);
    FitLayoutModeToOrientation(settings);
}

}  // namespace
}  // namespace orbelis::device

using namespace orbelis;
using namespace orbelis::device;

BOOL WINAPI Prc_ResetDevDMode(DevDMode* device, void*, const wchar_t* printerName) {
    return Guard(FALSE, [&] {
        AttachModelByPrinterName(printerName);
        if (!device) return FALSE;
        *device = DevDMode();
        device->devOption = CurrentModel().DevOptionDefault;
        return TRUE;
    });
}

BOOL WINAPI Prc_ResetDocDMode(DEVMODEW* devMode, DocDMode* settings, void*, const wchar_t* printerName) {
    return Guard(FALSE, [&] {
        GetDefaultDevModes(devMode, settings, printerName);
        return TRUE;
    });
}

BOOL WINAPI Prc_UpdateCmnDModeArea(DEVMODEW* devMode, const DocDMode* settings, const DevDMode* device, void*,
                                   const wchar_t* printerName) {
    return Guard(FALSE, [&] {
        const UniquePrinter printer = AttachPrinter(printerName);
        if (!devMode || !settings) return FALSE;
        UpdatePublicFields(printer.Get(), printerName, *settings, device && device->devOption.UseServerForm, *devMode);
        return TRUE;
    });
}

BOOL WINAPI Prc_MergeDMode(DEVMODEW* output, DocDMode* settings, void*, const DEVMODEW* input,
                           const wchar_t* printerName, const DevOption* devOption) {
    return Guard(FALSE, [&] {
        const UniquePrinter printer = AttachPrinter(printerName);
        if (!output || !settings || !input) return FALSE;
        const bool withForms = devOption && devOption->UseServerForm;
        MergePublicFields(CurrentModel(), printer.Get(), withForms, *input, *settings);
        const bool validCollate = input->dmCollate == DMCOLLATE_FALSE || input->dmCollate == DMCOLLATE_TRUE;
        if ((input->dmFields & DM_COLLATE) && validCollate) output->dmCollate = input->dmCollate;
        UpdatePublicFields(printer.Get(), printerName, *settings, withForms, *output);
        return TRUE;
    });
}

int WINAPI Prc_GetDefaultInPaperKey(char* keyword, int size, const DataFileReader* file, HANDLE printer) {
    return Guard(0, [&] {
        AttachModelByPrinterHandle(printer);
        const ModelContext& model = CurrentModel();
        if (!file && model.dataFile) file = &*model.dataFile;
        const std::string paper = file ? GetDefaultPaperNameForLocale(*model.pCapabilities, *file) : "";
        if (keyword && size > 0) {
            std::memset(keyword, 0, size);
            paper.copy(keyword, size - 1);
        }
        return static_cast<int>(paper.size()) + 1;
    });
}
