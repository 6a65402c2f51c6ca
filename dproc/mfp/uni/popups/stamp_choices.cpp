#include "dproc/mfp/uni/popups/stamp_choices.h"

#include <algorithm>
#include <cstring>

#include "base/encoding.h"
#include "dproc/mfp/uni/frame/controls.h"
#include "dproc/mfp/uni/frame/rows.h"

namespace orbelis::ui {

bool HiddenChoicesHold(Dialog& dialog, std::initializer_list<int> comboIds) {
    for (const int comboId : comboIds) {
        const HWND combo = dialog.Control(comboId);
        if (!combo || IsWindowVisible(combo) || GetSelectedOption(dialog.Window(), comboId)) continue;
        SetDlgItemFocus(dialog.Window(), comboId);
        return false;
    }
    return true;
}

bool KeptWithoutSelection::Read(Dialog& dialog, Reading reading) const {
    return !GetSelectedOption(dialog.Window(), id) || Combo::Read(dialog, reading);
}

namespace {

// The device's list: a 16-bit count, two bytes, and eight entries of a 32-bit slot number, a switch and a name in
// UTF-8, which need not be terminated.
constexpr size_t kTintBlockListSize = 388;
constexpr size_t kTintBlockEntries = 8;
constexpr size_t kTintBlockEntrySize = 48;
constexpr size_t kTintBlockNameOffset = 5;

}  // namespace

void MergeDeviceTintBlockNames(OptionTable& stamps, std::span<const uint8_t> tintBlockList) {
    if (tintBlockList.size() < kTintBlockListSize) return;
    int16_t count = 0;
    std::memcpy(&count, tintBlockList.data(), sizeof count);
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
            if (!stamp.bDeviceSlot || ++slot != number) continue;
            stamp.bReported = true;
            stamp.szText = FromUtf8(name).substr(0, kMaxOptionTextLength);
            break;
        }
    }
}

// The device-communication library gives the UI no query of the stamps that the device keeps yet; until it does,
// the stamp lists keep the data file's names.
bool ReadDeviceStampNames(Dialog&, bool) {
    return false;
}

}  // namespace orbelis::ui
