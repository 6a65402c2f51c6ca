#include "common/model/capabilities/machine_info.h"

#include <windows.h>

#include <algorithm>

#include "base/text.h"

namespace orbelis {
namespace {

/// The values of `key` in the entries that fit the machine, the one that counts first.
std::vector<std::string_view> MachineValues(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                                            const DevOption& current, std::string_view key, MachineMatch match) {
    std::vector<std::string_view> values;
    const OptionRecord* machine = CurrentDeviceOptionValue(current, options, "OpMachine");
    if (!machine) return values;
    for (const MachineInfoEntry& entry : capabilities.pMachineInfoList) {
        if (!StartsWithNoCase(entry.name, machine->szKeyword) && !StartsWithNoCase(machine->szKeyword, entry.name)) {
            continue;
        }
        for (const Setting& setting : entry.settings) {
            // A machine's keys may be numbered.
            const bool fits =
                key == "EncryptionKey" ? StartsWithNoCase(setting.name, key) : EqualsNoCase(setting.name, key);
            if (fits) values.push_back(setting.value);
        }
    }
    if (match == MachineMatch::Last) std::ranges::reverse(values);
    return values;
}

int FirstNumberOr(const std::vector<std::string_view>& values, int fallback) {
    return values.empty() ? fallback : LeadingInt(values.front());
}

int FirstRateUnitOr(const std::vector<std::string_view>& values, int fallback) {
    constexpr std::pair<std::string_view, int> kUnits[] = {
        {"PPM", PRINTRATEUNIT_PPM}, {"CPS", PRINTRATEUNIT_CPS}, {"LPM", PRINTRATEUNIT_LPM}, {"IPM", PRINTRATEUNIT_IPM}};
    for (const std::string_view value : values) {
        for (const auto& [name, unit] : kUnits) {
            if (EqualsNoCase(value, name)) return unit;
        }
    }
    return fallback >= PRINTRATEUNIT_CPS && fallback <= PRINTRATEUNIT_IPM ? fallback : PRINTRATEUNIT_PPM;
}

}  // namespace

int GetPrintableWidth(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                      const DevOption& current) {
    return FirstNumberOr(MachineValues(capabilities, options, current, "PrintableWidth", MachineMatch::First),
                         capabilities.nPrintableWidth);
}

std::string_view GetEngineCodeName(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                                   const DevOption& current) {
    const auto names = MachineValues(capabilities, options, current, "EncryptionKey", MachineMatch::First);
    if (!names.empty()) return names.front();
    const OptionRecord* machine = CurrentDeviceOptionValue(current, options, "OpMachine");
    return machine ? std::string_view(machine->szKeyword) : std::string_view();
}

PrintSpeed GetPrintSpeed(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                         const DevOption& current, MachineMatch match) {
    const auto values = [&](std::string_view key) { return MachineValues(capabilities, options, current, key, match); };
    return {FirstNumberOr(values("PrintRate"), capabilities.nPrintRate),
            FirstRateUnitOr(values("PrintRateUnit"), capabilities.nPrintRateUnit),
            FirstNumberOr(values("PrintRatePPM"), capabilities.nPrintRatePPM)};
}

}  // namespace orbelis
