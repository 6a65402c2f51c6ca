/*
 * Fills the MAC and network address fields of the sheet state reached through the page context,
 * from stored values or, for a port-sourced network address, from a query that is waited for;
 * without that state both functions return early.
 */
#include "dproc/mfp/uni/frame/device_identity.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/stores/device_address.h"
#include "common/stores/printer_secrets.h"
#include "dproc/mfp/uni/frame/blocking_query.h"
#include "platform/spooler.h"

namespace orbelis::ui {

void LoadStoredMacAddress(const PageContext* context) {
    SheetState* sheet = GetSheetState(context);
    if (!sheet) return;
    // Taken before the lookup, so with no stored address the backup equals the current value; a
    // second call replaces the backup with what the first one loaded.
    std::ranges::copy(sheet->macAddress, sheet->macAddressBackup);
    const std::string address = GetStoredMacAddress(GetPagePrinterHandle(context), MacAddressForm::Typed);
    if (!address.empty()) CopyText(sheet->macAddress, FromAnsi(address));
}

void UpdateDeviceAddress(HWND owner, const PageContext* context) {
    const DevOption* options = GetDevOptionRecord(context);
    SheetState* sheet = GetSheetState(context);
    if (!options || !sheet) return;
    const HANDLE printer = GetPagePrinterHandle(context);
    // A CustomAcquisition value that matches neither branch leaves deviceAddress as it was.
    if (options->CustomAcquisition == kAddressStored) {
        CopyText(sheet->deviceAddress, GetDeviceAddressText(printer, *options));
    } else if (options->CustomAcquisition == kAddressFromPort) {
        // The query outlives the sheet when it does not answer, so it opens the printer for itself.
        const auto address = AskWhileWaiting<std::string>(printer, owner, [name = PrinterNameOf(printer)] {
            const UniquePrinter own = OpenPrinterByName(name);
            return own ? GetPrinterDeviceAddress(own.Get()) : std::string();
        });
        // No answer and a printer that failed to open both end as empty text, which is copied too,
        // so an earlier address is not kept.
        CopyText(sheet->deviceAddress, address.value_or(""));
    }
}

}  // namespace orbelis::ui
