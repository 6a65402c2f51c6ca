/*
 * Holds what several stamp popups need in common: checks at OK, the rule that something is
 * printed, a copy of the record for Cancel and the names of the stamps in the device. State
 * between calls lies in the dialog's own Local storage: a click on an item's check box notes what
 * was cleared, and the rule that finds nothing left reads it back. In the same way the record is
 * kept when a popup opens and put back later. Device names go from the raw answer into the option
 * tables of the model.
 */
#include "dproc/mfp/uni/popups/stamp_choices.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/encoding.h"
#include "common/dialogs/controls.h"
#include "dproc/mfp/uni/device/page_device_calls.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/wait_cursor.h"
#include "generated/text_ids.h"

namespace orbelis::ui {

bool HiddenChoicesHold(Dialog& dialog, std::initializer_list<int> comboIds) {
    for (const int comboId : comboIds) {
        const HWND combo = dialog.Control(comboId);
        // Passed over are a list that does not exist, one that the user can see and use, and one
        // with a selection. The first that is left gets the focus and ends the search.
        if (!combo || (IsWindowVisible(combo) && IsWindowEnabled(combo)) ||
            GetSelectedOption(dialog.Window(), comboId)) {
            continue;
        }
        SetDlgItemFocus(dialog.Window(), comboId);
        return false;
    }
    return true;
}

void CheckTakenDefaults(Dialog& dialog) {
    if (dialog.TookDefaults()) dialog.Recheck();
}

bool KeptWithoutSelection::Read(Dialog& dialog, Reading reading) const {
    // Without a selection the base class is not called at all, so the fields stay untouched and
    // the answer is still true.
    return !GetSelectedOption(dialog.Window(), id) || Combo::Read(dialog, reading);
}

namespace {

// The record as it was when the popup opened.
struct OpeningRecord {
    DocDMode settings;
};

// The item that the user cleared last, which comes back when none is left.
struct LastClearedItem {
    int checkId = 0;
};

bool PrintsNothing(const DocDMode& settings) {
    return !settings.bStamp && !settings.bTimeDate && !settings.bSerialNo && !settings.bDistributionNumber &&
           !settings.bJobNumber;
}

}  // namespace

Check PrintItemRow(int checkId, std::string_view feature, Setting setting, uint8_t DocDMode::*field, int topic) {
    // Only a click of the user's counts, refused or not: Defaults clears items without naming one.
    return Check(checkId, feature, setting)
        .OnEdit([checkId, field](Dialog& page) {
            // The change comes first, so the field then tells the real outcome, even of a refused
            // click. An item that is on afterwards empties the memory with 0.
            page.Change(checkId);
            page.Local<LastClearedItem>().checkId = page.Settings().*field ? 0 : checkId;
        })
        .Help(topic);
}

Condition KeepsAPrintItem(PrintItemChecks checks) {
    return [checks](Dialog& page) {
        DocDMode& settings = page.Settings();
        if (!PrintsNothing(settings)) return true;
        if (!ShowMessageStrBox(page.Window(), kMessageDriverCaption, kMessageNoPrintItem, MB_ICONWARNING)) return true;
        const int cleared = page.Local<LastClearedItem>().checkId;
        // 0 means that no click has left an item cleared; the stamp is then the one that comes
        // back.
        const int checkId = cleared != 0 ? cleared : checks.stamp;
        const std::pair<int, uint8_t DocDMode::*> items[] = {
            {checks.stamp, &DocDMode::bStamp},           {checks.dateTime, &DocDMode::bTimeDate},
            {checks.serialNumber, &DocDMode::bSerialNo}, {checks.distributionNumber, &DocDMode::bDistributionNumber},
            {checks.jobNumber, &DocDMode::bJobNumber},
        };
        const auto item = std::ranges::find(items, checkId, &std::pair<int, uint8_t DocDMode::*>::first);
        settings.*(item != std::end(items) ? item->second : &DocDMode::bStamp) = 1;
        page.Update();
        SetDlgItemFocus(page.Window(), checkId);
        return false;
    };
}

bool PrintTheFirstStamp(Dialog& page) {
    DocDMode& settings = page.Settings();
    if (!PrintsNothing(settings)) return false;
    settings.bStamp = 1;
    settings.nStampType = 0;
    settings.nFixedStamp = 1;
    return true;
}

void ReadStampNamesAndKeepRecord(Dialog& popup) {
    if (popup.DeviceOptions().AutoAcquisition) {
        CWaitCursor waiting;
        waiting.Add(1);
        ReadDeviceStampNames(popup, false);
    }
    popup.Local<OpeningRecord>().settings = popup.Settings();
}

// Needs ReadStampNamesAndKeepRecord to have run on the same popup, for otherwise there is no kept
// record to return to.
void RestoreOpeningRecord(Dialog& popup) {
    popup.Settings() = popup.Local<OpeningRecord>().settings;
}

namespace {

// The device's list: a 16-bit count, two bytes, and eight entries of a 32-bit slot number, a switch and a name in
// UTF-8, which need not be terminated.
constexpr size_t kTintBlockEntries = 8;
// A number of 4 bytes and a switch of 1 put the name at byte 5, which leaves it 48 - 5 = 43 bytes.
constexpr size_t kTintBlockEntrySize = 48;
constexpr size_t kTintBlockNameOffset = 5;
// However long the name that the device reports, a stamp shows 31 characters of it.
constexpr size_t kDeviceStampNameLength = 31;

}  // namespace

void MergeDeviceTintBlockNames(OptionTable& stamps, std::span<const uint8_t> tintBlockList) {
    if (tintBlockList.size() < kTintBlockListSize) return;
    int16_t count = 0;
    std::memcpy(&count, tintBlockList.data(), sizeof count);
    // A negative count becomes 0 and a count of 20 becomes 8, so no entry past the eighth is read.
    const size_t entries = std::min<size_t>(std::max<int16_t>(count, 0), kTintBlockEntries);
    for (size_t index = 0; index < entries; ++index) {
        const auto entry = tintBlockList.subspan(4 + index * kTintBlockEntrySize, kTintBlockEntrySize);
        uint32_t number = 0;
        std::memcpy(&number, entry.data(), sizeof number);
        if (entry[4] == 0 || number == 0) continue;
        const auto nameBytes = entry.subspan(kTintBlockNameOffset);
        const std::string_view name(reinterpret_cast<const char*>(nameBytes.data()),
                                    std::ranges::find(nameBytes, uint8_t{0}) - nameBytes.begin());
        uint32_t slot = 0;
        for (OptionRecord& stamp : stamps) {
            // slot goes up only at a device slot, as other records end the test before it. With a
            // fixed stamp, a slot, a fixed stamp and a slot, number 2 finds the fourth record.
            if (!stamp.bDeviceSlot || ++slot != number) continue;
            stamp.bReported = true;
            stamp.szText = FromUtf8(name).substr(0, kDeviceStampNameLength);
            break;
        }
    }
}

bool ReadDeviceStampNames(Dialog& dialog, bool reporting) {
    std::array<uint8_t, kTintBlockListSize> list{};
    if (!GetDeviceTintBlockList(dialog, reporting, list)) return false;
    MergeDeviceTintBlockNames(dialog.Model().options["CPEStringOptions"], list);
    MergeDeviceTintBlockNames(dialog.Model().options["CSE_String_op"], list);
    return true;
}

}  // namespace orbelis::ui
