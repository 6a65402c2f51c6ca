#include "cpsui/normal/plugin/sheets/account_data.h"

#include <algorithm>

#include "base/encoding.h"
#include "platform/spooler.h"

namespace orbelis::plugin {
namespace {

constexpr wchar_t kChargeNumberValue[] = L"ChargeNumber";
constexpr wchar_t kHostValue[] = L"Host";

using WideChargeNumber = std::array<wchar_t, sizeof(PrinterUserSettings::chargeNumber)>;
using Host = std::array<wchar_t, sizeof(PrinterUserSettings::host) / sizeof(wchar_t)>;

void WriteFixedText(HANDLE printer, const wchar_t* name, std::wstring_view text) {
    const ByteView bytes = BytesOfText(text);
    WritePrinterData(printer, name, {REG_SZ, {bytes.begin(), bytes.end()}});
}

}  // namespace

void LoadPrinterAccountValues(HANDLE printer, PrinterUserSettings& account) {
    if (const auto number = ReadPrinterData(printer, kChargeNumberValue).AsPadded<WideChargeNumber>()) {
        ToAnsi({number->data(), number->size()}).copy(account.chargeNumber, sizeof account.chargeNumber);
    }
    if (const auto host = ReadPrinterData(printer, kHostValue).AsPadded<Host>()) std::ranges::copy(*host, account.host);
}

void StorePrinterAccountValues(HANDLE printer, const PrinterUserSettings& account) {
    WriteFixedText(printer, kChargeNumberValue, FromAnsi({account.chargeNumber, sizeof account.chargeNumber}));
    WriteFixedText(printer, kHostValue, {account.host, std::size(account.host)});
}

}  // namespace orbelis::plugin
