// What the stamp popups share: the date, the page number, the numbering and the header and footer.
#pragma once

#include <initializer_list>

#include "common/model/option_table.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/rows.h"

namespace orbelis::ui {

// A list that the model does not show, or that its switch disables, still holds its field, and OK reads it like any
// other: a stored value that none of its entries has keeps the popup open, with the focus on the list. For the
// descriptor's onAccept.
bool HiddenChoicesHold(Dialog& dialog, std::initializer_list<int> comboIds);

// Defaults that change nothing ask the rules nothing. For the descriptor's onDefaults, with checkAfterDefaults false.
void CheckTakenDefaults(Dialog& dialog);

// A list that, without a selection, leaves its fields as they are and never keeps the popup open: for a stored value
// that none of its entries has, as a record of another model may bring, in the popups and pages whose OK checks only
// what is typed (the stamps, copy protection and copy security, colour adjustment, per-page settings, perfect
// binding, custom media types, fonts, authentication server).
class KeptWithoutSelection : public Combo {
public:
    KeptWithoutSelection(Combo row) : Combo(std::move(row)) {}

    bool Read(Dialog& dialog, Reading reading) const override;
};

// What copy protection and copy security print: at least one of five items, each with its check box.
struct PrintItemChecks {
    int stamp, dateTime, serialNumber, distributionNumber, jobNumber;
};

// The check box of one of them. When it is cleared, the item comes back first should none be left.
Check PrintItemRow(int checkId, std::string_view feature, Setting setting, uint8_t DocDMode::*field, int topic);

// With nothing to print, the page says so and the item cleared last is printed again, and the page may not be left.
// A model without the message lets it go as it is.
Condition KeepsAPrintItem(PrintItemChecks checks);

// A page that opens with nothing to print prints the first fixed stamp. For Opening::fits.
bool PrintTheFirstStamp(Dialog& page);

// Popups whose pages change the record when they open keep it as it was before, for Cancel. Before the pages are
// made: the names of the device's stamps, when the printer asks the device by itself, and then the record.
void ReadStampNamesAndKeepRecord(Dialog& popup);
void RestoreOpeningRecord(Dialog& popup);

// The stamps and the background patterns that the device keeps: a slot is numbered from 1 among the list's slots.
// Each entry of the device's list that is switched on names its slot; a number without a slot is passed over. The
// list is the device's answer as it came, of at most eight entries.
void MergeDeviceTintBlockNames(OptionTable& stamps, std::span<const uint8_t> tintBlockList);

// Asks the device for the names of the stamps that it keeps, and gives them to the copy protection and the copy
// security stamp lists. False, with the lists as they were, when there is no answer.
bool ReadDeviceStampNames(Dialog& dialog, bool reporting);

}  // namespace orbelis::ui
