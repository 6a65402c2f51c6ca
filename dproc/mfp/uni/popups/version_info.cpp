#include "dproc/mfp/uni/popups/version_info.h"

#include <algorithm>
#include <array>

#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/version_info.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxLineLength = 259;
constexpr size_t kMaxListLength = 289;
constexpr size_t kMaxDriverNameLength = 260;

constexpr int kCentredIds[] = {IDC_VERSION_DRIVER_NAME, IDC_VERSION_NOTICE1, IDC_VERSION_NOTICE2,
                               IDC_VERSION_NOTICE3,     IDC_VERSION_DRIVER,  IDC_VERSION_LIST};

struct VersionLine {
    std::string_view key;
    std::wstring (*value)(const DataFileVersions&);
};

constexpr VersionLine kVersionLines[] = {
    {"Version_Core", [](const DataFileVersions&) { return std::wstring(kCoreVersion); }},
    {"Version_Sub", [](const DataFileVersions&) { return std::wstring(kSubModuleVersion); }},
    {"Version_QPD", [](const DataFileVersions& versions) { return versions.DataFiles().substr(0, kMaxLineLength); }},
};

// Read once for each window, since it opens files.
struct ShownVersions {
    DataFileVersions versions;
};

const DataFileVersions& VersionsOf(Dialog& dialog) {
    return dialog.Local<ShownVersions>().versions;
}

const DialogTexts& TableOf(Dialog& dialog) {
    return dialog.Model().texts.dialogs[dialog.Descriptor().texts];
}

std::wstring DriverLine(Dialog& dialog, DriverLabel label) {
    std::wstring line = label(dialog).substr(0, kMaxLineLength);
    if (line.size() + 1 < kMaxDriverNameLength) line += L' ';
    return (line + VersionsOf(dialog).driver).substr(0, kMaxDriverNameLength - 1);
}

// Without a printer to ask, the model stands for its driver.
std::wstring DriverName(Dialog& dialog) {
    const std::wstring name = dialog.Printer() ? DriverNameOf(dialog.Printer()) : std::wstring();
    return (name.empty() ? dialog.Model().wszModelName : name).substr(0, kMaxDriverNameLength);
}

Readout Notice(int staticId, size_t index) {
    return Readout(staticId, [index](Dialog& dialog) { return dialog.Model().texts.aszNoticeTexts[index]; })
        .NeverLocked();
}

}  // namespace

std::wstring VersionList(const DialogTexts& table, const DataFileVersions& versions) {
    std::wstring list;
    for (const VersionLine& line : kVersionLines) {
        const std::wstring& label = table[line.key];
        if (label.empty()) continue;
        if (!list.empty()) list += L"\r\n";
        list += label + L"\t: " + line.value(versions);
    }
    return list.substr(0, kMaxListLength);
}

Rows VersionRows(DriverLabel driverLabel) {
    return {
        Readout(IDC_VERSION_DRIVER_NAME, DriverName).NeverLocked(),
        Readout(IDC_VERSION_DRIVER, [driverLabel](Dialog& dialog) { return DriverLine(dialog, driverLabel); })
            .NeverLocked(),
        Readout(IDC_VERSION_LIST, [](Dialog& dialog) { return VersionList(TableOf(dialog), VersionsOf(dialog)); })
            .NeverLocked(),
        Notice(IDC_VERSION_NOTICE1, 0),
        Notice(IDC_VERSION_NOTICE2, 1),
        Notice(IDC_VERSION_NOTICE3, 2),
    };
}

void OpenVersionInfo(Dialog& dialog) {
    dialog.Local<ShownVersions>().versions = ReadDataFileVersions(dialog.Model());
    size_t longest = 0;
    for (const VersionLine& line : kVersionLines) longest = std::max(longest, TableOf(dialog)[line.key].size());
    // In dialog units, four to a character.
    const int tabStop = static_cast<int>(4 * longest + 4);
    SendDlgItemMessageW(dialog.Window(), IDC_VERSION_LIST, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
}

std::optional<INT_PTR> PaintVersionInfo(Dialog& dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_PAINT) return std::nullopt;
    const HWND window = dialog.Window();
    const RECT client = ClientRectOf(window);
    const int centre = (client.left + client.right) / 2;
    {
        PAINTSTRUCT paint;
        const HDC dc = BeginPaint(window, &paint);
        const ScopeExit end([&] { EndPaint(window, &paint); });
        if (const auto draw = SIBLING_EXPORT(Sibling::Device, DrawLogoVersionTab)) {
            draw(dc, window, centre, GetDlgItemClientRect(window, IDC_VERSION_DRIVER_NAME).top / 2);
        }
    }
    for (const int id : kCentredIds) {
        const RECT place = GetDlgItemClientRect(window, id);
        const int left = centre - Width(place) / 2;
        MoveWindow(GetDlgItem(window, id), left, place.top, Width(place), Height(place), FALSE);
    }
    return TRUE;
}

const DialogDescriptor& VersionInfoPopup() {
    static const DialogDescriptor popup{
        .id = IDD_VERSION_INFO,
        .texts = "Dlg_VersionInfo",
        .rows = VersionRows([](Dialog& dialog) { return dialog.Text("Version_Driver"); }) +
                Rows{Button(IDC_VERSION_OK, "VersionInfo_Close", [](Dialog& dialog) { dialog.Accept(); })
                         .NeverLocked()
                         .Help(9110)},
        .opening = {.check = false, .hint = false},
        .extendedCombos = false,
        .onOpen = OpenVersionInfo,
        .onMessage = PaintVersionInfo,
    };
    return popup;
}

INT_PTR CALLBACK VersionInfoDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(VersionInfoPopup, window, message, wParam, lParam);
}

INT_PTR OpenVersionInfoDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_VERSION_INFO, VersionInfoDlgProc, context);
}

}  // namespace orbelis::ui
