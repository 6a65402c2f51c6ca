#include "common/stores/fix_setting_list.h"

#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/records/option_values.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr wchar_t kValueName[] = L"DD-FixSetting";

}  // namespace

std::optional<FixSettingRecord> ReadFixSettingList(HANDLE printer) {
    return ReadPrinterData(printer, kValueName).As<FixSettingRecord>();
}

bool WriteFixSettingList(HANDLE printer, const FixSettingRecord& list) {
    return WritePrinterData(printer, kValueName, StoredValue::Binary(BytesOfRecord(list)));
}

bool IsInFixSettingList(const FixSettingRecord& list, std::string_view name) {
    const auto used = std::span(list.entries).first(std::min<size_t>(list.count, std::size(list.entries)));
    return std::ranges::any_of(used, [&](const FixSetting& entry) { return EqualsNoCase(TextOf(entry.key), name); });
}

bool IsFixSecurePrintWithFreeOutput(const ModelCapabilities& capabilities, const DevOption& current,
                                    const DeviceOptionList& options, const FixSettingRecord& list) {
    return IsFixSecurePrint(capabilities, current, options) && !IsInFixSettingList(list, "OutputMethod");
}

bool IsFixSecurePrintForPrinter(const ModelCapabilities& capabilities, const DevOption& current,
                                const DeviceOptionList& options, HANDLE printer) {
    return IsFixSecurePrintWithFreeOutput(capabilities, current, options,
                                          ReadFixSettingList(printer).value_or(FixSettingRecord()));
}

bool IsSecurePrintDataMissing(const ModelCapabilities& capabilities, const DevOption& current,
                              const DeviceOptionList& options, HANDLE printer, const DocDMode& settings) {
    if (!FindOptionByValue(capabilities.pOutputMethodList, kOutputSecurePrint)) return false;
    if (current.PopupUserSettingDlg) return false;
    if (settings.nOutputMethod != kOutputSecurePrint &&
        !IsFixSecurePrintForPrinter(capabilities, current, options, printer))
        return false;
    return !settings.SecurePrintId[0] ||
           (current.SecurePrintModeChoice && TextCipher(printer).GetPassword(settings.SecPassword).empty());
}

}  // namespace orbelis
