#include "dproc/mfp/uni/popups/fonts.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <span>
#include <vector>

#include "base/encoding.h"
#include "base/owner.h"
#include "common/dialogs/controls.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/core_items.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/ansi_fields.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "platform/module.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/fonts.h"

namespace orbelis::ui {
namespace {

constexpr size_t kMaxPrinterFonts = 50;
constexpr size_t kFontNameChars = 32;  // of the library's names
constexpr size_t kMaxFaceLength = 64;
constexpr int kDownloadItemName = 459;  // the driver core's item of the download option, by resource id
constexpr int kOutlineFirstOption = 2;  // the own pages leave the first option out of longer lists

struct PrinterFont {
    std::wstring name;
    uint8_t attribute = 0;  // what the library says of the font: its number in the printer
};

// What the printer-font library said the last time it was there.
struct PrinterFonts {
    std::vector<PrinterFont> fonts;
};

// The installed TrueType fonts, in the order of the list.
struct InstalledFonts {
    std::vector<std::wstring> names;
    OptionTable choices;  // "no printer font", then the printer's fonts
};

// What the popup edits besides the settings: the selected line, and the lines that have a substitute, each with the
// number of its printer font plus one. No more of them than the settings can keep have one.
struct FontWork {
    struct Substitution {
        int32_t line;
        uint32_t substitute;  // as wide as the line, so that the record has no padding to compare
    };

    int32_t selected;
    uint8_t substitute;  // of the selected line
    uint32_t count;
    Substitution substitutions[kSubstituteFontCount];

    std::span<Substitution> Substitutions() { return {substitutions, std::min<size_t>(count, kSubstituteFontCount)}; }

    uint8_t SubstituteOf(int line) {
        const auto found = std::ranges::find(Substitutions(), line, &Substitution::line);
        return found == Substitutions().end() ? 0 : static_cast<uint8_t>(found->substitute);
    }

