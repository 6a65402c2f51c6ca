#include "dproc/mfp/uni/popups/device_overlays_popup.h"

#include <commctrl.h>

#include "common/devmode/mono_driver.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/frame/device_identity.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/popups/device_overlay_order.h"
#include "dproc/mfp/uni/popups/device_overlays.h"
#include "dproc/mfp/uni/popups/report_rows.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/device_overlays.h"

namespace orbelis::ui {
namespace {

// The model bounds the density of each side.
constexpr auto SurfaceDensityRange = ModelRange<&ModelRanges::devOverlayA>;
constexpr auto BackDensityRange = ModelRange<&ModelRanges::devOverlayB>;
constexpr int kFrontPlacement = 2;  // over the content: the device's density does not apply

enum class Side { Front, Back };

struct DetailsWork {
    int32_t row = kNoLine;  // none can be selected
};

// The overlay options of each side, in the user's order.
struct OrderedNames {
    std::vector<OptionRecord> front, back;
    OverlayOrder order{};
    bool loaded = false;
};

DetailsWork& LoadDetails(Dialog& dialog) {
    return dialog.Local<DetailsWork>();
}

DeviceOverlaySettings& Overlays(Dialog& dialog) {
    return dialog.Settings().DevOvlInfo;
}

void Reorder(Dialog& dialog) {
    OrderedNames& names = dialog.Local<OrderedNames>();
    names.order = ReadOverlayOrder(dialog.Printer());
    for (auto [source, list] : {std::pair{ModelOptions("DevOvlSurfaceSelName"), &names.front},
                                {ModelOptions("DevOvlBackSelName"), &names.back}}) {
        const OptionList options = source(dialog);
        list->clear();
        for (const int number : names.order) {
            if (const OptionRecord* option = FindOptionByValue(options, number)) list->push_back(*option);
        }
    }
    names.loaded = true;
}

OptionSource NamesOf(Side side) {
    return [side](Dialog& dialog) {
        OrderedNames& names = dialog.Local<OrderedNames>();
        if (!names.loaded) Reorder(dialog);
        return OptionList(side == Side::Front ? names.front : names.back);
    };
}

// A reported overlay shows the device's name.
std::wstring NameText(Dialog& dialog, const OptionRecord& option) {
    const DeviceOverlays& overlays = SheetDeviceOverlays(dialog);
    const bool numbered = option.nValue >= 1 && option.nValue <= kDeviceOverlayCount;
    return numbered && !overlays.names[option.nValue - 1].empty() ? overlays.names[option.nValue - 1] : option.szText;
}

// With the back side the same as the front, the front's four choices are the back's too.
void FollowFront(Dialog& dialog) {
    DeviceOverlaySettings& overlays = Overlays(dialog);
    if (overlays.bDevOvlSameSurface) overlays.DevOvlBack = overlays.DevOvlSurface;
}

bool PrintsFront(Dialog& dialog) {
    return Overlays(dialog).bDevOvlSurfacePrint;
}

bool PrintsBack(Dialog& dialog) {
    return Overlays(dialog).bDevOvlBackPrint && !Overlays(dialog).bDevOvlSameSurface;
}

bool IsColourShown(Dialog& dialog) {
    return !IsMonoDriver(dialog.Printer());
}

// A colour model whose device prints its overlays in one colour only offers no choice of it.
bool IsColourOffered(Dialog& dialog) {
    return !IsUiVariantKey("_PRP_QUALTY_MFP_C") || dialog.Capabilities().nPrinter2OverlayColor != 0;
}

// Below the header, the labels in the face colour and each side's column in the window colour while it prints; the
// list's rows are drawn over it without a background of their own.
LRESULT CALLBACK PaintDetailColumns(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_NCDESTROY) RemoveWindowSubclass(list, PaintDetailColumns, id);
    if (message != WM_ERASEBKGND) return DefSubclassProc(list, message, wParam, lParam);
    const HWND popup = GetParent(list);
    const HDC dc = reinterpret_cast<HDC>(wParam);
    RECT client{}, header{};
    GetClientRect(list, &client);
    if (const HWND titles = ListView_GetHeader(list); titles && IsWindowVisible(titles)) GetWindowRect(titles, &header);
    const int top = header.bottom - header.top;
    const int columnColours[] = {COLOR_BTNFACE,
                                 IsDlgButtonChecked(popup, IDC_FRONT_OVERLAY) ? COLOR_WINDOW : COLOR_BTNFACE,
                                 IsDlgButtonChecked(popup, IDC_BACK_OVERLAY) ? COLOR_WINDOW : COLOR_BTNFACE};
    const int scrolled = GetScrollPos(list, SB_HORZ);
    int left = -scrolled;
    for (int column = 0; column < static_cast<int>(std::size(columnColours)); ++column) {
        const bool last = column + 1 == static_cast<int>(std::size(columnColours));
        const int width = ListView_GetColumnWidth(list, column);
        const RECT area{left, top, last ? std::max<int>(client.right, left + width) : left + width, client.bottom};
        FillRect(dc, &area, GetSysColorBrush(columnColours[column]));
        left += width;
    }
    return TRUE;
}

void PaintDetailsBehindRows(Dialog& dialog) {
    SetWindowSubclass(dialog.Control(IDC_DEVICE_OVERLAYS), PaintDetailColumns, 0, 0);
}

void RepaintDetails(Dialog& dialog) {
    InvalidateRect(dialog.Control(IDC_DEVICE_OVERLAYS), nullptr, TRUE);
}

bool CanAskDevice(Dialog& dialog) {
    return CanQueryDeviceOverlays(dialog);
}

// The names of the combos and the details follow what the device has now.
void ReadDevice(Dialog& dialog) {
    UpdateDeviceAddress(dialog.Window(), dialog.Context());
    if (!QueryDeviceOverlayList(dialog, true)) return;
    dialog.Update();
    for (const int names : {IDC_FRONT_OVERLAY_NAME, IDC_BACK_OVERLAY_NAME})
        InvalidateRect(dialog.Control(names), nullptr, TRUE);
}

std::vector<ListItem> Details(Dialog& dialog) {
    static constexpr std::string_view kLabels[] = {"DevOvlName",  "DevOvlPaper",      "DevOvlOrientation",
                                                   "DevOvlColor", "DevOvlResolution", "DevOvlDate"};
    const DeviceOverlays& overlays = SheetDeviceOverlays(dialog);
    const DeviceOverlaySettings& chosen = Overlays(dialog);
    std::vector<ListItem> rows;
    for (int row = 0; const std::string_view label : kLabels) rows.push_back({{dialog.Text(label)}, row++});
    for (const int number : {int{chosen.DevOvlSurface.nDevOvlNo}, int{chosen.DevOvlBack.nDevOvlNo}}) {
        const bool known = number >= 1 && number <= kDeviceOverlayCount;
        const DeviceOverlayDetails* details = known ? &overlays.details[number - 1] : nullptr;
        const std::wstring values[] = {known ? overlays.names[number - 1] : L"", details ? details->paper : L"",
                                       details ? details->orientation : L"",     details ? details->colour : L"",
                                       details ? details->resolution : L"",      details ? details->date : L""};
        for (size_t row = 0; row < rows.size(); ++row) rows[row].columns.push_back(values[row]);
    }
    return rows;
}

std::vector<int> DetailWidths(Dialog&, HWND list) {
    RECT client;
    GetClientRect(list, &client);
    const int width = (client.right - 3) / 3;
    return {width, width, width};
}

// The order popup of a side: the picked overlay becomes the side's, and both combos follow the new order.
Action OrderOf(Side side) {
    return [side](Dialog& dialog) {
        DeviceOverlaySide& chosen = side == Side::Front ? Overlays(dialog).DevOvlSurface : Overlays(dialog).DevOvlBack;
        int number = chosen.nDevOvlNo;
        if (!SheetDeviceOverlays(dialog).fetched) QueryDeviceOverlayList(dialog, false);
        if (OpenDevOvlDevFileDlg(dialog.Window(), dialog.Context(), number) != IDOK) return;
        chosen.nDevOvlNo = static_cast<uint8_t>(number);
        if (side == Side::Front) FollowFront(dialog);
        // The entries stay where they are and change their options: both combos are filled again at once.
        Reorder(dialog);
        dialog.Show(IDC_FRONT_OVERLAY_NAME);
        dialog.Show(IDC_BACK_OVERLAY_NAME);
    };
}

// A side that does not print has its density brought into range rather than questioned.
bool Accept(Dialog& dialog) {
    DeviceOverlaySettings& overlays = Overlays(dialog);
    FollowFront(dialog);
    if (!overlays.bDevOvlSurfacePrint && !overlays.bDevOvlBackPrint) {
        ShowMessageBoxById(dialog.Window(), kMessageDriverCaption, kMessageNoSidePrinted, 0, MB_ICONWARNING);
        return false;
    }
    for (const auto& [density, range] : {std::pair{&overlays.DevOvlSurface.nDevOvlDensity, SurfaceDensityRange()},
                                         std::pair{&overlays.DevOvlBack.nDevOvlDensity, BackDensityRange()}}) {
        *density = static_cast<uint8_t>(std::clamp<int>(*density, range.min, range.max));
    }
    return true;
}

Rows SideRows(Side side) {
    const bool front = side == Side::Front;
    const Condition prints = front ? Condition(PrintsFront) : Condition(PrintsBack);
    const auto field = [front](auto surface, auto back) { return front ? surface : back; };
    const Condition densityApplies = [front, prints](Dialog& dialog) {
        const DeviceOverlaySettings& overlays = Overlays(dialog);
        return prints(dialog) &&
               (front ? overlays.DevOvlSurface : overlays.DevOvlBack).nDevOvlPlacement != kFrontPlacement;
    };
    const Action follow = front ? Action(FollowFront) : Action();
    return {
        Check(field(IDC_FRONT_OVERLAY, IDC_BACK_OVERLAY), field("DevOvlSurfacePrint", "DevOvlBackPrint"),
              field(DOC_FIELD(DevOvlInfo.bDevOvlSurfacePrint), DOC_FIELD(DevOvlInfo.bDevOvlBackPrint)))
            .StopIcon(field(IDC_FRONT_OVERLAY_STOP, IDC_BACK_OVERLAY_STOP))
            .OnChanged(RepaintDetails)
            .With(field(IDC_FRONT_OVERLAY_GROUP, IDC_BACK_OVERLAY_GROUP), field("DevOvlSurface", "DevOvlBack"))
            .Help(field(13330, 13400)),
        Combo(field(IDC_FRONT_OVERLAY_NAME, IDC_BACK_OVERLAY_NAME), field("DevOvlSurfaceSelName", "DevOvlBackSelName"),
              field(DOC_FIELD(DevOvlInfo.DevOvlSurface.nDevOvlNo), DOC_FIELD(DevOvlInfo.DevOvlBack.nDevOvlNo)),
              NamesOf(side))
            .ItemText(NameText)
            .PaintedItems(kIconItemHeight,
                          [](Dialog& dialog, const DRAWITEMSTRUCT& item, const OptionRecord& option) {
                              DrawSystemIconText(item, MarkIconOf(option), NameText(dialog, option));
                          })
            .Label(field(IDC_FRONT_OVERLAY_NAME_LABEL, IDC_BACK_OVERLAY_NAME_LABEL))
            .EnabledIf(prints)
            .OnStored(follow)
            .Help(field(13340, 13410)),
        Button(field(IDC_FRONT_OVERLAY_ORDER, IDC_BACK_OVERLAY_ORDER), field("DevOvlSurfaceDev", "DevOvlBackDev"),
               OrderOf(side))
            .EnabledIf(prints)
            .Help(field(13350, 13420)),
        Combo(field(IDC_FRONT_OVERLAY_COLOR, IDC_BACK_OVERLAY_COLOR),
              field("DevOvlSurfaceSelColor", "DevOvlBackSelColor"),
              field(DOC_FIELD(DevOvlInfo.DevOvlSurface.nDevOvlColor), DOC_FIELD(DevOvlInfo.DevOvlBack.nDevOvlColor)),
              front ? ModelOptions("DevOvlSurfaceSelColor") : ModelOptions("DevOvlBackSelColor"))
            .IconItems()
            .Label(field(IDC_FRONT_OVERLAY_COLOR_LABEL, IDC_BACK_OVERLAY_COLOR_LABEL))
            .ShownIf(IsColourOffered)
            .EnabledIf([prints](Dialog& dialog) { return prints(dialog) && IsColourShown(dialog); })
            .OnStored(follow)
            .Help(field(13360, 13430)),
        Number(
            field(IDC_FRONT_OVERLAY_DENSITY, IDC_BACK_OVERLAY_DENSITY),
            field("DevOvlSurfaceSelDensity", "DevOvlBackSelDensity"),
            field(DOC_FIELD(DevOvlInfo.DevOvlSurface.nDevOvlDensity), DOC_FIELD(DevOvlInfo.DevOvlBack.nDevOvlDensity)),
            field(SurfaceDensityRange, BackDensityRange))
            .Spinner(field(IDC_FRONT_OVERLAY_DENSITY_SPINNER, IDC_BACK_OVERLAY_DENSITY_SPINNER))
            .RangeLabel(field(IDC_FRONT_OVERLAY_DENSITY_RANGE, IDC_BACK_OVERLAY_DENSITY_RANGE))
            .RangeMessage(kMessageNumberRange)
            .Label(field(IDC_FRONT_OVERLAY_DENSITY_LABEL, IDC_BACK_OVERLAY_DENSITY_LABEL))
            .Commits(Commit::CheckedOnLeave)
            .EnabledIf(densityApplies)
            .OnStored(follow)
            .Help(field(13370, 13440)),
        Combo(field(IDC_FRONT_OVERLAY_PLACEMENT, IDC_BACK_OVERLAY_PLACEMENT),
              field("DevOvlSurfaceSelPlacement", "DevOvlBackSelPlacement"),
              field(DOC_FIELD(DevOvlInfo.DevOvlSurface.nDevOvlPlacement),
                    DOC_FIELD(DevOvlInfo.DevOvlBack.nDevOvlPlacement)),
              front ? ModelOptions("DevOvlSurfaceSelPlacement") : ModelOptions("DevOvlBackSelPlacement"))
            .IconItems()
            .Label(field(IDC_FRONT_OVERLAY_PLACEMENT_LABEL, IDC_BACK_OVERLAY_PLACEMENT_LABEL))
            .EnabledIf(prints)
            .OnStored(follow)
            .Help(field(13380, 13450)),
    };
}

// Without permission the details of the chosen overlays go grey with the choices, and the device is not asked again;
// the boxes that frame the two sides stay as they are.
std::vector<int> LockedWithoutPermission() {
    std::vector<int> locked{IDC_DEVICE_OVERLAYS_LABEL, IDC_DEVICE_OVERLAYS, IDC_DEVICE_OVERLAYS_READ, IDC_DEFAULTS};
    for (int id = IDC_FRONT_OVERLAY; id <= IDC_DEVICE_OVERLAY_PAGES; ++id) locked.push_back(id);
    return locked;
}

}  // namespace

