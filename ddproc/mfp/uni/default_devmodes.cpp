/*
 * Builds a printer's default settings from its stored first preset or, failing that, from the
 * attached model's defaults. The locale's paper is written into those shared model defaults first,
 * so the settings copied from them afterwards carry it. A public DEVMODEW, when given, is then
 * filled from the result.
 */
#include "ddproc/mfp/uni/default_devmodes.h"

#include "base/text.h"
#include "common/devmode/mono_driver.h"
#include "common/devmode/public_devmode.h"
#include "common/model/capabilities/default_paper.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "common/paper/paper_codes.h"
#include "common/stores/first_preset.h"
#include "platform/spooler.h"

namespace orbelis {

std::optional<DocDMode> ReadFirstEasySetOemDev(HANDLE printer) {
    return printer ? ReadPrinterData(printer, kEasySetFirstOemDev).As<DocDMode>() : std::nullopt;
}

// Changes the current model in place, so later readers of its defaults see the new paper too.
// Without a data file or a matching paper record, the defaults stay as they were.
void ApplyLocaleDefaultPaper(ModelContext& model) {
    if (!model.dataFile) return;
    const DataFileReader& file = *model.dataFile;
    const auto paper = FindPaperSizeRecord(file, GetDefaultPaperNameForLocale(*model.pCapabilities, file));
    if (!paper) return;
    DocDMode& defaults = model.DocDModeDefault;
    const auto [left, top, right, bottom] = paper->margins;
    defaults.nPaperSize = static_cast<std::int16_t>(paper->value);
    defaults.sizPaper = MakeSize16(paper->width, paper->length);
    defaults.rcMargin = {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
                         static_cast<std::int16_t>(right), static_cast<std::int16_t>(bottom)};
    // Needs the new sizPaper set above; any other output paper keeps its own size.
    if (defaults.nOutPaperSize == kOutPaperSameAsOriginal) defaults.sizOutPaper = defaults.sizPaper;
}

DocDMode GetDefaultDocSettings(HANDLE printer) {
    // A stored preset is returned whole: neither the locale's paper nor the mono driver settings
    // touch it.
    if (const auto preset = ReadFirstEasySetOemDev(printer)) return *preset;
    const ModelContext& model = CurrentModel();
    DocDMode settings = model.DocDModeDefault;
    ApplyMonoDriverSettings(*model.pCapabilities, printer, settings);
    return settings;
}

void GetDefaultDevModes(DEVMODEW* devMode, DocDMode* settings, const wchar_t* printerName) {
    AttachModelByPrinterName(printerName);
    // With null settings the call still attaches the model, but leaves devMode unwritten.
    if (!settings) return;
    ApplyLocaleDefaultPaper(CurrentModel());
    const UniquePrinter printer = printerName ? OpenPrinterByName(printerName) : UniquePrinter();
    *settings = GetDefaultDocSettings(printer.Get());
    if (!devMode) return;
    UpdateCmnDModeArea(printer.Get(), *settings, *devMode, false, IcmFields::Kept);
    if (printerName) CopyText(devMode->dmDeviceName, printerName);
}

}  // namespace orbelis
