#include "dproc/mfp/uni/popups/device_overlays.h"

#include <algorithm>
#include <numeric>

#include "base/encoding.h"
#include "base/format.h"
#include "common/dialogs/locals.h"
#include "common/exports/sibling.h"
#include "common/model/capabilities/machine_info.h"
#include "common/stores/printer_secrets.h"
#include "common/stores/user_key.h"
#include "dproc/mfp/uni/device/page_device_calls.h"
#include "dproc/mfp/uni/frame/device_identity.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/rows/combo.h"
#include "dproc/mfp/uni/frame/wait_cursor.h"
#include "generated/text_ids.h"

namespace orbelis::ui {
namespace {

constexpr size_t kListHeader = 4;
constexpr size_t kNameLength = 99;
constexpr size_t kDetailLength = 47;
constexpr wchar_t kOrderKey[] = L"DevOvlDevFile\\";
constexpr wchar_t kOrderValue[] = L"Order";

// Where each field of a record starts, and how long it is.
struct Field {
    size_t offset, size;
};
constexpr size_t kNumber = 0, kPresent = 4;
constexpr Field kName{5, 32}, kPaper{37, 32}, kOrientation{69, 32}, kColour{101, 33}, kYear{134, 2}, kMonth{136, 8},
    kDay{144, 8}, kResolution{152, 32};

constexpr std::pair<std::string_view, std::string_view> kPaperKeys[] = {
    {"A3", "DevOvlOAPI_A3"},
    {"B4", "DevOvlOAPI_B4"},
    {"A4", "DevOvlOAPI_A4"},
    {"B5", "DevOvlOAPI_B5"},
    {"A5", "DevOvlOAPI_A5"},
    {"B6", "DevOvlOAPI_B6"},
    {"A6", "DevOvlOAPI_A6"},
    {"Fls1", "DevOvlOAPI_8x13"},
    {"Fls2", "DevOvlOAPI_8qtr13"},
    {"Fls3", "DevOvlOAPI_8half13"},
    {"Fls4", "DevOvlOAPI_220330mm"},
    {"Fls5", "DevOvlOAPI_8half13half"},
    {"Fls6", "DevOvlOAPI_8hq13qtr"},
    {"In11x17", "DevOvlOAPI_11x17inch"},
    {"In8_1_2x14", "DevOvlOAPI_8half14"},
    {"In8_1_2x11", "DevOvlOAPI_8half11"},
    {"In7_1_4x10_1_2", "DevOvlOAPI_7qtr10half"},
    {"In5_1_2x8_1_2", "DevOvlOAPI_5half8half"},
    {"JapanesePostCard", "DevOvlOAPI_JpnPostcard"},
    {"PostCard4x6", "DevOvlOAPI_4x6Postcard"},
    {"8K_3", "DevOvlOAPI_8K"},
    {"16K_3", "DevOvlOAPI_16K"},
    {"PhotoE", "DevOvlOAPI_E_Size"},
    {"PhotoL", "DevOvlOAPI_L_Sise"},
    {"9x13", "DevOvlOAPI_9cm13cm"},
    {"10x15", "DevOvlOAPI_10cm15cm"},
    {"13x18", "DevOvlOAPI_13cm18cm"},
    {"In4x6", "DevOvlOAPI_4x6inch"},
    {"In3x5", "DevOvlOAPI_3x5inch"},
    {"In225x325", "DevOvlOAPI__2qtr13qtr1"},
    {"Custom", "DevOvlOAPI_UserPaper"},
    {"Unknown", "DevOvl_Unknown"},
    {"Unidentified", "DevOvl_Unknown"},
};
// "Sef", the short edge first, is the device's word for landscape.
constexpr std::pair<std::string_view, std::string_view> kOrientationKeys[] = {{"Sef", "DevOvlOAPI_Landscape"},
                                                                              {"Lef", "DevOvlOAPI_Portrait"}};
constexpr std::pair<std::string_view, std::string_view> kColourKeys[] = {{"Black", "DevOvlOAPI_Black"},
                                                                         {"FullColor", "DevOvlOAPI_FullColor"}};
constexpr std::pair<std::string_view, std::string_view> kResolutionKeys[] = {{"Dpi600x600", "DevOvlOAPI_600dpi"}};

std::string TextIn(ByteReader record, Field field) {
    const auto bytes = record.BytesAt(field.offset, field.size).value_or(ByteView{});
    const std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return text.substr(0, text.find('\0'));
}

std::wstring Shortened(std::wstring text, size_t length) {
    if (text.size() > length) text.resize(length);
    return text;
}

template <size_t N>
std::wstring TextOfKeyword(Dialog& dialog, const std::pair<std::string_view, std::string_view> (&keys)[N],
                           std::string_view keyword) {
    const auto found = std::ranges::find_if(keys, [&](const auto& key) { return EqualsNoCase(key.first, keyword); });
    return Shortened(DeviceOverlayText(dialog, found == std::end(keys) ? "DevOvl_Unknown" : found->second),
                     kDetailLength);
}

std::wstring DefaultName(Dialog& dialog, int number) {
    const OptionList names = ModelOptions("DevOvlSurfaceSelName")(dialog);
    const OptionRecord* option = FindOptionByValue(names, number);
    return Shortened(option ? option->szText : L"", kNameLength);
}

// Every number that the device did not report gets its option text back, and details that say "off".
void TurnOffUnreported(Dialog& dialog, DeviceOverlays& overlays) {
    const std::wstring off = Shortened(DeviceOverlayText(dialog, "DevOvl_OFF"), kDetailLength);
    for (int number = 1; number <= kDeviceOverlayCount; ++number) {
        if (overlays.details[number - 1].reported) continue;
        overlays.names[number - 1] = DefaultName(dialog, number);
        overlays.details[number - 1] = {false, off, off, off, off, off};
    }
    overlays.fetched = true;
}

// The number that the digits of a text make, the others skipped; 0 without a digit.
int NumberInText(std::string_view text) {
    int number = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') number = std::min(number * 10 + (c - '0'), kDeviceOverlayCount + 1);
    }
    return number;
}

// Of the device library, which answers over SNMP.
constexpr int kDeviceOverlayFiles = 1;

}  // namespace

