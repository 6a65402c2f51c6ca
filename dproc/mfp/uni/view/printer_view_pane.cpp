#include "dproc/mfp/uni/view/printer_view_pane.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cwctype>

#include "base/encoding.h"
#include "base/text.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/model/model_registry.h"
#include "common/model/ui_variants.h"
#include "dproc/mfp/uni/frame/device_identity.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/folders.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/header_footer.h"
#include "dproc/mfp/uni/view/feature_icons.h"
#include "dproc/mfp/uni/view/page_preview.h"
#include "dproc/mfp/uni/view/quality_preview.h"
#include "resources/dialog_ids.h"

namespace orbelis::ui {
namespace {

constexpr int kPrinterPicture = 1104;
constexpr int kQualityPicture = 1236;

struct PrinterViewHooks {
    decltype(&DrawPrinterView) draw = SIBLING_EXPORT(Sibling::Device, DrawPrinterView);
};

// The picture controls whose printer picture scrolls. The pages of one sheet subclass at most 31.
struct ViewScrollTable {
    static constexpr size_t kMaxEntries = 31;
    struct Entry {
        HWND page;
        HWND control;
    };
    std::vector<Entry> entries;
    bool moved = false;
    POINT position{};
};

bool IsPrinterPageOfVariant(int pageId) {
    const bool firstType = IsUiVariantKey("_PRP_CONFIG_TYPE1");
    return firstType ? pageId == 102 || pageId == 107 : pageId == 156 || pageId == 157;
}

bool Contains(std::initializer_list<int> ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

void ScrollView(HWND control, int bar, WPARAM request) {
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    if (!GetScrollInfo(control, bar, &info)) return;
    const auto next = NextScrollPosition(info, request);
    if (!next) return;
    const int position = *next;
    SCROLLINFO moved{.cbSize = sizeof moved, .fMask = SIF_POS, .nPos = position};
    SetScrollInfo(control, bar, &moved, TRUE);
    const PageContext* context = GetPageContext(GetParent(control));
    ViewScrollTable& table = SheetLocal<ViewScrollTable>(context);
    (bar == SB_HORZ ? table.position.x : table.position.y) = position;
    table.moved = true;
    if (position != info.nPos) InvalidateRect(control, nullptr, FALSE);
}

LRESULT CALLBACK ViewControlWndProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_HSCROLL || message == WM_VSCROLL) {
        ScrollView(control, message == WM_HSCROLL ? SB_HORZ : SB_VERT, wParam);
        return 0;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

void SubclassViewControl(Dialog& page) {
    const auto controlId = GetViewControl(page.Descriptor().id);
    const HWND control = controlId ? page.Control(*controlId) : nullptr;
    ViewScrollTable& table = SheetLocal<ViewScrollTable>(page.Context());
    if (!control || table.entries.size() >= ViewScrollTable::kMaxEntries) return;
    if (SetWindowSubclass(control, ViewControlWndProc, 0, 0)) table.entries.push_back({page.Window(), control});
}

void DisableViewScrollBars(Dialog& page) {
    const ViewScrollTable& table = SheetLocal<ViewScrollTable>(page.Context());
    const auto entry = std::ranges::find(table.entries, page.Window(), &ViewScrollTable::Entry::page);
    if (entry == table.entries.end()) return;
    SCROLLINFO empty{.cbSize = sizeof empty, .fMask = SIF_ALL};
    SetScrollInfo(entry->control, SB_HORZ, &empty, TRUE);
    SetScrollInfo(entry->control, SB_VERT, &empty, TRUE);
}

void SetViewButtonText(Dialog& page) {
    const std::wstring& text = page.Text(ViewButtonTextKey(page.Descriptor().id, page.Sheet().printerViewShown));
    if (!text.empty()) SetDlgItemTextW(page.Window(), IDC_SWITCH_VIEW, text.c_str());
}

void SwitchView(Dialog& page) {
    bool& shown = page.Sheet().printerViewShown;
    shown = !shown;
    DisableViewScrollBars(page);
    SetViewButtonText(page);
    InvalidatePreviewArea(page.Window());
}

void PaneHook(Dialog& page, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SubclassViewControl(page);
        DisableViewScrollBars(page);
        SheetState& sheet = page.Sheet();
        if (!sheet.deviceAddressRead) {
            UpdateDeviceAddress(page.Window(), page.Context());
            sheet.deviceAddressRead = true;
        }
        // What the sheet has heard of the device's headers and footers names them in the lists, and in the icons.
        if (page.Capabilities().bHeaderFooter) TakeSheetHeaderFooters(page);
        SetViewButtonText(page);
    }
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_SETACTIVE)) {
        DisableViewScrollBars(page);
        SetViewButtonText(page);
    }
}

void DrawView(Dialog& page, const DRAWITEMSTRUCT& item) {
    DrawPageView(page.Descriptor().id, page.Window(), item.hDC, item.rcItem, page.Context(),
                 IsPopupOpen(page.Context()));
}

