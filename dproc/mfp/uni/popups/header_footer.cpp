/*
 * Lets a job name one of the header and footer settings kept in the device, and picks which popup
 * opens for the UI variant. The popup descriptor binds its rows to the document's fields, while
 * the sheet-local DeviceHeaderFooters record carries what the device has told.
 * TakeSheetHeaderFooters copies that record into the model's options, and FillDetails reads the
 * same record to show what the chosen setting holds. The options therefore have to be taken before
 * the details are filled, both on opening and after the refresh button has fetched anew.
 */
#include "dproc/mfp/uni/popups/header_footer.h"

#include <commctrl.h>

#include "common/devmode/mono_driver.h"
#include "common/dialogs/controls.h"
#include "common/dialogs/item_painting.h"
#include "common/dialogs/locals.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/device/page_device_calls.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/sample_texts.h"
#include "dproc/mfp/uni/popups/device_header_footers.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "dproc/mfp/uni/popups/start_number.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/header_footer.h"

namespace orbelis::ui {
namespace {

constexpr int kColourItemHeight = 16;

// The detail list: a column of what is printed, then the header's and the footer's.
constexpr std::string_view kColumnKeys[] = {"HFE_Detail_PrintItem", "HFE_Detail_Header", "HFE_Detail_Footer"};
// The order is that of kRowKeys, since FillDetails casts the row index to this type: row 2 is both
// SerialNumber and "HFE_Detail_SerialNum". A new row needs the same place in both, and a case in
// CellOf.
enum class DetailRow { String, DateTime, SerialNumber, JobNumber, UserName };
constexpr std::string_view kRowKeys[] = {"HFE_Detail_String", "HFE_Detail_DateTime", "HFE_Detail_SerialNum",
                                         "HFE_Detail_JobNum", "HFE_Detail_UserName"};

void PaintColour(Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& colour) {
    DrawIconListItem(item, colour);
}

// A mono variant has no colour list. The capability counts only under the variant key tested here:
// there an nHeaderFooterColor of 0 hides the list, while other colour variants show it whatever
// the capability says.
bool OffersColour(Dialog& dialog) {
    if (IsMonoVariant()) return false;
    return !IsUiVariantKey("_PRP_QUALTY_MFP_C") || dialog.Capabilities().nHeaderFooterColor != 0;
}

// The detail that the chosen setting stands for, by its place in the list; the first for a setting that it lacks.
const HeaderFooterDetail& ChosenDetail(Dialog& dialog, const DeviceHeaderFooters& known) {
    const OptionTable& settings = dialog.Model().options["HFE_SelectDevSetting"];
    const auto chosen = std::ranges::find(settings, dialog.Settings().nHFE_DevSetting, &OptionRecord::nValue);
    // The place in the list counts, not the value: with settings valued 5, 7 and 9, a job that
    // stores 7 gets index 1. This relies on the options and the details being in the same order.
    const size_t index = chosen == settings.end() ? 0 : static_cast<size_t>(chosen - settings.begin());
    // A place beyond the details falls back to the last one: with 10 details, index 12 reads
    // details[9].
    return known.details[std::min(index, known.details.size() - 1)];
}

// The date and time formats belong to the whole detail, so they come as arguments; a side only
// says whether it prints them. Switched off, the date row shows the OFF text instead of a
// formatted date.
std::wstring CellOf(Dialog& dialog, const HeaderFooterSide& side, uint16_t date, uint16_t time, DetailRow row) {
    const auto onOff = [&](bool on) { return dialog.Text(on ? "HFE_Detail_ON" : "HFE_Detail_OFF"); };
    switch (row) {
        case DetailRow::String: return side.text;
        case DetailRow::DateTime:
            return side.dateTime ? FormatHfeDateTime(dialog.Model(), date, time) : dialog.Text("HFE_Detail_OFF");
        case DetailRow::SerialNumber: return onOff(side.serialNumber);
        case DetailRow::JobNumber: return onOff(side.jobNumber);
        case DetailRow::UserName: return onOff(side.userName);
    }
    // Reached only by a value outside the enumeration, as each named row returns from the switch.
    return {};
}

// The macro wants a writable pointer, but setting an item's text only reads it, so the cast
// changes nothing. The message is sent, not posted, so a temporary string lives long enough.
void SetCell(HWND list, int item, int column, const std::wstring& text) {
    ListView_SetItemText(list, item, column, const_cast<wchar_t*>(text.c_str()));
}

// The columns are made once; the rows follow the chosen setting.
struct DetailColumns {
    // Set by the first FillDetails that finds the list. Without it each later fill would insert
    // three more columns.
    bool made = false;
};

// Rebuilds every row instead of changing single cells, so the same call serves the dialog's
// updates and a refresh from the device.
void FillDetails(Dialog& dialog) {
    const HWND list = dialog.Control(IDC_HFE_DETAILS);
    if (!list) return;
    // Drawing stays off while the rows are removed and inserted, which avoids flicker. An early
    // return added below this line would leave the list frozen.
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    // The exchange hands back the old value, so the columns are made on the first pass only.
    if (!std::exchange(dialog.Local<DetailColumns>().made, true)) {
        RECT client{};
        GetClientRect(list, &client);
        for (int column = 0; column < 3; ++column) {
            std::wstring title = dialog.Text(kColumnKeys[column]);
            // Each column gets a third of the client width, rounded down: 301 pixels give three
            // columns of 100 and leave one pixel over.
            LVCOLUMNW entry{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = Width(client) / 3, .pszText = title.data()};
            ListView_InsertColumn(list, column, &entry);
        }
    }
    // This removes the rows and keeps the columns, which is why those need their own flag.
    ListView_DeleteAllItems(list);
    const DeviceHeaderFooters& known = SheetLocal<DeviceHeaderFooters>(dialog.Context());
    const HeaderFooterDetail& detail = ChosenDetail(dialog, known);
    for (int row = 0; row < static_cast<int>(std::size(kRowKeys)); ++row) {
        std::wstring heading = dialog.Text(kRowKeys[row]);
        LVITEMW item{.mask = LVIF_TEXT, .iItem = row, .pszText = heading.data()};
        ListView_InsertItem(list, &item);
        for (const int column : {1, 2}) {
            const HeaderFooterSide& side = column == 1 ? detail.header : detail.footer;
            // The first test that holds decides for the whole list: "Unknown" before any fetch,
            // blank cells when the record is marked as none, OFF throughout for a detail that is
            // not valid, and only then the side's own values.
            SetCell(list, row, column,
                    !known.fetched ? dialog.Text("HFE_Detail_Unknown")
                    : known.none   ? std::wstring{}
                    : !detail.valid
                        ? dialog.Text("HFE_Detail_OFF")
                        : CellOf(dialog, side, detail.dateFormat, detail.timeFormat, static_cast<DetailRow>(row)));
        }
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    // Turning redraw back on does not repaint by itself, so the list is invalidated to show its
    // new rows.
    InvalidateRect(list, nullptr, TRUE);
}

// A version of 0 hides the refresh button.
bool OffersDeviceRefresh(Dialog& dialog) {
    return GetDeviceOAPIVersion(dialog.Capabilities(), dialog.DeviceOptions(), *dialog.Model().pDeviceOptions) != 0;
}

// A failed fetch returns before the list or the details are touched. After a good one the order
// matters: the options are renewed first, then the combo that lists them is shown again, and the
// details come last because they are found by place in those options.
void RefreshFromDevice(Dialog& dialog) {
    if (!GetDeviceHeaderFooterList(dialog, true)) return;
    TakeSheetHeaderFooters(dialog);
    dialog.Show(IDC_HFE_SETTING);
    FillDetails(dialog);
}

// Gives the start number popup the two-argument form that PopupButton takes, and fixes its target
// to the header and footer.
INT_PTR OpenHeaderFooterStartNumber(HWND parent, const PageContext* context) {
    return OpenStartNumberDlg(parent, context, StartNumberTarget::HeaderFooter);
}

// The positions and the colour are read at OK whether the model shows them or not.
bool HiddenListsHold(Dialog& dialog) {
    // These are the three combos with a ShownIf condition. The setting and the pages lists have
    // none, so they need no such check.
    return HiddenChoicesHold(dialog, {IDC_HFE_COLOR, IDC_HFE_HEADER_POSITION, IDC_HFE_FOOTER_POSITION});
}

INT_PTR CALLBACK HeaderFooterDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(HeaderFooterDevicePopup, window, message, wParam, lParam);
}

}  // namespace

Combo HeaderFooterSettingRow(int comboId) {
    return Combo(comboId, "HFE_SelectDevSetting", DOC_FIELD(nHFE_DevSetting), ModelOptions("HFE_SelectDevSetting"))
        .ItemText([](Dialog&, const OptionRecord& setting) {
            // The asterisk is added after the cut, so a marked entry can be one character longer
            // than kMaxOptionTextLength.
            return (setting.bReported ? L"*" : L"") + setting.szText.substr(0, kMaxOptionTextLength);
        })
        .PaintedItems(kIconItemHeight, [](Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& setting) {
            // Painting takes the text back from the list entry, not from the option, so the
            // asterisk and the cut appear here too.
            DrawSystemIconText(item, MarkIconOf(setting), ListEntryText(item.hwndItem, static_cast<int>(item.itemID)));
        });
}

const DialogDescriptor& HeaderFooterDevicePopup() {
    // Built once, on the first call, and shared by later ones. Whatever depends on the model or
    // the job must therefore be a callback that gets the dialog, as the ShownIf conditions do.
    static const DialogDescriptor popup{
        .id = IDD_HEADER_FOOTER,
        .texts = "Dlg_HeaderFooterEdit",
        .helpTopic = 4600,
        // The details are those of the chosen setting, and share its help.
        .otherHelp = {{IDC_HFE_DETAILS, 4610}},
        .rows =
            {
                Caption(IDC_HFE_GROUP, "HFE_DevSetting").Help(4690),
                HeaderFooterSettingRow(IDC_HFE_SETTING).Help(4610),
                Button(IDC_HFE_REFRESH, "HFE_RefreshOption", RefreshFromDevice).ShownIf(OffersDeviceRefresh).Help(4685),
                Caption(IDC_HFE_PRINT_LABEL, "HFE_Print").Help(4620),
                Check(IDC_HFE_HEADER, "HFE_PrintHeader", DOC_FIELD(bHFE_PrintHeader))
                    .StopIcon(IDC_HFE_HEADER_STOP)
                    .Help(4630),
                Check(IDC_HFE_FOOTER, "HFE_PrintFooter", DOC_FIELD(bHFE_PrintFooter))
                    .StopIcon(IDC_HFE_FOOTER_STOP)
                    .Help(4640),
                Readout(IDC_HFE_START_NUMBER,
                        [](Dialog& dialog) {
                            // The text is made from two fields, the number and the digit switch,
                            // so both are attached to the row below.
                            return FormatStartNumber(dialog.Settings().dwHFE_StartNumber,
                                                     dialog.Settings().bHFE_Digit != 0);
                        })
                    .Label(IDC_HFE_START_NUMBER_LABEL, "HFE_StartNumber")
                    .Also(DOC_FIELD(dwHFE_StartNumber))
                    .Also(DOC_FIELD(bHFE_Digit))
                    .Help(4650),
                PopupButton(IDC_HFE_START_NUMBER_EDIT, "HFE_DistributionNumEdit", OpenHeaderFooterStartNumber)
                    .Help(4660),
                Combo(IDC_HFE_PAGES, "HFE_PagetoPrint", DOC_FIELD(nHFE_PagetoPrint), ModelOptions("HFE_PagetoPrint"))
                    .Label(IDC_HFE_PAGES_LABEL)
                    .IconItems()
                    .Help(4670),
                Combo(IDC_HFE_COLOR, "HFE_TextColor", DOC_FIELD(nHFE_TextColor), ModelOptions("HFE_TextColor"))
                    .Label(IDC_HFE_COLOR_LABEL)
                    .PaintedItems(kColourItemHeight, PaintColour)
                    .StopIcon(IDC_HFE_COLOR_STOP)
                    .ShownIf(OffersColour)
                    .EnabledIf([](Dialog& dialog) { return !IsMonoDriver(dialog.Printer()); })
                    .Help(4680),
                Combo(IDC_HFE_HEADER_POSITION, "HFE_HeaderPosition", DOC_FIELD(nHFE_HeaderPos),
                      ModelOptions("HFE_HeaderPosition"))
                    .Label(IDC_HFE_HEADER_POSITION_LABEL)
                    .IconItems()
                    .StopIcon(IDC_HFE_HEADER_POSITION_STOP)
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bHeaderPosition; })
                    .Help(4682),
                Combo(IDC_HFE_FOOTER_POSITION, "HFE_FooterPosition", DOC_FIELD(nHFE_FooterPos),
                      ModelOptions("HFE_FooterPosition"))
                    .Label(IDC_HFE_FOOTER_POSITION_LABEL)
                    .IconItems()
                    .StopIcon(IDC_HFE_FOOTER_POSITION_STOP)
                    .ShownIf([](Dialog& dialog) { return dialog.Capabilities().bFooterPosition; })
                    .Help(4684),
            },
        .onOpen = TakeSheetHeaderFooters,
        .onUpdate = FillDetails,
        .onAccept = HiddenListsHold,
        // The start number's button stays usable: its popup shows the number and locks its own controls.
        .locked =
            std::vector<int>{IDC_HFE_GROUP, IDC_HFE_SETTING, IDC_HFE_DETAILS, IDC_HFE_PRINT_LABEL, IDC_HFE_HEADER,
                             IDC_HFE_FOOTER, IDC_HFE_START_NUMBER_LABEL, IDC_HFE_START_NUMBER, IDC_HFE_PAGES_LABEL,
                             IDC_HFE_PAGES, IDC_HFE_COLOR_LABEL, IDC_HFE_COLOR, IDC_HFE_HEADER_POSITION_LABEL,
                             IDC_HFE_HEADER_POSITION, IDC_HFE_FOOTER_POSITION_LABEL, IDC_HFE_FOOTER_POSITION,
                             IDC_HFE_REFRESH, IDC_DEFAULTS},
    };
    return popup;
}

// Without a sheet state, or before anything has been fetched, the model's options stay untouched,
// so this can be called on every opening.
void TakeSheetHeaderFooters(Dialog& dialog) {
    const SheetState* sheet = GetSheetState(dialog.Context());
    if (!sheet || !sheet->headerFooterFetched) return;
    ApplyHfeDeviceSettings(dialog.Model(), SheetLocal<DeviceHeaderFooters>(dialog.Context()), sheet->headerFooter);
}

// The first type is tested before the second, so it wins if both keys are set. With neither, the
// job uses the device's settings.
INT_PTR OpenHeaderFooterDlg(HWND parent, const PageContext* context) {
    if (IsUiVariantKey("_DLG_HDRFTR_TYPE1")) return OpenDriverHeaderFooterDlg(parent, context, true);
    if (IsUiVariantKey("_DLG_HDRFTR_TYPE2")) return OpenDriverHeaderFooterDlg(parent, context, false);
    return RunPopup(parent, IDD_HEADER_FOOTER, HeaderFooterDlgProc, context);
}

}  // namespace orbelis::ui
