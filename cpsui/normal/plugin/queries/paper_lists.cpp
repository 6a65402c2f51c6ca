#include "common/device_data/custom_paper_source.h"
#include "common/paper/paper_codes.h"
#include "cpsui/normal/plugin/queries/list_writer.h"

namespace orbelis::plugin {
namespace {

/// What a tray record holds where the device did not tell.
constexpr int kUnknown = -1;
constexpr std::wstring_view kUnknownName = L"Unknown";

using KeywordCodes = std::initializer_list<std::pair<std::string_view, int>>;

const KeywordCodes kWeightCodes = {
    {"Weight40_49", 1},   {"Weight50_61", 2},   {"Weight62_71", 3},    {"Weight72_91", 4},    {"Weight92_130", 7},
    {"Weight131_161", 8}, {"Weight162_209", 9}, {"Weight210_244", 10}, {"Weight245_300", 11}, {"Weight301_350", 12}};
const KeywordCodes kColorCodes = {{"White", 1}, {"Clear", 2}, {"Yellow", 3}, {"Pink", 4}, {"Blue", 5}, {"Green", 6}};
const KeywordCodes kPunchCodes = {{"Punch_ON", 1}};

int CodeOfValue(const std::vector<NamedOption>& options, int value, KeywordCodes codes) {
    if (options.empty()) return 0;
    if (value == kUnknown) return kUnknown;
    const NamedOption* option = FindOptionByValue(options, value);
    for (const auto& [keyword, code] : codes) {
        if (option && EqualsNoCase(option->szKeyword, keyword)) return code;
    }
    return 0;
}

void PutLoadedPaper(TrayPaperEntry& entry, const ModelCapabilities& capabilities, int code) {
    if (code == kUnknown) {
        PutText(entry.paperName, kUnknownName);
        entry.width = entry.length = 0;
    } else if (const PaperSizeEntry* paper = FindPaperSizeEntry(capabilities, code)) {
        PutText(entry.paperName, paper->szName);
        entry.width = paper->nWidth * kMicronsPerTenthMm;
        entry.length = paper->nLength * kMicronsPerTenthMm;
    }
}

void PutTrayPaper(TrayPaperEntry& entry, const ModelCapabilities& capabilities, const TrayPaper& loaded) {
    if (const NamedOption* tray = FindOptionByValue(capabilities.pInTrayList, loaded.nValue)) {
        PutText(entry.trayText, tray->szText);
        PutText(entry.trayName, tray->szName);
    }
    PutLoadedPaper(entry, capabilities, loaded.PaperSize);
    if (loaded.PaperDir == kUnknown) entry.direction = kUnknown;
    PutPosition(entry.direction, loaded.PaperDir, {kOrientationPortrait, kOrientationLandscape});
    if (loaded.PaperType == kUnknown) {
        PutText(entry.mediaName, kUnknownName);
    } else if (const MediaTypeEntry* type = FindOptionByValue(capabilities.pMediaTypeList, loaded.PaperType)) {
        PutText(entry.mediaName, type->szName);
    }
    entry.weight = CodeOfValue(capabilities.pMediaWeightList, loaded.PaperWeight, kWeightCodes);
    entry.color = CodeOfValue(capabilities.pMediaColorList, loaded.PaperColor, kColorCodes);
    const int punched = loaded.PaperPrePunched == UINT8_MAX ? kUnknown : loaded.PaperPrePunched;
    entry.punched = CodeOfValue(capabilities.pMediaPrePunchedList, punched, kPunchCodes);
}

void ListNamed(const auto& options, ListWriter& list) {
    for (const auto& option : options) {
        list.Add<NamedEntry>([&](NamedEntry& entry) {
            PutText(entry.schemaName, option.szName);
            PutText(entry.displayName, option.szText);
        });
    }
}

}  // namespace

void ListPapers(const BoundPrinter& printer, ListWriter& list) {
    ListNamed(printer.capabilities.pPaperSizeList, list);
}

void ListMediaTypes(const BoundPrinter& printer, ListWriter& list) {
    ListNamed(printer.capabilities.pMediaTypeList, list);
}

void ListOutPapers(const BoundPrinter& printer, ListWriter& list) {
    for (const OutPaperSizeEntry& output : printer.capabilities.pOutPaperSizeList) {
        list.Add<NamedEntry>([&](NamedEntry& entry) {
            const PaperSizeEntry* paper = FindPaperSizeEntry(printer.capabilities, output.nValue);
            if (paper) PutText(entry.schemaName, paper->szName);
            PutText(entry.displayName, output.szText);
        });
    }
}

void ListHalfPapers(const BoundPrinter& printer, ListWriter& list) {
    for (const PaperSizeEntry& paper : printer.capabilities.pPaperSizeList) {
        if (!paper.half.complete) continue;
        list.Add<HalfPaperEntry>([&](HalfPaperEntry& entry) {
            PutText(entry.schemaName, paper.szName);
            entry.width = paper.nWidth;
            entry.length = paper.nLength;
            PutText(entry.halfName, paper.half.szName);
            entry.halfWidth = paper.half.nWidth;
            entry.halfLength = paper.half.nLength;
        });
    }
}

void ListUserPapers(const BoundPrinter& printer, ListWriter& list) {
    if (!printer.model.bBuilt) return;
    const CCustomPaperSource source(printer.handle, DeviceDataOf(printer.model).GetPdlType());
    for (const UserPaperEntry& paper : source.ListUserPapers()) {
        list.Add<UserPaperListEntry>([&](UserPaperListEntry& entry) {
            PutText(entry.name, paper.name);
            entry.code = paper.code;
            entry.width = paper.width;
            entry.length = paper.length;
        });
    }
}

void ListCustomMedia(const BoundPrinter& printer, ListWriter& list) {
    const auto& types = printer.capabilities.pMediaTypeList;
    for (const CustomMedia& custom : printer.devOption.CustomMediaList) {
        list.Add<CustomMediaEntry>([&](CustomMediaEntry& entry) {
            entry.number = list.Count() + 1;
            entry.media = custom.media;
            const MediaTypeEntry* type = FindOptionByValue(types, custom.media);
            if (!type) return;
            PutText(entry.mediaName, type->szName);
            if (const MediaTypeEntry* standard = FindOption(types, type->szName2)) {
                entry.standardMedia = standard->nValue;
                PutText(entry.standardMediaName, standard->szName);
            }
        });
    }
}

void ListTrayPapers(const BoundPrinter& printer, ListWriter& list) {
    for (const TrayPaper& loaded : printer.devOption.Trays) {
        if (!loaded.szKey[0]) break;
        list.Add<TrayPaperEntry>([&](TrayPaperEntry& entry) { PutTrayPaper(entry, printer.capabilities, loaded); });
    }
}

}  // namespace orbelis::plugin
