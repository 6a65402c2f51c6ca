/*
 * Copies the private settings into the public DEVMODE, so that an application reads the same
 * choices there. The model's capabilities come from the current model, which must be attached
 * before the call. Fields that the settings cannot decide keep what the caller put in them, and
 * the paper's name is looked up last.
 */
#include "common/devmode/public_devmode.h"

#include "base/text.h"
#include "common/devmode/public_fields.h"
#include "common/model/model_context.h"
#include "common/paper/combined_papers.h"
#include "common/paper/paper_codes.h"
#include "common/stores/user_switches.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

// nTTFont
constexpr int kSubstituteDeviceFonts = 0;
constexpr int kDownloadFonts = 1;

// The model's papers are looked up without reading the printer's.
std::optional<std::wstring> PaperName(const ModelCapabilities& capabilities, HANDLE printer, const DocDMode& settings,
                                      bool withForms) {
    const int code = settings.nPaperSize;
    if (const PaperSizeEntry* paper = FindPaperSizeEntry(capabilities, code)) return paper->szText;
    // Only a custom code is worth listing the papers for; any other code that the model lacks has
    // no name.
    if (!IsCustomPaperCode(code)) return std::nullopt;
    const auto papers = ListPapers(capabilities, printer, settings, withForms);
    const auto paper = std::ranges::find(papers, code, &Paper::code);
    return paper == papers.end() ? std::nullopt : std::optional(paper->name);
}

}  // namespace

void UpdateCmnDModeArea(HANDLE printer, const DocDMode& settings, DEVMODEW& devMode, bool withForms, IcmFields icm) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    // If the spooler gives no name, the device name already in the DEVMODE stays.
    if (const std::wstring name = PrinterNameOf(printer); !name.empty()) CopyText(devMode.dmDeviceName, name);
    devMode.dmOrientation = settings.nOrientation;
    devMode.dmPaperSize = settings.nPaperSize;
    devMode.dmPaperWidth = settings.sizPaper.cx;
    devMode.dmPaperLength = settings.sizPaper.cy;
    devMode.dmCopies = static_cast<short>(settings.nCopies);
    devMode.dmDefaultSource = settings.nDefaultSource;
    devMode.dmMediaType = settings.nMediaType;
    devMode.dmPrintQuality = settings.nResoH;
    devMode.dmYResolution = settings.nResoV;
    if (icm == IcmFields::Written) {
        devMode.dmICMMethod = settings.ColorICM.nMethod;
        devMode.dmICMIntent = settings.ColorICM.nIntent;
    }
    // Any other nTTFont leaves dmTTOption as the caller set it.
    if (settings.nTTFont == kSubstituteDeviceFonts) devMode.dmTTOption = DMTT_SUBDEV;
    if (settings.nTTFont == kDownloadFonts) devMode.dmTTOption = DMTT_DOWNLOAD;
    SyncDevModeColor(capabilities, settings, devMode);
    // For an Excel job the duplex fields are not synchronised here.
    if (!IsExcelJob(printer)) SyncDevModeDuplex(capabilities, settings, devMode);
    devMode.dmFields |= DM_COLLATE;

    const auto paperName = PaperName(capabilities, printer, settings, withForms);
    CopyText(devMode.dmFormName, paperName.value_or(L""));
    // Without a name, dmFormName is emptied and its flag cleared together, so that the empty text
    // is not taken for a form. With a name, the flag is left as it was and not set here.
    if (!paperName) devMode.dmFields &= ~DM_FORMNAME;
}

}  // namespace orbelis
