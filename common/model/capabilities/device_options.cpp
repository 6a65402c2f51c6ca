#include "common/model/capabilities/device_options.h"

#include <algorithm>
#include <ranges>

#include "base/text.h"
#include "common/model/capabilities/option_list_reader.h"
#include "common/model/ui_variants.h"

namespace orbelis {
namespace {

constexpr std::string_view kUserAuthentication = "DevUserAuthentication";

/// Whether a kind of authentication is hidden from a model that has no interim server settings.
bool NeedsInterimSettings(std::string_view value, const ModelCapabilities& capabilities) {
    return EqualsNoCase(value, "DevUserAuthentic_InterSV") ||
           (EqualsNoCase(value, "DevUserAuthentic_EngineandISV") && IsUiVariantKey("OTHERTAB_ENABLE") &&
            capabilities.nAuthUseEngineDefault == 0);
}

OptionTable ReadDeviceOptionValues(const DataFileReader& file, std::string_view option,
                                   const ModelCapabilities& capabilities) {
    OptionTable values = ReadOptionList(file, option);
    if (EqualsNoCase(option, kUserAuthentication) && !capabilities.bInterimAuthenticSetting) {
        std::erase_if(values,
                      [&](const OptionRecord& value) { return NeedsInterimSettings(value.szKeyword, capabilities); });
    }
    NumberByPosition(values);
    return values;
}

const OptionRecord* CurrentValueAt(const DevOption& current, const DeviceOptionList& options, std::size_t position) {
    if (position >= kMaxDeviceOptions) return nullptr;
    const OptionTable& values = options[position].pValues;
    const std::uint32_t index = current.OptionIndex[position];
    return index < values.size() ? &values[index] : nullptr;
}

bool CurrentValueIs(const DevOption& current, const DeviceOptionList& options, std::string_view option,
                    std::string_view keyword) {
    const OptionRecord* value = CurrentDeviceOptionValue(current, options, option);
    return value && EqualsNoCase(value->szKeyword, keyword);
}

}  // namespace

std::optional<DeviceOptionList> LoadDeviceOptions(const DataFileReader& file, const ModelCapabilities& capabilities,
                                                  DevOption& defaults) {
    defaults.OptionCount = 0;
    std::ranges::fill(defaults.OptionIndex, 0);

    DeviceOptionList options = ReadOptionList<DeviceOptionEntry>(file, "DeviceOption");
    const DataFileSection* section = file.FindDataSection("DeviceOption");
    const auto hasValues = [&](const OptionRecord& option) {
        return file.FindDataSection(option.szKeyword) != nullptr;
    };
    if (!section || section->count != options.size() || !std::ranges::all_of(options, hasValues)) {
        return std::nullopt;
    }

    NumberByPosition(options);
    for (DeviceOptionEntry& option : options) {
        option.wIconId = 0;
        option.pValues = ReadDeviceOptionValues(file, option.szKeyword, capabilities);
        if (defaults.OptionCount == kMaxDeviceOptions) continue;
        // A value named twice in the file: the later one is the default.
        const std::string defaultKey = ReadSectionString(file, option.szKeyword).value_or("");
        const OptionRecord* value = FindOption(std::views::reverse(option.pValues), defaultKey);
        defaults.OptionIndex[defaults.OptionCount++] = value ? value->nValue : 0;
    }
    return options;
}

const OptionRecord* CurrentDeviceOptionValue(const DevOption& current, const DeviceOptionList& options,
                                             std::string_view option) {
    const DeviceOptionEntry* entry = FindOption(options, option);
    if (!entry) return nullptr;
    const auto position = static_cast<std::size_t>(entry - options.data());
    return position < current.UsedOptionCount() ? CurrentValueAt(current, options, position) : nullptr;
}

bool IsHddInstalled(const DeviceOptionList& options, const DevOption& current) {
    return CurrentValueIs(current, options, "OpHDD", "EnaOpHDD");
}

bool IsMemoryCardInstalled(const DeviceOptionList& options, const DevOption& current) {
    return CurrentValueIs(current, options, "OpMemoryCard1", "EnaOpMemoryCard1COK");
}

bool IsStorageFeatureAvailable(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                               const DevOption& current) {
    constexpr int kAlways = -1;
    constexpr int kWithStorage = 1;
    const CollateEntry* collate = FindOptionByValue(capabilities.pCollateList, TRUE);
    if (!collate) return false;
    return collate->nExtra == kAlways || (collate->nExtra == kWithStorage && (IsHddInstalled(options, current) ||
                                                                              IsMemoryCardInstalled(options, current)));
}

bool IsDeviceOptionValue(const DevOption& current, const DeviceOptionList& options, std::string_view option,
                         std::string_view value) {
    for (std::size_t position = 0; position < options.size(); ++position) {
        if (options[position].szKeyword != option) continue;
        const OptionRecord* chosen = CurrentValueAt(current, options, position);
        if (chosen && chosen->szKeyword == value) return true;
    }
    return false;
}

std::optional<int> FindDeviceOption(const DeviceOptionList& options, std::string_view option) {
    const auto found = std::ranges::find(options, option, &OptionRecord::szKeyword);
    if (found == options.end()) return std::nullopt;
    return static_cast<int>(found - options.begin());
}

std::optional<int> GetDeviceOptionValueIndex(const DevOption& current, const DeviceOptionList& options,
                                             std::string_view option) {
    const auto position = FindDeviceOption(options, option);
    const OptionRecord* value = position ? CurrentValueAt(current, options, *position) : nullptr;
    return value ? std::optional(value->nValue) : std::nullopt;
}

bool IsPublicUserAccessAllowed(const DevOption& current, const DeviceOptionList& options) {
    return IsDeviceOptionValue(current, options, "DevPublicUser", "DevPublicUserAccess_OK");
}

bool HasDeviceAuthValue(const DeviceOptionList& options, std::string_view value) {
    return std::ranges::any_of(options, [&](const DeviceOptionEntry& option) {
        return option.szKeyword == kUserAuthentication &&
               std::ranges::count(option.pValues, value, &OptionRecord::szKeyword) > 0;
    });
}

bool IsFixSecurePrint(const ModelCapabilities& capabilities, const DevOption& current,
                      const DeviceOptionList& options) {
    if (capabilities.nFixSecurePrint != 1 && capabilities.nFixSecurePrint != 2) return false;
    return current.FixSecurePrint != 0 ||
           IsDeviceOptionValue(current, options, "OpFixSecurePrint", "EnaOpFixSecurePrint");
}

}  // namespace orbelis