std::wstring DeviceOverlayText(Dialog& dialog, std::string_view key) {
    return dialog.Model().texts.dialogs["Dlg_DevOverlayInfo"][key];
}

DeviceOverlays& SheetDeviceOverlays(Dialog& dialog) {
    struct Prepared {
        DeviceOverlays overlays;
        bool prepared = false;
    };
    Prepared& sheet = SheetLocal<Prepared>(dialog.Context());
    if (!std::exchange(sheet.prepared, true)) PrepareDeviceOverlays(dialog, sheet.overlays);
    return sheet.overlays;
}

void PrepareDeviceOverlays(Dialog& dialog, DeviceOverlays& overlays) {
    const std::wstring unknown = Shortened(DeviceOverlayText(dialog, "DevOvl_Unknown"), kDetailLength);
    for (int number = 1; number <= kDeviceOverlayCount; ++number) {
        overlays.details[number - 1] = {false, unknown, unknown, unknown, unknown, unknown};
        if (overlays.names[number - 1].empty()) overlays.names[number - 1] = DefaultName(dialog, number);
    }
}

void FormatDeviceOverlays(Dialog& dialog, DeviceOverlays& overlays, ByteView list) {
    const ByteReader reader(list);
    const size_t claimed = reader.At<uint16_t>(0).value_or(0);
    const size_t count = std::min<size_t>(claimed, kDeviceOverlayCount);
    for (DeviceOverlayDetails& details : overlays.details) details.reported = false;
    for (size_t index = 0; index < count; ++index) {
        const auto bytes = reader.BytesAt(kListHeader + index * kDeviceOverlayRecordSize, kDeviceOverlayRecordSize);
        if (!bytes) break;
        const ByteReader record(*bytes);
        const auto number = record.At<uint32_t>(kNumber).value_or(0);
        if (!record.At<uint8_t>(kPresent).value_or(0) || number < 1 || number > kDeviceOverlayCount) continue;
        overlays.names[number - 1] = L"*" + Shortened(FromUtf8(TextIn(record, kName)), kNameLength);
        const int year = record.At<uint16_t>(kYear.offset).value_or(0);
        const std::string month = TextIn(record, kMonth), day = TextIn(record, kDay);
        overlays.details[number - 1] = {
            true,
            TextOfKeyword(dialog, kPaperKeys, TextIn(record, kPaper)),
            TextOfKeyword(dialog, kOrientationKeys, TextIn(record, kOrientation)),
            TextOfKeyword(dialog, kColourKeys, TextIn(record, kColour)),
            year != 0 && !month.empty() && !day.empty()
                ? Shortened(Format(L"%d/%s/%s", year, FromAnsi(month), FromAnsi(day)), kDetailLength)
                : Shortened(DeviceOverlayText(dialog, "DevOvl_Unknown"), kDetailLength),
            TextOfKeyword(dialog, kResolutionKeys, TextIn(record, kResolution)),
        };
    }
    TurnOffUnreported(dialog, overlays);
}

void FormatDeviceOverlays(Dialog& dialog, DeviceOverlays& overlays, std::span<const MibOverlayEntry> files) {
    const std::wstring unknown = Shortened(DeviceOverlayText(dialog, "DevOvl_Unknown"), kDetailLength);
    for (DeviceOverlayDetails& details : overlays.details) details.reported = false;
    for (const MibOverlayEntry& file : files) {
        const int number = NumberInText(TextOf(file.name));
        if (number < 1 || number > kDeviceOverlayCount) continue;
        const std::string_view name = TextOf(file.text).empty() ? TextOf(file.name) : TextOf(file.text);
        overlays.names[number - 1] = L"*" + Shortened(FromAnsi(name), kNameLength);
        overlays.details[number - 1] = {true, unknown, unknown, unknown, unknown, unknown};
    }
    TurnOffUnreported(dialog, overlays);
}