    // False when the line would be one more than the settings can keep.
    bool SetSubstitute(int line, uint8_t substitute) {
        const auto found = std::ranges::find(Substitutions(), line, &Substitution::line);
        if (found != Substitutions().end()) {
            if (substitute != 0) {
                found->substitute = substitute;
            } else {
                *found = Substitutions().back();
                --count;
            }
            return true;
        }
        if (substitute == 0) return true;
        if (count >= kSubstituteFontCount) return false;
        substitutions[count++] = {line, substitute};
        return true;
    }
};

using InitFunction = int(WINAPI*)(int);
using CountFunction = int(WINAPI*)();
using DataFunction = int(WINAPI*)(int, BYTE*, wchar_t*, int, int);
using TermFunction = int(WINAPI*)();

template <class Function>
Function Bound(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

// A library without one of its four functions counts as absent, and the table stays as it was.
void AskPrinterFontLibrary(PrinterFonts& table) {
    const Owner<HMODULE, FreeLibrary> library(LoadLibraryW(PathBesideThisModule(kPrinterFontLibrary).c_str()));
    if (!library) return;
    const auto init = Bound<InitFunction>(library.Get(), "InitXLFontData");
    const auto count = Bound<CountFunction>(library.Get(), "GetXLFontCount");
    const auto data = Bound<DataFunction>(library.Get(), "GetXLFontData");
    const auto term = Bound<TermFunction>(library.Get(), "TermXLFontData");
    if (!init || !count || !data || !term) return;
    init(0);
    const size_t fonts = std::min<size_t>(static_cast<uint16_t>(count()), kMaxPrinterFonts);
    table.fonts.clear();
    for (size_t index = 0; index < fonts; ++index) {
        BYTE attribute = 0;
        wchar_t name[kFontNameChars] = {};
        data(static_cast<int>(index), &attribute, name, static_cast<int>(sizeof name), 0);
        table.fonts.push_back({std::wstring(name, wcsnlen(name, kFontNameChars)), attribute});
    }
    term();
}

PrinterFonts& PrinterFontsOf(Dialog& popup) {
    return popup.Model().State<PrinterFonts>();
}

const std::vector<PrinterFont>& TableOf(Dialog& popup) {
    return PrinterFontsOf(popup).fonts;
}

size_t EntryCount(const DocDMode& settings) {
    return std::min<size_t>(settings.SubFontEntryNum, kSubstituteFontCount);
}

int CALLBACK CollectFont(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM parameter) {
    auto& names = *reinterpret_cast<std::vector<std::wstring>*>(parameter);
    const auto& full = *reinterpret_cast<const ENUMLOGFONTW*>(font);
    const wchar_t first = full.elfLogFont.lfFaceName[0];
    if (!(type & TRUETYPE_FONTTYPE) || (type & DEVICE_FONTTYPE) || first == L'$' || first == L'&' || first == L'@')
        return 1;
    const std::wstring name(full.elfFullName, wcsnlen(full.elfFullName, kMaxFaceLength));
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    return 1;
}

std::vector<std::wstring> EnumerateTrueTypeFonts(HWND window) {
    std::vector<std::wstring> names;
    const HDC dc = GetDC(window);
    EnumFontFamiliesW(dc, nullptr, CollectFont, reinterpret_cast<LPARAM>(&names));
    ReleaseDC(window, dc);
    return names;
}

// The printer font that the settings give a TrueType font, as its number plus one; 0 for none.
uint8_t StoredSubstitute(Dialog& popup, const std::wstring& name) {
    const DocDMode& settings = popup.Settings();
    const std::string face = FontField(name);
    for (size_t entry = 0; entry < EntryCount(settings); ++entry) {
        if (FontField(settings.SubTTFontName[entry]) != face) continue;
        const std::string printer = FontField(settings.SubPrnFontName[entry]);
        const auto& table = TableOf(popup);
        for (size_t index = 0; index < table.size(); ++index) {
            if (FontField(table[index].name) == printer) return static_cast<uint8_t>(index + 1);
        }
        return 0;
    }
    return 0;
}

FontWork& LocateWork(Dialog& popup) {
    return popup.Local<FontWork>();
}

void LoadSubstitutes(Dialog& popup) {
    FontWork& work = popup.Working<FontWork>();
    const auto& names = popup.Local<InstalledFonts>().names;
    work.count = 0;
    for (size_t line = 0; line < names.size(); ++line) {
        work.SetSubstitute(static_cast<int>(line), StoredSubstitute(popup, names[line]));
    }
    if (work.selected >= static_cast<int>(names.size())) work.selected = 0;
    if (names.empty()) work.selected = kNoLine;
    work.substitute = work.selected >= 0 ? work.SubstituteOf(work.selected) : 0;
}

bool ShowsTable(Dialog& popup) {
    return IsKind0Page(popup.Context());
}

void OpenPopup(Dialog& popup) {
    AskPrinterFontLibrary(PrinterFontsOf(popup));
    InstalledFonts& installed = popup.Local<InstalledFonts>();
    installed.choices = {{.szKeyword = "PrinterFontNotUse", .nValue = 0, .szText = popup.Model().texts.szNotUsedText}};
    int value = 1;
    for (const PrinterFont& font : TableOf(popup)) {
        installed.choices.push_back({.szKeyword = "PrinterFont", .nValue = value++, .szText = font.name});
    }
    const HWND window = popup.Window();
    if (ShowsTable(popup)) {
        installed.names = EnumerateTrueTypeFonts(window);
        popup.Working<FontWork>().selected = 0;
        LoadSubstitutes(popup);
        return;
    }
    // The driver core's pages have no table: the line and the buttons move up into its place. The hint area stays
    // where it was, below the dialog's new edge, or it would lie over the check box.
    const int shift =
        GetDlgItemClientRect(window, IDC_FONTS_FOOT).top - GetDlgItemClientRect(window, IDC_SUBSTITUTION_GROUP).top;
    for (const int id : {IDC_FONTS_FOOT, IDOK, IDCANCEL, IDC_DEFAULTS, IDHELP}) {
        RECT place = GetDlgItemClientRect(window, id);
        OffsetRect(&place, 0, -shift);
        MoveDlgItem(window, id, place);
    }
    const RECT frame = WindowRectOf(window);
    SetWindowPos(window, nullptr, 0, 0, Width(frame), Height(frame) - shift, SWP_NOMOVE | SWP_NOZORDER);
    popup.Working<FontWork>().selected = kNoLine;
}

std::vector<ListLine> FontLines(Dialog& popup) {
    std::vector<ListLine> lines;
    int key = 0;
    for (const std::wstring& name : popup.Local<InstalledFonts>().names) lines.push_back({name, key++});
    return lines;
}

const std::wstring& SubstituteText(Dialog& popup, uint8_t substitute) {
    const OptionTable& choices = popup.Local<InstalledFonts>().choices;
    return choices.at(substitute < choices.size() ? substitute : 0).szText;
}

void PaintFontLine(Dialog& popup, const DRAWITEMSTRUCT& item, const ListLine& line) {
    FontWork& work = popup.Working<FontWork>();
    const int margin = LOWORD(GetDialogBaseUnits()) / 4;
    RECT name = item.rcItem;
    name.left += margin;
    DrawTextW(item.hDC, line.text.c_str(), -1, &name, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    RECT substitute = item.rcItem;
    const RECT column = GetDlgItemClientRect(popup.Window(), IDC_PRINTER_FONT_COLUMN);
    const RECT list = GetDlgItemClientRect(popup.Window(), IDC_SUBSTITUTIONS);
    substitute.left = column.left - list.left + margin;
    const uint8_t index = work.SubstituteOf(line.key);
    DrawTextW(item.hDC, SubstituteText(popup, index).c_str(), -1, &substitute,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// A line chosen: the combo shows its substitute.
void TakeSelectedLine(Dialog& popup) {
    FontWork& work = popup.Working<FontWork>();
    work.substitute = work.selected >= 0 ? work.SubstituteOf(work.selected) : 0;
}

void StoreSubstitute(Dialog& popup) {
    FontWork& work = popup.Working<FontWork>();
    if (work.selected >= 0) work.SetSubstitute(work.selected, work.substitute);
    InvalidateRect(popup.Control(IDC_SUBSTITUTIONS), nullptr, FALSE);
}

// At most so many fonts have a substitute.
bool MayChooseSubstitute(Dialog& popup) {
    FontWork& work = popup.Working<FontWork>();
    if (work.selected < 0) return false;
    return work.Substitutions().size() < kSubstituteFontCount || work.substitute != 0;
}

std::wstring SelectedFontName(Dialog& popup) {
    const FontWork& work = popup.Working<FontWork>();
    const auto& names = popup.Local<InstalledFonts>().names;
    return work.selected >= 0 && work.selected < static_cast<int>(names.size()) ? names[work.selected] : L"";
}

// The own pages leave out the first of a longer list, and the native download.
bool OffersDownload(Dialog& popup, const OptionRecord& option) {
    if (!ShowsTable(popup)) return true;
    const OptionList options = popup.Model().options["FontDownload"];
    if (option.szKeyword == "NativeTTDownload") return false;
    return std::distance(options.begin(), options.end()) <= kOutlineFirstOption || &option != &*options.begin();
}

// The driver core keeps a choice of its own, by the position in the list.
void TellCoreOfDownload(Dialog& popup) {
    if (ShowsTable(popup)) return;
    const LRESULT index = SendDlgItemMessageW(popup.Window(), IDC_FONT_DOWNLOAD, CB_GETCURSEL, 0, 0);
    if (index >= 0) SetOptItemSelByName(popup.Context(), MAKEINTRESOURCEW(kDownloadItemName), static_cast<LONG>(index));
}

void CopyField(char (&field)[32], const std::string& text) {
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), sizeof field - 1));
}

int32_t CheckValue(const char (&field)[32]) {
    return std::accumulate(field, field + sizeof field, 0,
                           [](int32_t sum, char byte) { return sum + static_cast<unsigned char>(byte); });
}

// The table of the settings is made anew from the lines that have a substitute.
void StoreSubstitutionTable(Dialog& popup) {
    DocDMode& settings = popup.Settings();
    FontWork& work = popup.Working<FontWork>();
    const auto& names = popup.Local<InstalledFonts>().names;
    const auto& table = TableOf(popup);
    // In the order of the list.
    std::vector<FontWork::Substitution> substitutions(work.Substitutions().begin(), work.Substitutions().end());
    std::ranges::sort(substitutions, {}, &FontWork::Substitution::line);
    size_t stored = 0;
    for (const auto& [line, substitute] : substitutions) {
        if (line < 0 || static_cast<size_t>(line) >= names.size()) continue;
        if (substitute == 0 || substitute > table.size() || table[substitute - 1].name.empty()) continue;
        const PrinterFont& font = table[substitute - 1];
        CopyField(settings.SubTTFontName[stored], FontField(names[line]));
        CopyField(settings.SubPrnFontName[stored], FontField(font.name));
        settings.SubTTFontNameNumber[stored] = CheckValue(settings.SubTTFontName[stored]);
        const auto first = std::ranges::find(table, font.name, &PrinterFont::name);
        settings.bySubPrnFontIndex[stored] = first->attribute;
        ++stored;
    }
    for (size_t entry = stored; entry < kSubstituteFontCount; ++entry) {
        std::memset(settings.SubTTFontName[entry], 0, sizeof settings.SubTTFontName[entry]);
        std::memset(settings.SubPrnFontName[entry], 0, sizeof settings.SubPrnFontName[entry]);
        settings.SubTTFontNameNumber[entry] = 0;
        settings.bySubPrnFontIndex[entry] = 0;
    }
    settings.SubFontEntryNum = static_cast<uint16_t>(stored);
}

bool Accept(Dialog& popup) {
    if (ShowsTable(popup)) {
        StoreSubstitutionTable(popup);
    } else {
        TellCoreOfDownload(popup);
        SetOptItemSelByPubId(popup.Context(), DMPUB_TTOPTION, popup.Settings().nTTFont != 0 ? 1 : 0);
    }
    return true;
}

// The whole table comes back, every array of it.
void RestoreTable(Dialog& popup) {
    DocDMode& settings = popup.Settings();
    const DocDMode& defaults = popup.Defaults().settings;
    std::memcpy(settings.SubTTFontName, defaults.SubTTFontName, sizeof settings.SubTTFontName);
    std::memcpy(settings.SubPrnFontName, defaults.SubPrnFontName, sizeof settings.SubPrnFontName);
    std::memcpy(settings.bySubPrnFontIndex, defaults.bySubPrnFontIndex, sizeof settings.bySubPrnFontIndex);
    std::memcpy(settings.SubTTFontNameNumber, defaults.SubTTFontNameNumber, sizeof settings.SubTTFontNameNumber);
    settings.SubFontEntryNum = static_cast<uint16_t>(EntryCount(defaults));
    if (ShowsTable(popup)) LoadSubstitutes(popup);
}

// The lines of the substitution table are a little lower than the system proposes, and never lower than 16 pixels.
UINT SubstitutionLineHeight(UINT proposed) {
    constexpr UINT kLeast = 16;
    return proposed < 23 ? kLeast : proposed - 6;
}

Rows FontRows() {
    return {
        // A download that the list lacks is kept, and lets the popup close.
        KeptWithoutSelection(
            Combo(IDC_FONT_DOWNLOAD, "FontDownload", DOC_FIELD(nFontDownLoad), ModelOptions("FontDownload"))
                .IconItems()
                .Only(OffersDownload)
                .Label(IDC_FONT_DOWNLOAD_LABEL)
                .OnStored(TellCoreOfDownload)
                .Help(6400)),
        Check(IDC_FONT_SUBSTITUTE, "FontSubstitute", DOC_FIELD(nTTFont)).Inverted().Help(6410),
        Caption(IDC_SUBSTITUTION_GROUP, "FontSubTable").ShownIf(ShowsTable).Help(6420),
        Caption(IDC_TRUETYPE_COLUMN, "TrueTypeFontList").ShownIf(ShowsTable).Help(6430),
        Caption(IDC_PRINTER_FONT_COLUMN, "PrinterFontList").ShownIf(ShowsTable).Help(6440),
        ListBox(IDC_SUBSTITUTIONS, "FontSubstList", RECORD_FIELD(FontWork, selected), FontLines)
            .PaintedLines(SubstitutionLineHeight, PaintFontLine)
            .Commits(Commit::Unchecked)
            .OnStored(TakeSelectedLine)
            .ShownIf(ShowsTable)
            .NeverLocked()
            .Help(6450),
        Caption(IDC_SUBSTITUTION_LINE, {}).ShownIf(ShowsTable).Help(6460),
        Caption(IDC_SELECTED_FONT_LABEL, "TrueTypeFont").ShownIf(ShowsTable).Help(6460),
        Readout(IDC_SELECTED_FONT, SelectedFontName).ShownIf(ShowsTable).Help(6460),
        Combo(IDC_PRINTER_FONT, "PrinterFont", RECORD_FIELD(FontWork, substitute),
              [](Dialog& popup) { return OptionList(popup.Local<InstalledFonts>().choices); })
            .Label(IDC_PRINTER_FONT_LABEL)
            .Commits(Commit::Unchecked)
            .OnStored(StoreSubstitute)
            .ShownIf(ShowsTable)
            .EnabledIf(MayChooseSubstitute)
            .Help(6460),
    };
}

}  // namespace

std::string FontField(std::wstring_view name) {
    return ToAnsiWithin(name, kFontNameChars - 1);
}

std::string FontField(const char (&field)[32]) {
    return FontField(FromAnsi(std::string_view(field, strnlen(field, sizeof field))));
}

const DialogDescriptor& FontsPopup() {
    static const DialogDescriptor popup{
        .id = IDD_FONTS,
        .texts = "Dlg_FontSetting",
        .helpTopic = 6350,
        .rows = FontRows(),
        .records = {Working(LocateWork)},
        .onOpen = OpenPopup,
        .onDefaults = RestoreTable,
        .onAccept = Accept,
    };
    return popup;
}

INT_PTR CALLBACK FontSettingDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(FontsPopup, window, message, wParam, lParam);
}

INT_PTR OpenFontsDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_FONTS, FontSettingDlgProc, context);
}

}  // namespace orbelis::ui
