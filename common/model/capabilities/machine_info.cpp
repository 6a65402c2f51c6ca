#include "common/model/capabilities/machine_info.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "common/model/capabilities/authentication.h"

namespace orbelis {
namespace {

/// The entries that describe the machine, in their order. A name that is the machine's own outranks the
/// names that merely begin as it does, or "OpMachine1" would take the figures of "OpMachine10".
std::vector<const MachineInfoEntry*> MachineEntries(const ModelCapabilities& capabilities,
                                                    const DeviceOptionList& options, const DevOption& current) {
    std::vector<const MachineInfoEntry*> exact, prefixed;
    const OptionRecord* machine = CurrentDeviceOptionValue(current, options, "OpMachine");
    if (!machine) return exact;
    const std::string_view name = machine->szKeyword;
    for (const MachineInfoEntry& entry : capabilities.pMachineInfoList) {
        if (EqualsNoCase(entry.name, name)) {
            exact.push_back(&entry);
        } else if (StartsWithNoCase(entry.name, name) || StartsWithNoCase(name, entry.name)) {
            prefixed.push_back(&entry);
        }
    }
    // The machine's own entries win over those that merely begin alike: of a family with a C65 and a C650, the C650
    // would otherwise take the other's key and figures whenever the C65 is listed first.
    return exact.empty() ? prefixed : exact;
}

/// The values of `key` in the entries that fit the machine, the one that counts first.
std::vector<std::string_view> MachineValues(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                                            const DevOption& current, std::string_view key, MachineMatch match) {
    std::vector<std::string_view> values;
    for (const MachineInfoEntry* entry : MachineEntries(capabilities, options, current)) {
        for (const Setting& setting : entry->settings) {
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

std::optional<int> RateUnitNamed(std::string_view value) {
    constexpr std::pair<std::string_view, int> kUnits[] = {
        {"PPM", PRINTRATEUNIT_PPM}, {"CPS", PRINTRATEUNIT_CPS}, {"LPM", PRINTRATEUNIT_LPM}, {"IPM", PRINTRATEUNIT_IPM}};
    for (const auto& [name, unit] : kUnits) {
        if (EqualsNoCase(value, name)) return unit;
    }
    return std::nullopt;
}

int FirstRateUnitOr(const std::vector<std::string_view>& values, int fallback) {
    for (const std::string_view value : values) {
        if (const auto unit = RateUnitNamed(value)) return *unit;
    }
    return fallback >= PRINTRATEUNIT_CPS && fallback <= PRINTRATEUNIT_IPM ? fallback : PRINTRATEUNIT_PPM;
}

/// The device library's reading: the rate and its unit come from one entry, the first that names either, and the
/// unit's and the page rate's keys may be numbered.
PrintSpeed SpeedOfFirstEntry(const std::vector<const MachineInfoEntry*>& entries, PrintSpeed speed) {
    bool rateTaken = false;
    std::optional<int> pagesPerMinute;
    for (const MachineInfoEntry* entry : entries) {
        for (const Setting& setting : entry->settings) {
            if (!rateTaken && EqualsNoCase(setting.name, "PrintRate")) {
                speed.rate = LeadingInt(setting.value);
            } else if (!rateTaken && StartsWithNoCase(setting.name, "PrintRateUnit")) {
                if (const auto unit = RateUnitNamed(setting.value)) speed.unit = *unit;
            } else if (!pagesPerMinute && StartsWithNoCase(setting.name, "PrintRatePPM")) {
                pagesPerMinute = LeadingInt(setting.value);
            }
        }
        rateTaken =
            rateTaken || std::ranges::any_of(entry->settings, [](const Setting& setting) {
                return EqualsNoCase(setting.name, "PrintRate") || StartsWithNoCase(setting.name, "PrintRateUnit");
            });
    }
    speed.pagesPerMinute = pagesPerMinute.value_or(speed.pagesPerMinute);
    return speed;
}

double VersionNamed(std::string_view name) {
    constexpr std::pair<std::string_view, double> kVersions[] = {
        {"VERSION_3_0", 3},       {"VERSION_3_1", 3.1}, {"VERSION_3_3", 3.3}, {"VERSION_4_0", 4},
        {"VERSION_51_1", 51.1},   {"VERSION_4_2", 4.2}, {"VERSION_5_0", 5},   {"VERSION_5_21", 5.21},
        {"VERSION_5_211", 5.211}, {"VERSION_6_0", 6},   {"VERSION_6_2", 6.2}, {"VERSION_6_3", 6.3}};
    for (const auto& [known, version] : kVersions) {
        if (EqualsNoCase(Trim(name), known)) return version;
    }
    return 0;
}

struct PhaseVersion {
    double version = 0;
    bool cache = false;
};

/// One for each phase, or one for all. The "Cache" list runs beside "OAPIVersion"; a list without a comma says the
/// same for every phase.
std::vector<PhaseVersion> VersionsOfMachine(const ModelCapabilities& capabilities, std::string_view machine) {
    std::vector<PhaseVersion> versions;
    for (const MachineInfoEntry& entry : capabilities.pMachineInfoList) {
        if (!EqualsNoCase(entry.name, machine)) continue;
        const std::string names = FindSetting(entry.settings, "OAPIVersion").value_or("");
        if (names.empty()) break;
        const std::optional<std::string> cache = FindSetting(entry.settings, "Cache");
        const std::vector<std::string_view> flags = cache ? Split(*cache, ',') : std::vector<std::string_view>();
        for (const std::string_view name : Split(names, ',')) {
            const size_t at = versions.size();
            const bool enabled = at < flags.size() && EqualsNoCase(Trim(flags[at]), "Enable");
            const bool sameForAll = cache && cache->find(',') == std::string::npos && at > 0;
            versions.push_back({VersionNamed(name), sameForAll ? versions.front().cache : enabled});
        }
        break;
    }
    return versions;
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
    const PrintSpeed defaults{capabilities.nPrintRate, FirstRateUnitOr({}, capabilities.nPrintRateUnit),
                              capabilities.nPrintRatePPM};
    if (match == MachineMatch::First) {
        return SpeedOfFirstEntry(MachineEntries(capabilities, options, current), defaults);
    }
    const auto values = [&](std::string_view key) { return MachineValues(capabilities, options, current, key, match); };
    return {FirstNumberOr(values("PrintRate"), defaults.rate), FirstRateUnitOr(values("PrintRateUnit"), defaults.unit),
            FirstNumberOr(values("PrintRatePPM"), defaults.pagesPerMinute)};
}

std::vector<OAPIVersionEntry> ListOAPIVersions(const ModelCapabilities& capabilities, const DeviceOptionList& options) {
    std::vector<OAPIVersionEntry> entries;
    const DeviceOptionEntry* machines = FindOption(options, "OpMachine");
    const DeviceOptionEntry* phases = FindOption(options, "OpMachinePhase");
    if (!machines) return entries;
    for (const OptionRecord& machine : machines->pValues) {
        const std::vector<PhaseVersion> versions = VersionsOfMachine(capabilities, machine.szKeyword);
        if (phases && versions.size() > 1) {
            for (size_t phase = 0; phase < std::min(versions.size(), phases->pValues.size()); ++phase) {
                entries.push_back({&machine, &phases->pValues[phase], versions[phase].version, versions[phase].cache});
            }
        } else if (!versions.empty()) {
            entries.push_back({&machine, nullptr, versions.front().version, versions.front().cache});
        }
    }
    return entries;
}

OAPIVersionEntry GetDeviceOAPIVersionEntry(const ModelCapabilities& capabilities, const DevOption& current,
                                           const DeviceOptionList& options) {
    return FindOAPIVersionEntry(capabilities, options, CurrentDeviceOptionValue(current, options, "OpMachine"),
                                CurrentDeviceOptionValue(current, options, "OpMachinePhase"));
}

OAPIVersionEntry FindOAPIVersionEntry(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                                      const OptionRecord* machine, const OptionRecord* phase) {
    if (!machine) return {};
    for (const OAPIVersionEntry& entry : ListOAPIVersions(capabilities, options)) {
        if (entry.machine == machine && (!entry.phase || !phase || entry.phase == phase)) return entry;
    }
    return {};
}

double GetDeviceOAPIVersion(const ModelCapabilities& capabilities, const DevOption& current,
                            const DeviceOptionList& options) {
    return GetDeviceOAPIVersionEntry(capabilities, current, options).version;
}

bool IsDeviceInfoCacheMode(const ModelCapabilities& capabilities, const DevOption& current,
                           const DeviceOptionList& options) {
    return capabilities.bDeviceInfoCache && CurrentDeviceOptionValue(current, options, "OpMachine") &&
           GetDeviceOAPIVersionEntry(capabilities, current, options).cache;
}

bool IsOAPIVersion5Plus(double version) {
    constexpr double kVersions[] = {5, 5.21, 5.211, 6, 6.2, 6.3};
    return std::ranges::count(kVersions, version) != 0;
}

bool IsOAPIVersion63(double version) {
    return version == 6.3;
}

int GetOAPIVersionLevel(double version) {
    constexpr double kLevels[] = {4.2, 5, 5.21, 6, 6.2, 6.3};
    const auto found = std::ranges::find(kLevels, version);
    return found == std::end(kLevels) ? 0 : static_cast<int>(found - std::begin(kLevels)) + 1;
}

bool IsNewOAPIVersion(double version) {
    constexpr double kOldVersions[] = {0, 3, 3.1, 3.3, 4, 51.1};
    return std::ranges::count(kOldVersions, version) == 0;
}

uint32_t NeedsFullLogin(const ModelCapabilities& capabilities, const DevOption& current,
                        const DeviceOptionList& options, double version) {
    return IsSimpleAuthEnabled(capabilities, current, options) && IsOAPIVersion63(version) ? 0 : 1;
}

std::optional<uint32_t> SimpleLoginValue(const ModelCapabilities& capabilities, const DevOption& current,
                                         const DeviceOptionList& options, double version) {
    if (!OffersSimpleAuth(capabilities) || !IsOAPIVersion63(version)) return std::nullopt;
    return NeedsFullLogin(capabilities, current, options, version);
}

}  // namespace orbelis
