/*
 * Builds the settings that a printer starts with and the public DEVMODE that matches them. The
 * model is attached by printer name first, because the defaults come from the current model. The
 * private settings are filled next, and the public fields are derived from them last.
 */
#include "common/devmode/default_devmodes.h"

#include "base/text.h"
#include "common/devmode/mono_driver.h"
#include "common/devmode/public_devmode.h"
#include "common/model/model_context.h"
#include "common/model/model_registry.h"
#include "common/stores/first_preset.h"
#include "platform/spooler.h"

namespace orbelis {

std::optional<DocDMode> ReadFirstEasySetOemDev(HANDLE printer) {
    return printer ? ReadPrinterData(printer, kEasySetFirstOemDev).As<DocDMode>() : std::nullopt;
}

DocDMode GetDefaultDocSettings(HANDLE printer) {
    // A preset is returned as it stands, so the monochrome changes below reach only the model's
    // own defaults.
    if (const auto preset = ReadFirstEasySetOemDev(printer)) return *preset;
    const ModelContext& model = CurrentModel();
    DocDMode settings = model.DocDModeDefault;
    ApplyMonoDriverSettings(*model.pCapabilities, printer, settings);
    return settings;
}

void GetDefaultDevModes(DEVMODEW* devMode, DocDMode* settings, const wchar_t* printerName) {
    AttachModelByPrinterName(printerName);
    if (!settings) return;
    const UniquePrinter printer = printerName ? OpenPrinterByName(printerName) : UniquePrinter();
    *settings = GetDefaultDocSettings(printer.Get());
    if (!devMode) return;
    UpdateCmnDModeArea(printer.Get(), *settings, *devMode);
    if (printerName) CopyText(devMode->dmDeviceName, printerName);
}

}  // namespace orbelis
