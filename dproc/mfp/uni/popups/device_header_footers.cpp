#include "dproc/mfp/uni/popups/device_header_footers.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/encoding.h"
#include "dproc/mfp/uni/frame/sample_texts.h"

namespace orbelis::ui {
namespace {

constexpr size_t kEntrySize = 1000;
constexpr size_t kNameLength = 31;
constexpr size_t kTextLength = 127;

// An entry's fields: offset and size.
struct Field {
    size_t offset, size;
};
constexpr Field kStored{0, 34}, kName{34, 326}, kDateKey{360, 32}, kTimeKey{392, 32};
struct SideFields {
    Field text, userName, dateTime, serialNumber, jobNumber;
};
constexpr SideFields kHeaderFields{{424, 160}, {584, 32}, {616, 32}, {648, 32}, {680, 32}};
constexpr SideFields kFooterFields{{712, 160}, {872, 32}, {904, 32}, {936, 32}, {968, 32}};

constexpr std::string_view kDateKeys[] = {"Date1", "Date2", "Date3", "Date4", "Date5"};
constexpr std::string_view kTimeKeys[] = {"Time1", "Time2"};

// The text of a field, up to its terminator or its end.
std::string_view TextIn(std::span<const uint8_t> entry, Field field) {
    const auto bytes = entry.subspan(field.offset, field.size);
    const auto end = std::ranges::find(bytes, uint8_t{0});
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(end - bytes.begin())};
}

bool IsOn(std::span<const uint8_t> entry, Field field) {
    return TextIn(entry, field) == "On";
}

std::wstring WideText(std::span<const uint8_t> entry, Field field, size_t length) {
    std::wstring text = FromUtf8(TextIn(entry, field));
    if (text.size() > length) text.resize(length);
    return text;
}

// "Date1" to "Date5" are the date formats from 0, "Time1" and "Time2" the time formats from 1; 0 is none.
template <size_t kCount>
uint16_t KeyNumber(std::string_view key, const std::string_view (&keys)[kCount], uint16_t first) {
    const auto found = std::ranges::find(keys, key);
    return found == std::end(keys) ? 0 : static_cast<uint16_t>(first + (found - std::begin(keys)));
}

HeaderFooterSide SideOf(std::span<const uint8_t> entry, const SideFields& fields) {
    return {WideText(entry, fields.text, kTextLength), IsOn(entry, fields.userName), IsOn(entry, fields.dateTime),
            IsOn(entry, fields.serialNumber), IsOn(entry, fields.jobNumber)};
}

HeaderFooterDetail DetailOf(std::span<const uint8_t> entry) {
    if (!IsOn(entry, kStored)) return {};
    return {.valid = true,
            .name = WideText(entry, kName, kNameLength),
            .dateFormat = KeyNumber(TextIn(entry, kDateKey), kDateKeys, 0),
            .timeFormat = KeyNumber(TextIn(entry, kTimeKey), kTimeKeys, 1),
            .header = SideOf(entry, kHeaderFields),
            .footer = SideOf(entry, kFooterFields)};
}

// The names of the settings as the data file gives them, taken when the model first hears from the device.
struct DataFileSettingNames {
    bool taken = false;
    OptionTable options;
};

// Only the names and whose they are go back: the marks that the rules have put on the live options stay, and a copy
// taken while some were marked does not bring those marks back later.
void RestoreHfeDevSettingNames(OptionTable& settings, const OptionTable& original) {
    for (size_t index = 0; index < std::min(settings.size(), original.size()); ++index) {
        settings[index].szText = original[index].szText;
        settings[index].bReported = original[index].bReported;
    }
}

}  // namespace

void ApplyHfeDeviceSettings(ModelContext& model, DeviceHeaderFooters& known, std::span<const uint8_t> record) {
    OptionTable& settings = model.options["HFE_SelectDevSetting"];
    DataFileSettingNames& original = model.State<DataFileSettingNames>();
    if (!original.taken) original = {true, settings};
    RestoreHfeDevSettingNames(settings, original.options);
    known = {};
    if (record.size() < kDeviceHeaderFooterRecordSize) return;
    known.fetched = true;
    int32_t count = 0;
    std::memcpy(&count, record.data(), sizeof count);
    if (count <= 0) {
        known.none = true;
        return;
    }
    const size_t entries = std::min(static_cast<size_t>(count), kDeviceHeaderFooters);
    for (size_t index = 0; index < entries; ++index) {
        HeaderFooterDetail& detail = known.details[index] =
            DetailOf(record.subspan(4 + index * kEntrySize, kEntrySize));
        if (!detail.valid || index >= settings.size() || settings[index].szKeyword.empty()) continue;
        settings[index].szText = detail.name.substr(0, kMaxOptionTextLength);
        settings[index].bReported = true;
    }
}

std::wstring FormatHfeDateTime(const ModelContext& model, uint16_t dateFormat, uint16_t timeFormat) {
    const OptionRecord* date = FindOptionByValue(model.options["DateFormatOptions"], dateFormat);
    const OptionRecord* time =
        timeFormat != 0 ? FindOptionByValue(model.options["TimeFormatOptions"], timeFormat) : nullptr;
    if (!date || (timeFormat != 0 && !time)) return {};
    return FormatDateTimeSample(date->szText, time ? std::wstring_view(time->szText) : std::wstring_view{},
                                time != nullptr);
}

}  // namespace orbelis::ui
