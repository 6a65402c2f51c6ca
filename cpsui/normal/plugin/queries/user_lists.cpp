#include "base/file.h"
#include "base/format.h"
#include "common/paper/paper_codes.h"
#include "common/stores/form_list_store.h"
#include "common/stores/inter_sheet_store.h"
#include "cpsui/normal/plugin/queries/list_writer.h"
#include "cpsui/normal/ticket/user_registry_source.h"

namespace orbelis::plugin {
namespace {

constexpr std::pair<std::string_view, int> kPerPageTrays[] = {
    {"PPSTray1", 1},    {"PPSTray2", 2},    {"PPSTray3", 3}, {"PPSTray4", 4},   {"PPSTray5", 5},
    {"PPSTray6", 6},    {"PPSTray7", 7},    {"PPSTray8", 8}, {"PPSPITray1", 9}, {"PPSPITray2", 10},
    {"PPSPITray3", 11}, {"PPSPITray4", 12}, {"PPSLCT", 14},  {"PPSMANUAL", 15},
};

const std::initializer_list<int> kTabTextColors = {0x000000, 0xC0C0C0, 0x808080, 0x000080, 0x0000FF,
                                                   0x800080, 0xFF00FF, 0x008000, 0x00FF00, 0x008080,
                                                   0x00FFFF, 0x800000, 0xFF0000, 0x808000, 0xFFFF00};

/// As the body, off, on, then the six positions.
const std::initializer_list<int> kPerPageStaples = {kFinishAsBody, 0, 1, 261, 262, 263, 264, 265, 266};

void PutIfAtMost(int32_t& field, int value, int greatest) {
    if (value >= 0 && value <= greatest) field = value;
}

void PutWatermark(WatermarkEntry& entry, const WatermarkRecord& watermark, bool shared) {
    PutText(entry.name, TextOf(watermark.szWmkTitle));
    PutText(entry.text, TextOf(watermark.szWmkStr));
    PutText(entry.fontName, TextOf(watermark.szFontName));
    PutPosition(entry.style, watermark.nStyle,
                {kWatermarkRegular, kWatermarkItalic, kWatermarkBold, kWatermarkBoldItalic});
    entry.size = watermark.wSize;
    entry.color = watermark.crColor;
    entry.angle = watermark.nAngle;
    entry.x = watermark.ptWmkPos.x;
    entry.y = watermark.ptWmkPos.y;
    PutPosition(entry.frame, watermark.wFrame, {kWatermarkNoFrame, kWatermarkCircle, kWatermarkSquare});
    entry.transparent = watermark.bBkGrnd != 0;
    entry.firstPageOnly = watermark.bFstPg != 0;
    entry.repeated = watermark.bMultiStamp != 0;
    entry.shared = shared;
}

// What the form file's header tells; a file that is gone or is no form tells nothing, and those fields keep what the
// caller put there rather than the user size's paper of an empty header.
void PutFormHeader(FormEntry& entry, const ModelCapabilities& capabilities, const FormFileHeader& header) {
    PutText(entry.formName, FormNameOf(header));
    if (const PaperSizeEntry* paper = FormPaper(capabilities, header)) PutText(entry.paper, paper->szText);
    PutPosition(entry.landscape, static_cast<int>(header.orientation), {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE});
    PutPosition(entry.monochrome, header.color, {DMCOLOR_COLOR, DMCOLOR_MONOCHROME});
}

void PutForm(FormEntry& entry, const ModelCapabilities& capabilities, const std::wstring& path) {
    PutText(entry.displayName, GetFormDisplayName(path));
    PutText(entry.fileName, FileNameOf(path));
    PutText(entry.folder, DirectoryOf(path));
    if (const auto header = ReadFormFileHeader(path)) PutFormHeader(entry, capabilities, *header);
    PutText(entry.path, path);
}

void PutPerPageTray(int32_t& field, const InputTrayTable& trays, int tray) {
    if (tray == kTraySameAsBody) field = 0;
    for (const auto& [option, code] : kPerPageTrays) {
        if (trays.FindTrayBinByFeatureOption("PerPageListPaperSrc", option) == tray) field = code;
    }
}

void PutTabText(InterSheetPageEntry& entry, const TabTextSettings& tab) {
    entry.tabPosition = tab.nTabPos;
    PutText(entry.tabText, TextOf(tab.szText));
    PutIfAtMost(entry.textOrientation, tab.nOrient, 2);
    PutIfAtMost(entry.textVertical, tab.nPositionV, 2);
    PutPosition(entry.textHorizontal, tab.nPositionH, {2, 1, 0});  // counted from the right
    PutText(entry.fontName, TextOf(tab.szFontName));
    PutIfAtMost(entry.fontStyle, tab.nStyle, 3);
    entry.fontSize = tab.dwSize;
    entry.textColor = 0;
    PutPosition(entry.textColor, tab.TextColor, kTabTextColors);
}

void PutPage(InterSheetPageEntry& entry, const InputTrayTable& trays, const ISPerPage& page) {
    PutText(entry.pages, TextOf(page.szPageNumber));
    PutIfAtMost(entry.mode, page.nPrintType, kPageBlankFirst);
    PutPerPageTray(entry.tray, trays, page.nPaperSource);
    PutPosition(entry.staple, page.nStaple, kPerPageStaples);
    PutPosition(entry.punch, page.nHolePunch, {kFinishAsBody, FALSE, TRUE});
    PutIfAtMost(entry.rangeEnd, page.fgStapleEnd, TRUE);
    PutIfAtMost(entry.tabPaper, page.fgUseTabPaper, TRUE);
    entry.insertPage = page.nInsertPageNum;
    PutTabText(entry, page.TabText);
}

}  // namespace

void ListWatermarks(const BoundPrinter& printer, ListWriter& list) {
    CUserRegistrySource lists(printer.handle);
    for (const ListedWatermark& watermark : lists.GetWatermarks()) {
        list.Add<WatermarkEntry>(
            [&](WatermarkEntry& entry) { PutWatermark(entry, watermark.record, watermark.shared); });
    }
}

void ListForms(const BoundPrinter& printer, ListWriter& list) {
    for (const std::wstring& path : ReadFormPaths(printer.handle)) {
        list.Add<FormEntry>([&](FormEntry& entry) { PutForm(entry, printer.capabilities, path); });
    }
}

// As stored: a page that cannot be read still takes its entry, zeroed, and a list without its tab stock gives zeros.
void ListInterSheetPages(const BoundPrinter& printer, ListWriter& list) {
    for (int number = 1; number <= kInterSheetListCount; ++number) {
        const InterSheetList pages = ReadStoredInterSheetList(printer.handle, number);
        for (const ISPerPage& page : pages.pages) {
            list.Add<InterSheetPageEntry>([&](InterSheetPageEntry& entry) {
                entry.list = number;
                PutPage(entry, printer.capabilities.inputTrays, page);
            });
        }
    }
}

void ListTabPapers(const BoundPrinter& printer, ListWriter& list) {
    for (int number = 1; number <= kInterSheetListCount; ++number) {
        list.Add<TabPaperEntry>([&](TabPaperEntry& entry) {
            const TabPaperSettings tab = ReadStoredInterSheetList(printer.handle, number).TabPaper;
            const TabPaperEntry::Stock stock{tab.nPaperSize == kPaperLetter,
                                             tab.sizPaper.cx * kMicronsPerTenthMm,
                                             tab.sizPaper.cy * kMicronsPerTenthMm,
                                             tab.nNumberOfTab,
                                             tab.nSpaceAbove,
                                             tab.nSpaceBelow,
                                             tab.nGap,
                                             tab.nTextPosition};
            entry = {number, {stock, stock}};
        });
    }
}

}  // namespace orbelis::plugin