const DialogDescriptor& DeviceOverlaysPopup() {
    static const DialogDescriptor popup{
        .id = IDD_DEVICE_OVERLAYS,
        .texts = "Dlg_DevOverlayInfo",
        .helpTopic = 13300,
        .rows =
            Rows{ListView(IDC_DEVICE_OVERLAYS, "DevOverlayInfoList", RECORD_FIELD(DetailsWork, row), Details,
                          {{[](Dialog&) { return std::wstring(); }, LVCFMT_CENTER},
                           TitledColumn("DevOvlSurface", LVCFMT_CENTER),
                           TitledColumn("DevOvlBack", LVCFMT_CENTER)})
                     .FlatHeader()
                     .PaintedRows(
                         ReportRowHeight,
                         [](Dialog&, const DRAWITEMSTRUCT& item) { PaintReportRow(item, RowBackground::Transparent); })
                     .ColumnWidths(DetailWidths)
                     .KeepSelectionIf([](Dialog&) { return true; })
                     .Label(IDC_DEVICE_OVERLAYS_LABEL)
                     .Help(13310),
                 Button(IDC_DEVICE_OVERLAYS_READ, "DevOvlGetDevInfo", ReadDevice).ShownIf(CanAskDevice).Help(13320)} +
            SideRows(Side::Front) + SideRows(Side::Back) +
            Rows{Check(IDC_SAME_OVERLAY, "DevOvlSameSurface", DOC_FIELD(DevOvlInfo.bDevOvlSameSurface))
                     .EnabledIf([](Dialog& dialog) { return Overlays(dialog).bDevOvlBackPrint != 0; })
                     .OnStored(FollowFront)
                     .Help(13460),
                 Combo(IDC_DEVICE_OVERLAY_PAGES, "DevOvlPages", DOC_FIELD(DevOvlInfo.nDevOvlPages),
                       ModelOptions("DevOvlPages"))
                     .IconItems()
                     .Label(IDC_DEVICE_OVERLAY_PAGES_LABEL)
                     .EnabledIf([](Dialog& dialog) {
                         return Overlays(dialog).bDevOvlSurfacePrint || Overlays(dialog).bDevOvlBackPrint;
                     })
                     .Help(13470)},
        .records = {Working(LoadDetails)},
        .extendedCombos = false,
        .onOpen = PaintDetailsBehindRows,
        .onDefaults = FollowFront,
        .onAccept = Accept,
        .locked = LockedWithoutPermission(),
    };
    return popup;
}

INT_PTR CALLBACK DevOverlayDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(DeviceOverlaysPopup, window, message, wParam, lParam);
}

INT_PTR OpenDevOverlayDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_DEVICE_OVERLAYS, DevOverlayDlgProc, context);
}

}  // namespace orbelis::ui