int TrayBin(std::string_view keyword) {
    for (const InputTray& tray : CurrentModel().pCapabilities->inputTrays.Trays()) {
        if (EqualsNoCase(tray.keyword, keyword)) return tray.bin;
    }
    return -1;
}

// The characters of a DNS name, and the underscore that the names of the local network may hold.
bool IsHostCharacter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.' ||
           c == L'_';
}

bool IsIpv6Character(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F') || c == L':' || c == L'.';
}

}  // namespace

std::optional<int> NextScrollPosition(const SCROLLINFO& bar, WPARAM request) {
    constexpr int kLine = 10;
    const int page = static_cast<int>(bar.nPage), last = bar.nMax - page;
    int position = bar.nPos;
    const int code = LOWORD(request);
    switch (code) {
        case SB_LINEUP: position -= kLine; break;
        case SB_LINEDOWN: position += kLine; break;
        case SB_PAGEUP: position -= page; break;
        case SB_PAGEDOWN: position += page; break;
        case SB_TOP: position = bar.nMin; break;
        case SB_BOTTOM: position = last; break;
        default:
            // Thumb position and thumb track; the end of scrolling moves nothing.
            if (code > SB_THUMBTRACK) return std::nullopt;
            position = static_cast<short>(HIWORD(request));
            break;
    }
    return std::max(bar.nMin, std::min(position, last));
}

std::optional<int> GetViewControl(int pageId) {
    if (Contains({100, 101, 104, 109, 110, 112, 113, 161, 171, 187, 190, 200, 201, 202, 203, 204, 206, 2288}, pageId))
        return IDC_PREVIEW;
    if (Contains({102, 107, 156, 157, 207, 208}, pageId)) return kPrinterPicture;
    if (Contains({105, 196, 205, 2531}, pageId)) return kQualityPicture;
    return std::nullopt;
}

bool IsPrinterPage(int pageId) {
    return IsPrinterPageOfVariant(pageId);
}

bool IsQualityPage(int pageId) {
    return pageId == 105 || pageId == 196 || pageId == 2531;
}

std::string_view ViewButtonTextKey(int pageId, bool printerShown) {
    if (!printerShown) return "ViewPrinter";
    return IsQualityPage(pageId) ? "ViewQuality" : "ViewPaper";
}

void OpenPrinterWebPage(Dialog& page) {
    // Nothing is said when the browser does not start.
    if (const auto address = PrinterWebPage(page.Sheet().deviceAddress)) ShellOpenFile(page.Window(), *address);
}

bool HasDeviceAddress(Dialog& page) {
    return page.Sheet().deviceAddress[0] != '\0';
}

std::optional<std::wstring> PrinterWebPage(const char* address) {
    constexpr size_t kMaxAddress = 64;
    std::wstring host = FromAnsi(std::string_view(address, strnlen(address, kMaxAddress)));
    if (host.size() > kMaxAddress) host.resize(kMaxAddress);
    if (host.empty()) return std::nullopt;
    if (host.find_first_of(L":%") != std::wstring::npos) {
        host.resize(std::min(host.find(L'%'), host.size()));
        if (host.empty() || !std::ranges::all_of(host, IsIpv6Character)) return std::nullopt;
        return L"http://[" + host + L"]/";
    }
    if (!std::ranges::all_of(host, IsHostCharacter)) return std::nullopt;
    return L"http://" + host + L"/";
}