namespace {

// Whether the chosen machine has a web interface, through which the device lists its overlays with their details.
bool HasWebInterface(Dialog& dialog) {
    return GetDeviceOAPIVersion(dialog.Capabilities(), dialog.DeviceOptions(), *dialog.Model().pDeviceOptions) != 0;
}

bool CanAskOverSnmp() {
    return SIBLING_EXPORT(Sibling::Device, MIB_OverlayRequest) && SIBLING_EXPORT(Sibling::Device, MIB_FreeOverlayInfo);
}

// The device's list of overlay files, at the sheet's device address.
bool QueryOverSnmp(Dialog& dialog, DeviceOverlays& overlays, bool reportAll) {
    const auto request = SIBLING_EXPORT(Sibling::Device, MIB_OverlayRequest);
    const auto release = SIBLING_EXPORT(Sibling::Device, MIB_FreeOverlayInfo);
    if (!request || !release) return false;
    const SheetState& sheet = dialog.Sheet();
    if (sheet.deviceAddress[0] == '\0') UpdateDeviceAddress(dialog.Window(), dialog.Context());
    const std::string address(sheet.deviceAddress, strnlen(sheet.deviceAddress, sizeof sheet.deviceAddress));
    MibOverlayList* list = nullptr;
    if (!address.empty()) {
        CWaitCursor waiting;
        waiting.Add(1);
        const PlainText<char> community = GetSnmpReadCommunity(dialog.Printer());
        list = request(address.c_str(), kDeviceOverlayFiles, community.c_str());
    }
    if (!list) {
        if (reportAll)
            ShowMessageBoxById(dialog.Window(), kMessageDriverCaption, kMessageDeviceNotRead, 0, MB_ICONWARNING);
        return false;
    }
    FormatDeviceOverlays(dialog, overlays, std::span<const MibOverlayEntry>(list->entries, list->count));
    release(list);
    return true;
}

}  // namespace

void TakeSheetDeviceOverlays(Dialog& dialog) {
    const SheetState* sheet = GetSheetState(dialog.Context());
    if (!sheet || !sheet->overlayListFetched) return;
    FormatDeviceOverlays(dialog, SheetDeviceOverlays(dialog), ByteView(sheet->overlayList, sizeof sheet->overlayList));
}

bool CanQueryDeviceOverlays(Dialog& dialog) {
    return HasWebInterface(dialog) || CanAskOverSnmp();
}

bool QueryDeviceOverlayList(Dialog& dialog, bool reportAll) {
    if (!GetSheetState(dialog.Context())) return false;
    DeviceOverlays& overlays = SheetDeviceOverlays(dialog);
    PrepareDeviceOverlays(dialog, overlays);
    // The list that the sheet read as it opened serves until the user asks again.
    if (!reportAll && dialog.Sheet().overlayListFetched) {
        TakeSheetDeviceOverlays(dialog);
        return true;
    }
    if (HasWebInterface(dialog)) {
        CWaitCursor waiting;
        waiting.Add(1);
        // Where SNMP is asked next, it is the one that says that the device could not be asked.
        if (GetDeviceOverlayList(dialog, reportAll && !CanAskOverSnmp())) {
            TakeSheetDeviceOverlays(dialog);
            return true;
        }
    }
    return QueryOverSnmp(dialog, overlays, reportAll);
}

OverlayOrder ReadOverlayOrder(HANDLE printer) {
    OverlayOrder order;
    std::iota(order.begin(), order.end(), 1);
    const auto stored = OpenPrinterUserKey(printer, KeyMode::Read, kOrderKey).Read(kOrderValue);
    if (stored.type != REG_BINARY || stored.bytes.size() != order.size() * sizeof(uint32_t)) return order;
    OverlayOrder read{};
    std::array<bool, kDeviceOverlayCount> seen{};
    const ByteReader reader(stored.bytes);
    for (size_t index = 0; index < read.size(); ++index) {
        const uint32_t number = reader.At<uint32_t>(index * sizeof(uint32_t)).value_or(0);
        // A number out of range, or one twice, spoils the whole order.
        if (number < 1 || number > kDeviceOverlayCount || std::exchange(seen[number - 1], true)) return order;
        read[index] = static_cast<int>(number);
    }
    return read;
}

bool WriteOverlayOrder(HANDLE printer, const OverlayOrder& order) {
    std::array<uint32_t, kDeviceOverlayCount> stored;
    std::ranges::copy(order, stored.begin());
    return OpenPrinterUserKey(printer, KeyMode::Create, kOrderKey)
        .Write(kOrderValue, StoredValue::Binary(BytesOfRecord(stored)));
}

}  // namespace orbelis::ui
