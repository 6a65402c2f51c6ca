#include "dproc/mfp/uni/popups/consumables.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "base/encoding.h"
#include "common/dialogs/controls.h"
#include "common/exports/device_queries.h"
#include "common/exports/sibling.h"
#include "common/stores/printer_secrets.h"
#include "dproc/mfp/uni/frame/folders.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/consumables.h"

namespace orbelis::ui {
namespace {

constexpr int kSupplyCount = 12;

// What the device says of a supply.
enum SupplyKind : int32_t { kNoData = 0, kLevel = 1, kState = 2, kNotPresent = 3 };

// The help topics of the rows, in their order.
constexpr int kSupplyTopics[kSupplyCount] = {7150, 7160, 7170, 7180, 7190, 7191, 7192, 7193, 7194, 7195, 7200, 7196};

// The texts of the states 1 .. 5.
constexpr std::string_view kStateKeys[] = {"ConsumEmpty", "ConsumNearEmpty", "ConsumNearFull", "ConsumFull",
                                           "ConsumReady"};

// A sub-item of the device library's list, such as one drum of several, stands indented under its group.
constexpr wchar_t kSubItemIndent[] = L"    ";

// Where no address is given for the supplies web page.
constexpr wchar_t kDefaultShopAddress[] = L"https://www.orbelis.com/supplies";

// Until the device has answered, the rows show their names and empty bars. The tops of the rows are those of the
// template, in client pixels.
struct Supplies {
    std::optional<std::array<MibSupplyStatus, kSupplyCount>> entries;
    std::array<LONG, kSupplyCount> rowTops{};
    LONG footShift = 0;  // how far the foot stands above its place in the template
};

Supplies& SuppliesOf(Dialog& dialog) {
    return dialog.Local<Supplies>();
}

const std::array<std::string, kSupplyCount>& SupplyKeys() {
    static const auto keys = [] {
        std::array<std::string, kSupplyCount> names;
        for (int n = 1; n <= kSupplyCount; ++n) names[n - 1] = "Consumable" + std::to_string(n);
        return names;
    }();
    return keys;
}

std::optional<SupplyKind> KindOf(Dialog& dialog, int n) {
    const auto& entries = SuppliesOf(dialog).entries;
    if (!entries) return std::nullopt;
    return static_cast<SupplyKind>((*entries)[n - 1].kind);
}

const MibSupplyStatus& EntryOf(Dialog& dialog, int n) {
    return (*SuppliesOf(dialog).entries)[n - 1];
}

// Shown while nothing is known, and for every kind but the one that says what it hides.
Condition ShownUnless(int n, SupplyKind hidden) {
    return [n, hidden](Dialog& dialog) { return KindOf(dialog, n) != hidden; };
}

// Until the device has answered a row shows its name alone: an empty bar would read as an empty supply.
Condition ShownFor(int n, SupplyKind kind) {
    return [n, kind](Dialog& dialog) {
        const std::optional<SupplyKind> shown = KindOf(dialog, n);
        return shown && *shown == kind;
    };
}

std::wstring StateText(Dialog& dialog, int n) {
    if (KindOf(dialog, n) != kState) return {};
    const int state = EntryOf(dialog, n).level;
    if (state < 1 || state > static_cast<int>(std::size(kStateKeys))) return {};
    return dialog.Text(kStateKeys[state - 1]);
}

std::wstring PercentText(Dialog& dialog, int n) {
    return KindOf(dialog, n) == kLevel ? std::to_wstring(EntryOf(dialog, n).level) + L"%" : L"";
}

bool IsSubItem(std::string_view name) {
    const auto list = SIBLING_EXPORT(Sibling::Device, GET_MrkSupItemList);
    for (const MibSupplyRow* row = list ? list() : nullptr; row && row->kind != kSupplyListEnd && row->name[0] != '\0';
         ++row) {
        if (std::string_view(row->name, strnlen(row->name, sizeof row->name)) == name) return row->shown != 0;
    }
    return false;
}

void IndentSubItems(Dialog& dialog) {
    for (int n = 1; n <= kSupplyCount; ++n) {
        const std::wstring& text = dialog.Text(SupplyKeys()[n - 1]);
        if (!text.empty() && IsSubItem(SupplyKeys()[n - 1])) {
            SetDlgItemTextW(dialog.Window(), IDC_SUPPLY_NAME(n), (kSubItemIndent + text).c_str());
        }
    }
}

bool TellsSomething(const MibSupplyStatus& entry) {
    return entry.kind == kLevel || entry.kind == kState;
}

// Asks the device again. What it does not answer leaves the rows as they were.
void Refresh(Dialog& dialog) {
    const SheetState& sheet = dialog.Sheet();
    const std::string address(sheet.deviceAddress, strnlen(sheet.deviceAddress, sizeof sheet.deviceAddress));
    if (address.empty()) return;
    const PlainText<char> community = GetSnmpReadCommunity(dialog.Printer());
    const auto isModel = SIBLING_EXPORT(Sibling::Device, MIB_IsModelOK);
    const auto request = SIBLING_EXPORT(Sibling::Device, MIB_MrkSupRequest);
    if (!isModel || !request) return;
    if (!isModel(address.c_str(), community.c_str())) {
        MessageBoxW(dialog.Window(), L"Printer is not support.", PrinterNameOf(dialog.Printer()).c_str(),
                    MB_ICONWARNING);
        return;
    }
    std::array<MibSupplyStatus, kSupplyCount> entries{};
    for (int n = 1; n <= kSupplyCount; ++n) {
        const std::string& name = SupplyKeys()[n - 1];
        std::memcpy(entries[n - 1].name, name.data(), name.size());
    }
    if (!request(address.c_str(), kSupplyCount, entries.data(), community.c_str())) return;
    // The device library answers for a device that has gone as well, with nothing in any entry.
    if (!std::ranges::any_of(entries, TellsSomething)) return;
    SuppliesOf(dialog).entries = entries;
    dialog.Update();
}

constexpr std::array<int, 4> RowControls(int n) {
    return {IDC_SUPPLY_NAME(n), IDC_SUPPLY_STATE(n), IDC_SUPPLY_BAR(n), IDC_SUPPLY_PERCENT(n)};
}

void KeepRowTops(Dialog& dialog) {
    for (int n = 1; n <= kSupplyCount; ++n) {
        SuppliesOf(dialog).rowTops[n - 1] = GetDlgItemClientRect(dialog.Window(), IDC_SUPPLY_NAME(n)).top;
    }
}

// Down by `shift` pixels, or up where it is negative.
void MoveVertically(HWND window, int id, LONG shift) {
    RECT at = GetDlgItemClientRect(window, id);
    OffsetRect(&at, 0, shift);
    MoveDlgItem(window, id, at);
}

// A supply that the device does not have leaves no gap: the rows under it move up into its place, and the foot of
// the popup comes up under the last row.
void StackRows(Dialog& dialog) {
    const HWND window = dialog.Window();
    Supplies& supplies = SuppliesOf(dialog);
    const auto& tops = supplies.rowTops;
    int place = 0;
    for (int n = 1; n <= kSupplyCount; ++n) {
        if (KindOf(dialog, n) == kNotPresent) continue;
        const LONG shift = tops[place++] - GetDlgItemClientRect(window, IDC_SUPPLY_NAME(n)).top;
        if (shift == 0) continue;
        for (const int id : RowControls(n)) MoveVertically(window, id, shift);
    }
    const LONG footShift = tops[std::max(place, 1) - 1] - tops[kSupplyCount - 1];
    const LONG shift = footShift - std::exchange(supplies.footShift, footShift);
    if (shift == 0) return;
    for (const int id :
         {IDC_HINT_ICON, IDC_HINT_TEXT, IDC_SEPARATOR, IDC_REFRESH_SUPPLIES, IDC_SUPPLIES_SHOP, IDCANCEL}) {
        MoveVertically(window, id, shift);
    }
    const RECT frame = WindowRectOf(window);
    SetWindowPos(window, nullptr, 0, 0, Width(frame), Height(frame) + shift, SWP_NOMOVE | SWP_NOZORDER);
}

// The bars follow the levels that the device gave.
void ShowLevels(Dialog& dialog) {
    StackRows(dialog);
    for (int n = 1; n <= kSupplyCount; ++n) {
        if (KindOf(dialog, n) != kLevel) continue;
        const MibSupplyStatus& entry = EntryOf(dialog, n);
        const HWND bar = dialog.Control(IDC_SUPPLY_BAR(n));
        SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
        SendMessageW(bar, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(entry.barColor));
        SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(entry.level), 0);
    }
}

void OpenShop(Dialog& dialog) {
    const std::string& address = dialog.Model().szConsumablesUrl;
    ShellOpenFile(dialog.Window(), address.empty() ? std::wstring(kDefaultShopAddress) : FromAnsi(address));
}

Rows SupplyRows() {
    Rows rows;
    for (int n = 1; n <= kSupplyCount; ++n) {
        const int topic = kSupplyTopics[n - 1];
        rows.push_back(
            Caption(IDC_SUPPLY_NAME(n), SupplyKeys()[n - 1]).ShownIf(ShownUnless(n, kNotPresent)).Help(topic));
        rows.push_back(Readout(IDC_SUPPLY_STATE(n), [n](Dialog& dialog) { return StateText(dialog, n); })
                           .ShownIf(ShownFor(n, kState))
                           .Help(topic));
        rows.push_back(Caption(IDC_SUPPLY_BAR(n), {}).ShownIf(ShownFor(n, kLevel)).Help(topic));
        rows.push_back(Readout(IDC_SUPPLY_PERCENT(n), [n](Dialog& dialog) { return PercentText(dialog, n); })
                           .ShownIf(ShownFor(n, kLevel))
                           .Help(topic));
    }
    rows.push_back(Button(IDC_REFRESH_SUPPLIES, "RefreshConsum", Refresh).NeverLocked().Help(7250));
    rows.push_back(Button(IDC_SUPPLIES_SHOP, "ZetShop", OpenShop)
                       .NeverLocked()
                       .ShownIf([](Dialog& dialog) { return dialog.Model().bSuppliesShopLink; })
                       .Help(7240));
    rows.push_back(Caption(IDCANCEL, "CloseConsumDlg").NeverLocked());
    return rows;
}

}  // namespace

const DialogDescriptor& ConsumablesPopup() {
    static const DialogDescriptor popup{
        .kind = DialogKind::DevicePopup,
        .id = IDD_CONSUMABLES,
        .texts = "Dlg_Consumables",
        .rows = SupplyRows(),
        .cancelRestores = false,
        .extendedCombos = false,
        .onOpen =
            [](Dialog& dialog) {
                KeepRowTops(dialog);
                IndentSubItems(dialog);
                Refresh(dialog);
            },
        .onUpdate = ShowLevels,
    };
    return popup;
}

INT_PTR CALLBACK ConsumablesDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ConsumablesPopup, window, message, wParam, lParam);
}

INT_PTR OpenConsumablesDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_CONSUMABLES, ConsumablesDlgProc, context);
}

}  // namespace orbelis::ui
