// The rows that the pages of copy protection, the driver's copy protection popup and the pages of copy security have
// in common: the items printed, with the date format and the start number beside theirs, and the lists of how the
// text and the pattern are printed. Each popup states its own controls, text keys and help topics in a table; the
// functions here make the rows from it.
#pragma once

#include <optional>
#include <string_view>

#include "common/model/table_names.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"

namespace orbelis::ui {

// A control, the key of its text and its help topic.
struct KeyedControl {
    int id;
    std::string_view key;
    int help;
};

// The five print items and the controls beside them.
struct PrintItemControls {
    KeyedControl stamp, dateTime;
    int dateTimeLabel;
    KeyedControl dateTimeSample;  // its key is that of its label
    KeyedControl dateTimeFormat;
    KeyedControl serialNumber, distribution;
    int distributionStop;
    std::optional<int> distributionStopHelp;  // where the stop icon's page is not the distribution number's
    int startNumberLabel;
    KeyedControl startNumber;  // its key is that of its label
    KeyedControl startNumberEdit;
    KeyedControl jobNumber;
    // Whether the distribution number, its start number and the job number are shown; none: always.
    bool (*numbersShown)(Dialog&) = nullptr;
};

// The check boxes of the five items in their order, each with what belongs to it: after that of the stamp its list,
// made from `stampList`, after that of the date and time its sample and format button, after that of the
// distribution number its start number and the button that sets it.
Rows PrintItemRows(const PrintItemControls& items, Combo stampList);

// The check boxes that a page keeps one of.
constexpr PrintItemChecks ChecksOf(const PrintItemControls& items) {
    return {items.stamp.id, items.dateTime.id, items.serialNumber.id, items.distribution.id, items.jobNumber.id};
}

// The button that asks the device for the names of the stamps it keeps, shown where the device answers.
Button RefreshNamesRow(KeyedControl button);

// A list of how the text, the pattern or the stamp is printed: its control, label, feature, the model's table of its
// entries and its field; its stop icon where the popup has one, whether it is shown where that depends, and the key of
// its label's text where that is not the feature's name.
struct ChoiceControl {
    int combo, label;
    std::string_view feature;
    TableName options;
    Setting setting;
    int stop = 0;
    bool (*shown)(Dialog&) = nullptr;
    std::string_view labelText = {};
};

using ColourPainter = void (*)(Dialog&, const DRAWITEMSTRUCT&, const OptionRecord&);

// Each list leaves its field as it is without a selection (kept as its own kind: a Combo would refuse OK), and those
// given `enabled` are enabled as it says (an empty one: always). A colour is enabled only on a colour printer too, and
// shown where copy protection offers colours.
KeptWithoutSelection TextSizeRow(const ChoiceControl& size, int help);
KeptWithoutSelection TextAngleRow(const ChoiceControl& angle, int help);
KeptWithoutSelection EffectRow(const ChoiceControl& effect, Condition enabled, int help);
KeptWithoutSelection PlacementRow(const ChoiceControl& placement, Condition enabled, int help);
KeptWithoutSelection ColourRow(const ChoiceControl& colour, ColourPainter paint, Condition enabled, int help);

// A colour of the list with the mark the rules give it, and its chip.
void PaintMarkAndChip(Dialog& dialog, const DRAWITEMSTRUCT& item, const OptionRecord& colour);

// A page that comes to the front is checked against what the other page may have changed, then shown anew.
void CheckShownPage(Dialog& page);

// Each page names its own tab, in the order in which the popup makes them.
void NameTab(Dialog& page, std::string_view key);

}  // namespace orbelis::ui
