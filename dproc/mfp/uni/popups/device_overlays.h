// The overlays that the device keeps, numbered 1 to 100, as the overlay popups show them: a name for each number,
// and what the device reported of it. Until the device is asked, every number has its option text as its name and
// "unknown" details; an overlay that the device reported is named "*" and the device's name.
//
// The device's list comes one of two ways. Through its web interface it is a block of 4 bytes (a 16-bit count, then
// padding) and 100 records of 184 bytes; the count and every text of a record are read within their own bounds: the
// device may claim more records than the block has room for, and need not terminate its texts. Over SNMP the device
// lists its overlay files: the digits of a file's name are the overlay's number, and its text is the overlay's name;
// SNMP tells nothing of the paper, orientation, colour, resolution or date.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "common/exports/device_queries.h"
#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

inline constexpr int kDeviceOverlayCount = 100;
inline constexpr size_t kDeviceOverlayRecordSize = 184;

struct DeviceOverlayDetails {
    bool reported = false;
    std::wstring paper, orientation, colour, date, resolution;
};

// What is known of the device's overlays, for one sheet.
struct DeviceOverlays {
    std::array<std::wstring, kDeviceOverlayCount> names;  // of numbers 1 to 100
    std::array<DeviceOverlayDetails, kDeviceOverlayCount> details;
    bool fetched = false;
};

// The model's text of a key of the device's overlays, such as "DevOvl_OFF", whichever dialog asks.
std::wstring DeviceOverlayText(Dialog& dialog, std::string_view key);

// The sheet's; prepared when first asked for.
DeviceOverlays& SheetDeviceOverlays(Dialog& dialog);

// Every number gets its option text as its name and "unknown" details.
void PrepareDeviceOverlays(Dialog& dialog, DeviceOverlays& overlays);

// Takes the device's list: a reported overlay gets its name and details, every other number its option text and
// details that say "off".
void FormatDeviceOverlays(Dialog& dialog, DeviceOverlays& overlays, ByteView list);
void FormatDeviceOverlays(Dialog& dialog, DeviceOverlays& overlays, std::span<const MibOverlayEntry> files);

// What the sheet's record holds of the device's overlays, once the sheet or a dialog has fetched it.
void TakeSheetDeviceOverlays(Dialog& dialog);

// Whether the device can be asked for its overlays: over its web interface, or by the device library over SNMP.
bool CanQueryDeviceOverlays(Dialog& dialog);

// Asks the sheet's device for its overlays under the wait cursor, unless the sheet holds its list and `reportAll` does
// not ask again: over its web interface, into the sheet's record, where the machine has one; else, or when that gives
// nothing, the device library's list over SNMP, at the sheet's device address (found first when the sheet has none).
// Meanwhile every number's details are "unknown". With `reportAll` a device that does not answer says so. True when it
// answered.
bool QueryDeviceOverlayList(Dialog& dialog, bool reportAll);

// 1 to 100 in the order in which the popups list them: the user's stored "Order" when it holds each number once,
// else 1, 2, ..., 100.
using OverlayOrder = std::array<int, kDeviceOverlayCount>;
OverlayOrder ReadOverlayOrder(HANDLE printer);
bool WriteOverlayOrder(HANDLE printer, const OverlayOrder& order);

}  // namespace orbelis::ui