PrinterViewInfo BuildPrinterViewInfo(bool withSettings, const PageContext* context) {
    PrinterViewInfo info{};
    const DevOption* devOption = GetDevOptionRecord(context);
    if (!devOption) return info;
    info.withSettings = withSettings;
    info.options = CurrentModel().pDeviceOptions.get();
    info.devOption = devOption;
    const DocDMode* drawn = GetSettingsToDraw(context, false);
    if (!withSettings || !drawn) return info;
    const DocDMode& settings = *drawn;

    for (const InputTray& tray : CurrentModel().pCapabilities->inputTrays.Trays()) {
        if (tray.bin != settings.nDefaultSource) continue;
        const size_t length = std::min(tray.keyword.size(), sizeof info.inputTray - 1);
        std::copy_n(tray.keyword.data(), length, info.inputTray);
        break;
    }

    const std::pair<int, uint32_t PrinterViewInfo::*> bins[] = {
        {258, &PrinterViewInfo::bin258}, {271, &PrinterViewInfo::bin271}, {272, &PrinterViewInfo::bin272},
        {274, &PrinterViewInfo::bin274}, {276, &PrinterViewInfo::bin276}, {273, &PrinterViewInfo::bin273},
        {275, &PrinterViewInfo::bin275}, {277, &PrinterViewInfo::bin277}, {278, &PrinterViewInfo::bin278},
        {279, &PrinterViewInfo::bin279}, {280, &PrinterViewInfo::bin280}, {281, &PrinterViewInfo::bin281}};
    for (const auto& [bin, field] : bins) info.*field = settings.nOutBin == bin;
    info.centerStaple = settings.bCenterStapleFold != 0;

    if (!IsUiVariantKey("_PRP_COVER_TYPE1")) {
        const int first = TrayBin("PITray1"), second = TrayBin("PITray2");
        const auto mark = [&](int tray) {
            if (tray == first) info.inserterCover1 = 1;
            if (tray == second) info.inserterCover2 = 1;
        };
        if (settings.CoverMFP.bPIFCover) mark(settings.CoverMFP.nPIFCoverTray);
        if (settings.CoverMFP.bPIBCover) mark(settings.CoverMFP.nPIBCoverTray);
    }

    info.trim = settings.bTrim != 0;
    info.folding = settings.bFolding;
    if (settings.bFolding) {
        const std::pair<int, uint32_t PrinterViewInfo::*> folds[] = {
            {1, &PrinterViewInfo::fold1},   {2, &PrinterViewInfo::fold2},   {3, &PrinterViewInfo::fold3},
            {4, &PrinterViewInfo::fold4},   {5, &PrinterViewInfo::fold5},   {6, &PrinterViewInfo::fold6},
            {7, &PrinterViewInfo::fold7},   {8, &PrinterViewInfo::fold8},   {9, &PrinterViewInfo::fold9},
            {10, &PrinterViewInfo::fold10}, {11, &PrinterViewInfo::fold11}, {12, &PrinterViewInfo::fold12},
            {13, &PrinterViewInfo::fold13}, {14, &PrinterViewInfo::fold14}, {15, &PrinterViewInfo::fold15},
            {18, &PrinterViewInfo::fold18}, {19, &PrinterViewInfo::fold19}, {20, &PrinterViewInfo::fold20},
            {21, &PrinterViewInfo::fold21}};
        for (const auto& [mode, field] : folds) info.*field = settings.nFoldingMode == mode;
    }
    return info;
}

void DrawPageView(int pageId, HWND page, HDC dc, const RECT& item, const PageContext* context, bool behindPopup) {
    const SheetState* sheet = GetSheetState(context);
    const bool printerPage = IsPrinterPage(pageId);
    if (printerPage || (sheet && sheet->printerViewShown)) {
        const auto draw = CurrentModel().State<PrinterViewHooks>().draw;
        if (!draw) return;
        const PrinterViewInfo info = BuildPrinterViewInfo(!printerPage, context);
        POINT scrolled{};
        if (const auto controlId = GetViewControl(pageId)) {
            const HWND control = GetDlgItem(page, *controlId);
            scrolled = {GetScrollPos(control, SB_HORZ), GetScrollPos(control, SB_VERT)};
        }
        SetViewportOrgEx(dc, -scrolled.x, -scrolled.y, nullptr);
        const RECT inside = Shrunk(item, 2);
        draw(dc, &inside, &info);
        SetViewportOrgEx(dc, 0, 0, nullptr);
        DrawSunkenFrame(dc, item);
        return;
    }
    if (IsQualityPage(pageId)) {
        if (const DocDMode* settings = GetSettingsToDraw(context, behindPopup)) DrawQualityPreview(dc, item, *settings);
        return;
    }
    DrawPaperPreview(dc, item, context, behindPopup);
}

void InvalidatePreviewArea(HWND window) {
    HWND owner = GetDlgItem(window, IDC_PANE_AREA) ? window : GetParent(window);
    const HWND area = owner ? GetDlgItem(owner, IDC_PANE_AREA) : nullptr;
    if (!area) {
        InvalidateRect(window, nullptr, FALSE);
        return;
    }
    const RECT rect = GetDlgItemClientRect(owner, IDC_PANE_AREA);
    InvalidateRect(owner, &rect, FALSE);
    // The pictures are windows of their own, which the page's region does not reach.
    for (const int picture : {IDC_PREVIEW, IDC_FEATURE_ICONS, kPrinterPicture, kQualityPicture}) {
        if (const HWND control = GetDlgItem(owner, picture)) InvalidateRect(control, nullptr, FALSE);
    }
}

const Pane& PrinterViewPane() {
    static const Pane pane{
        .rows =
            {
                Picture(IDC_PREVIEW, DrawView),
                Picture(IDC_FEATURE_ICONS,
                        [](Dialog& page, const DRAWITEMSTRUCT& item) {
                            DrawFeatureIconStrip(item.hDC, item.rcItem, page);
                        }),
                Button(IDC_SWITCH_VIEW, "ViewPrinter", SwitchView).NeverLocked().Help(11000),
                Button(IDC_PRINTER_INFO, "PrinterInfoBT", OpenPrinterWebPage)
                    .NeverLocked()
                    .EnabledIf(HasDeviceAddress)
                    .Help(9520),
            },
        .hook = PaneHook,
        .otherHelp = {{IDC_PANE_AREA, kNoHelp}},
    };
    return pane;
}

}  // namespace orbelis::ui
