/*
 * Gathers what the constraints need to know of the system, the host process and the printer.
 * GetHostEnvironment queries once and keeps the result for the sheet, while RefreshHostEnvironment
 * reads three fields again at each call. Those three are not filled in by the first query, so the
 * refresh must come before anything relies on them.
 */
#include "dproc/mfp/uni/constraints/host_environment.h"

#include <optional>

#include "base/text.h"
#include "common/dialogs/locals.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/constraints/download_manager.h"
#include "platform/host_process.h"
#include "platform/os_version.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

HostEnvironment QueryEnvironment(const PageContext* context) {
    HostEnvironment environment{
        .vista = QueryOsVersion().IsVistaOrLater(),
        .ownBlock = IsKind0Page(context),
        .mono = IsUiVariantKey("_PRP_QUALTY_MFP_C") && CurrentModel().pCapabilities->nSelectColorUI == 0,
        .splwow = IsHostProcess(L"SPLWOW64.EXE"),
        .explorer = IsHostProcess(L"Explorer.EXE"),
        .excel = IsHostProcess(L"EXCEL.EXE"),
    };
    // Without a printer handle or printer information, the administrator and connection fields
    // keep their defaults.
    const HANDLE printer = GetPagePrinterHandle(context);
    if (!printer) return environment;
    const auto info = QueryPrinter(printer);
    if (!info) return environment;

    // The right is found out by trying to open the printer with it.
    environment.administrator = static_cast<bool>(OpenPrinterByName(PrinterNameOf(printer), PRINTER_ACCESS_ADMINISTER));
    environment.connection = IsPrinterConnection(printer);
    // Either sign is enough: the driver's name can add to the variant's answer but not revoke it.
    environment.mono |= EndsWithNoCase(DriverNameOf(printer), L"Mono");
    return environment;
}

bool IsRawOnly(const PageContext* context) {
    const HANDLE printer = GetPagePrinterHandle(context);
    return printer && printer != INVALID_HANDLE_VALUE && IsPrinterRawOnly(printer);
}

}  // namespace

HostEnvironment& GetHostEnvironment(const PageContext* context) {
    auto& environment = SheetLocal<std::optional<HostEnvironment>>(context);
    // Returned by reference, so that the refresh writes into the kept copy and later callers see
    // it.
    if (!environment) environment = QueryEnvironment(context);
    return *environment;
}

bool IsPrinterUnknownToOldHost(const PageContext* context) {
    const HostEnvironment& host = GetHostEnvironment(context);
    return host.ownBlock && !host.vista && host.splwow && host.connection;
}

const HostEnvironment& RefreshHostEnvironment(const PageContext* context) {
    HostEnvironment& environment = GetHostEnvironment(context);
    environment.rawOnly = IsRawOnly(context);
    environment.downloadManager = IsDLManagerInstalled();
    environment.netFramework3 = IsNetFramework3Installed();
    return environment;
}

}  // namespace orbelis::ui
