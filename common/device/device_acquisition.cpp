#include "common/device/device_acquisition.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/text.h"
#include "common/device/option_acquisition.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/option_table.h"

namespace orbelis {
namespace {

constexpr std::string_view kMachine = "OpMachine", kMachinePhase = "OpMachinePhase";

/// The keyword of the value that a tray of the model's defaults holds in a list.
std::string_view DefaultTrayMediaName(const std::vector<MediaTypeItem>& list, int value) {
    const MediaTypeItem* item = FindOptionByValue(list, value);
    return item ? std::string_view(item->szKeyword) : std::string_view();
}

/// The reported value of the option named `keyword`, or empty.
std::string_view ReportedValue(std::span<const OptionQuery> answers, const DeviceOptionList& options,
                               std::string_view keyword) {
    const std::optional<int> option = FindDeviceOption(options, keyword);
    if (!option || static_cast<size_t>(*option) >= answers.size()) return {};
    return TextOf(answers[*option].option);
}

/// Whether the index changed.
bool TakeReportedValue(const OptionQuery& answer, const DeviceOptionEntry& option, uint32_t& index) {
    const std::string_view reported = TextOf(answer.option);
    const OptionRecord* value = reported.empty() ? nullptr : FindOption(option.pValues, reported);
    if (!value) return false;
    const auto found = static_cast<uint32_t>(value - option.pValues.data());
    return std::exchange(index, found) != found;
}

}  // namespace

void PrepareAcquisitionRecord(DeviceAcquisitionRecord& record, const ModelCapabilities& capabilities,
                              const DeviceOptionList& options, DevOption& devOption) {
    FreeAcquisitionRecord(record);
    record.options.resize(options.size());
    for (size_t i = 0; i < options.size(); ++i) CopyText(record.options[i].feature, options[i].szKeyword);
    const std::vector<const NamedOption*> sources = AcquiredPaperSources(capabilities);
    record.trays.resize(sources.size());
    for (size_t t = 0; t < sources.size(); ++t) {
        CopyText(record.trays[t].tray, sources[t]->szKeyword);
        CopyText(devOption.Trays[t].szKey, sources[t]->szKeyword);
        devOption.Trays[t].nValue = sources[t]->nValue;
    }
}

void FreeAcquisitionRecord(DeviceAcquisitionRecord& record) {
    record.options.clear();
    record.trays.clear();
    record.encryptionSetting = {};
}

bool ApplyAcquiredOptionValues(std::span<const OptionQuery> answers, const DeviceOptionList& options,
                               DevOption& devOption) {
    bool changed = false;
    for (size_t i = 0; i < std::min({answers.size(), options.size(), kMaxDeviceOptions}); ++i)
        changed |= TakeReportedValue(answers[i], options[i], devOption.OptionIndex[i]);
    return changed;
}

bool ApplyAcquiredTrayMedia(std::span<const TrayMediaStatus> answers, const ModelCapabilities& capabilities,
                            const MediaTypeLists& media, const DevOption& defaults, DevOption& devOption) {
    bool changed = false;
    const auto take = [&](const std::vector<MediaTypeItem>& list, std::string_view reported, int defaultValue,
                          auto& field) {
        const std::string_view keyword = reported.empty() ? DefaultTrayMediaName(list, defaultValue) : reported;
        const std::optional<int> value = FindMediaItemValue(list, keyword);
        if (!value) return;
        using Field = std::remove_reference_t<decltype(field)>;
        changed |= field != static_cast<Field>(*value);
        field = static_cast<Field>(*value);
    };
    for (size_t t = 0; t < std::min(answers.size(), kTrayCount); ++t) {
        const TrayMediaStatus& answer = answers[t];
        const TrayPaper& model = defaults.Trays[t];
        TrayPaper& tray = devOption.Trays[t];
        take(media.size, TextOf(answer.size), model.PaperSize, tray.PaperSize);
        take(media.orient, TextOf(answer.orientation), model.PaperDir, tray.PaperDir);
        take(media.type, TextOf(answer.mediaType), model.PaperType, tray.PaperType);
        if (IsMediaWeightColumnOn(capabilities))
            take(media.weight, TextOf(answer.weight), model.PaperWeight, tray.PaperWeight);
        if (IsMediaColorColumnOn(capabilities))
            take(media.color, TextOf(answer.color), model.PaperColor, tray.PaperColor);
        if (IsMediaHoleColumnOn(capabilities))
            take(media.hole, TextOf(answer.hole), model.PaperPrePunched, tray.PaperPrePunched);
    }
    return changed;
}

bool IsOpMachineUnchanged(std::span<const OptionQuery> answers, const DeviceOptionList& options,
                          const DevOption& devOption) {
    const std::string_view reported = ReportedValue(answers, options, kMachine);
    if (reported.empty()) return true;
    // Without a machine chosen there is nothing to differ from.
    const OptionRecord* selected = CurrentDeviceOptionValue(devOption, options, kMachine);
    return !selected || EqualsNoCase(selected->szKeyword, reported);
}

double GetOAPIVersionFromOptionList(std::span<const OptionQuery> answers, const ModelCapabilities& capabilities,
                                    const DeviceOptionList& options) {
    // The value of the model that the device reported for an option, or none.
    const auto reported = [&](std::string_view keyword) -> const OptionRecord* {
        const DeviceOptionEntry* option = FindOption(options, keyword);
        const std::string_view value = ReportedValue(answers, options, keyword);
        return option && !value.empty() ? FindOption(option->pValues, value) : nullptr;
    };
    return FindOAPIVersionEntry(capabilities, options, reported(kMachine), reported(kMachinePhase)).version;
}

void ResetDeviceOptionsToDefaults(const DevOption& defaults, DevOption& devOption) {
    std::ranges::copy(defaults.Trays, devOption.Trays);
    devOption.EncryptionKey = defaults.EncryptionKey;
    std::ranges::copy(defaults.EncryptionKeyData, devOption.EncryptionKeyData);
    devOption.reserved555 = defaults.reserved555;
    devOption.EncryptionKeyLen = defaults.EncryptionKeyLen;
    devOption.OptionCount = defaults.OptionCount;
    std::ranges::copy(defaults.OptionIndex, devOption.OptionIndex);
}

}  // namespace orbelis
