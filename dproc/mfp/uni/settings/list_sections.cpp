#include "dproc/mfp/uni/settings/list_sections.h"

#include <array>
#include <bit>

#include "base/format.h"
#include "common/model/model_context.h"
#include "common/stores/inter_sheet_store.h"

namespace orbelis::ui {
namespace {

template <class Record>
struct ListKey {
    std::wstring_view name;
    FieldRef<Record> field;
};

// A key is the path of its member.
#define KEY(Record, member)                       \
    ListKey<Record> {                             \
        L"" #member, RECORD_FIELD(Record, member) \
    }

// clang-format off
constexpr ListKey<ISPerPage> kPageKeys[] = {
    KEY(ISPerPage, szPageNumber), KEY(ISPerPage, nPrintType), KEY(ISPerPage, nPaperSource), KEY(ISPerPage, nStaple),
    KEY(ISPerPage, nHolePunch), KEY(ISPerPage, fgStapleEnd), KEY(ISPerPage, fgUseTabPaper),
    KEY(ISPerPage, TabText.szText), KEY(ISPerPage, TabText.nTabPos), KEY(ISPerPage, TabText.nOrient),
    KEY(ISPerPage, TabText.nPositionV), KEY(ISPerPage, TabText.nPositionH), KEY(ISPerPage, TabText.szFontName),
    KEY(ISPerPage, TabText.nStyle), KEY(ISPerPage, TabText.dwSize), KEY(ISPerPage, TabText.nRealTabPos),
    KEY(ISPerPage, TabText.TextColor), KEY(ISPerPage, nIndex),
};

constexpr ListKey<TabPaperSettings> kTabPaperKeys[] = {
    KEY(TabPaperSettings, nPaperSize), KEY(TabPaperSettings, sizPaper.cx), KEY(TabPaperSettings, sizPaper.cy),
    KEY(TabPaperSettings, ofsHorzTab), KEY(TabPaperSettings, nNumberOfTab), KEY(TabPaperSettings, nSpaceAbove),
    KEY(TabPaperSettings, nSpaceBelow), KEY(TabPaperSettings, nGap), KEY(TabPaperSettings, nTextPosition),
};

constexpr ListKey<OverlayFormRecord> kFormFileKeys[] = {KEY(OverlayFormRecord, szPath)};

constexpr ListKey<OverlayFormRecord> kFormEntryKeys[] = {
    {L"szFname", RECORD_FIELD(OverlayFormRecord, entry.szFname)},
    {L"szFormName", RECORD_FIELD(OverlayFormRecord, entry.szFormName)},
    {L"dwSrcType", RECORD_FIELD(OverlayFormRecord, entry.dwSrcType)},
};

constexpr ListKey<WatermarkRecord> kWatermarkKeys[] = {
    KEY(WatermarkRecord, szKey), KEY(WatermarkRecord, szWmkTitle), KEY(WatermarkRecord, szWmkStr),
    KEY(WatermarkRecord, szFontName), KEY(WatermarkRecord, nStyle), KEY(WatermarkRecord, wSize),
    KEY(WatermarkRecord, crColor), KEY(WatermarkRecord, nAngle), KEY(WatermarkRecord, ptWmkPos.x),
    KEY(WatermarkRecord, ptWmkPos.y), KEY(WatermarkRecord, ptStrPOS.x), KEY(WatermarkRecord, ptStrPOS.y),
    KEY(WatermarkRecord, wFrame), KEY(WatermarkRecord, bBkGrnd), KEY(WatermarkRecord, bFstPg),
    KEY(WatermarkRecord, bMultiStamp),
};

constexpr ListKey<WatermarkOrderRecord> kOrderKeys[] = {
    KEY(WatermarkOrderRecord, szKey), KEY(WatermarkOrderRecord, bPublic), KEY(WatermarkOrderRecord, szName),
};
// clang-format on

// A count, and that many records under keys such as "WMInfo1.szKey".
template <class Record>
struct ListFormat {
    std::wstring_view countKey;
    std::wstring_view prefix;
    std::span<const ListKey<Record>> keys;
    size_t capacity;
};

template <class Record>
void MapRecord(SectionMapper& mapper, std::wstring_view name, const auto& keys, Record& record) {
    for (const ListKey<Record>& key : keys) mapper.Map(Format(L"%s.%s", name, key.name), key.field, record);
}

// False when the text has no count.
template <class Record>
bool MapRecords(SectionMapper& mapper, const ListFormat<Record>& format, std::vector<Record>& records,
                const Record& fresh = {}) {
    const auto count = mapper.MapCount(format.countKey, records.size(), format.capacity);
    records.resize(count.value_or(0), fresh);
    for (size_t i = 0; i < records.size(); ++i)
        MapRecord(mapper, Format(L"%s%u", format.prefix, i + 1), format.keys, records[i]);
    return count.has_value();
}

// A list whose count the text lacks is not carried either: the sheet keeps its own, which a preset applied and saved
// would otherwise wipe from the printer.
template <class Record>
void MapList(SectionMapper& mapper, std::wstring_view section, const ListFormat<Record>& format,
             std::optional<std::vector<Record>>& list) {
    mapper.Enter(section);
    if (mapper.Reading()) list.emplace();
    if (list && !MapRecords(mapper, format, *list)) list.reset();
}

// A page entry as the text gives it, before its keys: zero, but for the count of sheets to insert, which the text never
// holds and which is at least one.
ISPerPage UnreadPageEntry() {
    auto entry = std::bit_cast<ISPerPage>(std::array<std::byte, sizeof(ISPerPage)>{});
    entry.nInsertPageNum = ISPerPage{}.nInsertPageNum;
    return entry;
}

// A list that the text lacks is not carried, so that the one stored stays: a file without lists would otherwise wipe
// the user's. A page entry takes from the text what it has.
void MapInterSheetList(SectionMapper& mapper, int number, std::optional<InterSheetList>& list) {
    if (!mapper.Enter(Format(L"InterSheet%d", number))) return;
    if (mapper.Reading()) list.emplace();
    if (!list) return;
    mapper.Map(L"InterSheetListName", list->InterSheetListName);
    static const ISPerPage unread = UnreadPageEntry();
    MapRecords<ISPerPage>(mapper, {L"ISPerPageNum", L"ISPerPage", kPageKeys, kMaxPageEntries}, list->pages, unread);
    MapRecord(mapper, L"TabPaper", kTabPaperKeys, list->TabPaper);
    if (mapper.Reading()) NormalizeInterSheetList(*list);
}

}  // namespace

void SerializeListSections(SectionMapper& mapper, CarriedLists& lists, const PresetSectionSwitches& switches) {
    const PresetSectionSwitches& wanted = mapper.Reading() ? switches : kAllSections;
    if (wanted.interSheetLists) {
        for (int number = 1; auto& list : lists.interSheetLists) MapInterSheetList(mapper, number++, list);
    }
    if (wanted.overlayForms) {
        using Keys = std::span<const ListKey<OverlayFormRecord>>;
        MapList(mapper, L"Overlay",
                {L"FormListNum", L"Form", UsesFormFiles() ? Keys(kFormFileKeys) : Keys(kFormEntryKeys), kMaxForms},
                lists.forms);
    }
    if (!wanted.watermarks) return;
    MapList(mapper, L"Watermark_Private", {L"WMInfoCnt", L"WMInfo", kWatermarkKeys, kMaxPrivateWatermarks},
            lists.privateWatermarks);
    if (wanted.publicWatermarks) {
        MapList(mapper, L"Watermark_Public", {L"WMInfoCnt", L"WMInfo", kWatermarkKeys, kMaxPublicWatermarks},
                lists.publicWatermarks);
    }
    MapList(mapper, L"Watermark_Order", {L"WMOrderCnt", L"WMOrder", kOrderKeys, kMaxWatermarkOrder},
            lists.watermarkOrder);
}

}  // namespace orbelis::ui
