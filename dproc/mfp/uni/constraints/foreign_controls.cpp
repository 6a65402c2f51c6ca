#include "dproc/mfp/uni/constraints/foreign_controls.h"

#include "common/dialogs/controls.h"

namespace orbelis::ui {
namespace {

struct ListMessages {
    UINT count, itemData, select;
};

constexpr ListMessages kComboMessages{CB_GETCOUNT, CB_GETITEMDATA, CB_SETCURSEL};
constexpr ListMessages kListBoxMessages{LB_GETCOUNT, LB_GETITEMDATA, LB_SETCURSEL};

/// The item data is only compared, since nothing says that a foreign list holds what it should. A list of the sides
/// may hold the values themselves, as a list of a device option does.
bool StandsFor(const ConstraintControl& control, LRESULT itemData, int value) {
    if (control.feature == kAnyDeviceOption) return itemData == value;
    if (control.owner->feature == "DoubleSides" && itemData == value) return true;
    const auto isEntryOf = [&](const OptionList& list) {
        const OptionRecord* option = FindOptionByValue(list, value);
        return option && reinterpret_cast<LRESULT>(option) == itemData;
    };
    return std::ranges::any_of(control.owner->lists, isEntryOf) || isEntryOf(control.owner->sheetList);
}

void SelectEntry(HWND window, const ConstraintControl& control, const ListMessages& messages, int value) {
    const HWND list = GetDlgItem(window, control.controlId);
    const LRESULT count = SendMessageW(list, messages.count, 0, 0);
    for (int index = 0; index < count; ++index) {
        if (!StandsFor(control, SendMessageW(list, messages.itemData, index, 0), value)) continue;
        SendMessageW(list, messages.select, index, 0);
        return;
    }
}

}  // namespace

void ShowForcedValue(HWND window, const ConstraintControl& control, int value) {
    const std::string_view feature = control.owner->feature;
    switch (control.type) {
        case ControlType::DropDownList: return SelectEntry(window, control, kComboMessages, value);
        case ControlType::ListBox: return SelectEntry(window, control, kListBoxMessages, value);
        case ControlType::CheckBox: CheckDlgButton(window, control.controlId, value); return;
        case ControlType::RadioButton: {
            const OptionRecord* option = control.owner->FindOption(control.option);
            CheckDlgButton(window, control.controlId, option && option->nValue == value);
            return;
        }
        case ControlType::NumericEdit:
            // The size of a custom paper is shown in another unit than it is kept in.
            if (feature != "Paper_Width" && feature != "Paper_Length")
                SetDlgItemInt(window, control.controlId, value, TRUE);
            return;
        default: return;
    }
}

void ShowRestriction(HWND window, const DialogControls& controls, const ConstraintControl& control, int changedId) {
    const auto show = [&](int controlId) {
        EnableDlgItemIfVisible(controls, controlId, !control.restricted);
        if (control.restricted && controlId == changedId) SetFocus(window);
    };
    show(control.controlId);
    std::ranges::for_each(control.extraControlIds, show);
}

}  // namespace orbelis::ui
