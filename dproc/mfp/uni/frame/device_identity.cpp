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
namespace {

constexpr std::string_view kDigitsTag = "<BDC>";
constexpr std::string_view kTypedTag = "<UI_>";
constexpr size_t kMacDigits = 12;

std::string DigitsOf(std::string typed) {
    std::erase_if(typed, [](char character) { return !std::isxdigit(static_cast<unsigned char>(character)); });
    return typed.size() >= kMacDigits ? typed.substr(0, kMacDigits) : "";
}

std::string InPairs(std::string_view digits) {
    std::string typed;
    for (size_t at = 0; at < digits.size(); at += 2) typed.append(at == 0 ? "" : "-").append(digits.substr(at, 2));
    return typed;
}

}  // namespace

std::string ConvertMacAddress(std::string_view stored, MacAddressForm form) {
    const bool digits = stored.starts_with(kDigitsTag);
    if (!digits && !stored.starts_with(kTypedTag)) return {};
    const std::string address(stored.substr(kDigitsTag.size()));
    if (digits == (form == MacAddressForm::Digits)) return address;
    return digits ? InPairs(address) : DigitsOf(address);
}

std::string GetStoredMacAddress(HANDLE printer, MacAddressForm form) {
    return ConvertMacAddress(TextCipher(printer).DecryptUIText(GetPrinterMacAddress(printer)).View(), form);
}

void LoadStoredMacAddress(const PageContext* context) {
    SheetState* sheet = GetSheetState(context);
    if (!sheet) return;
    std::ranges::copy(sheet->macAddress, sheet->macAddressBackup);
    const std::string address = GetStoredMacAddress(GetPagePrinterHandle(context), MacAddressForm::Typed);
    if (!address.empty()) CopyText(sheet->macAddress, FromAnsi(address));
}

void UpdateDeviceAddress(HWND owner, const PageContext* context) {
    const DevOption* options = GetDevOptionRecord(context);
    SheetState* sheet = GetSheetState(context);
    if (!options || !sheet) return;
    const HANDLE printer = GetPagePrinterHandle(context);
    if (options->CustomAcquisition == kAddressStored) {
        CopyText(sheet->deviceAddress, GetDeviceAddressText(printer, *options));
    } else if (options->CustomAcquisition == kAddressFromPort) {
        // The query outlives the sheet when it does not answer, so it opens the printer for itself.
        const auto address = AskWhileWaiting<std::string>(printer, owner, [name = PrinterNameOf(printer)] {
            const UniquePrinter own = OpenPrinterByName(name);
            return own ? GetPrinterDeviceAddress(own.Get()) : std::string();
        });
        CopyText(sheet->deviceAddress, address.value_or(""));
    }
}

}  // namespace orbelis::ui
