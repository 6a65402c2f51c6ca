/*
 * Turns the entries of a per-page list into trees of numbered Feature elements, for a ticket or
 * for the capabilities. The parts of an entry stand in a flat table whose parent column makes them
 * a tree, and WritePart walks that tree from the entry down. The callback it is given decides what
 * one part becomes, so both outputs share their names and nesting. The trees go back to the
 * caller, but writing a ticket parameter also puts its ParameterInit under the document's root at
 * once.
 */
#include "cpsui/normal/ticket/per_page_list.h"

#include "base/format.h"
#include "cpsui/normal/ticket/feature_handler.h"

namespace orbelis::plugin {
namespace {

#define ENTRY_FIELD(member) RECORD_FIELD(ISPerPage, member)

struct EntryPart {
    std::string_view suffix;
    FieldRef<ISPerPage> field;
    std::string_view parent = "";
    bool needsText = false;  // an empty text leaves the element out, with all below it
};

constexpr EntryPart kEntry{"", ENTRY_FIELD(fgConflict)};

// `parent` must be the suffix of another row, or the row is never reached; an empty one hangs it
// directly below kEntry. Siblings are written in table order. A row with neither suffix nor parent
// would be its own child and recurse without end, so kEntry has to stand apart.
constexpr EntryPart kEntryParts[] = {
    {"PageNumberText", ENTRY_FIELD(szPageNumber)},
    {"Mode", ENTRY_FIELD(nPrintType)},
    {"Tab", ENTRY_FIELD(fgUseTabPaper)},
    {"TabText", ENTRY_FIELD(TabText.szText), "Tab", true},
    {"TabTextOrientation", ENTRY_FIELD(TabText.nOrient), "TabText"},
    {"TabTextPositionV", ENTRY_FIELD(TabText.nPositionV), "TabText"},
    {"TabTextPositionH", ENTRY_FIELD(TabText.nPositionH), "TabText"},
    {"TabTextFontName", ENTRY_FIELD(TabText.szFontName), "TabText"},
    {"TabTextFontStyle", ENTRY_FIELD(TabText.nStyle), "TabText"},
    {"TabTextFontSize", ENTRY_FIELD(TabText.dwSize), "TabText"},
    {"TabTextFontColor", ENTRY_FIELD(TabText.TextColor), "TabText"},
    {"TabPosition", ENTRY_FIELD(TabText.nTabPos), "Tab"},
    {"Tray", ENTRY_FIELD(nPaperSource)},
    {"Staple", ENTRY_FIELD(nStaple)},
    {"StapleStop", ENTRY_FIELD(fgStapleEnd)},
    {"HolePunch", ENTRY_FIELD(nHolePunch)},
    {"InsertPageNumber", ENTRY_FIELD(nInsertPageNum)},
};

// Both writers stop here, so a ticket carries no entry number beyond those the capabilities run
// to.
int MaxEntryCount(const CDeviceDataModel& device) {
    return PageEntryLimit(device.GetEditLineCount());
}

// `write(feature, numbered name, part)` gives the element of one part, or nothing to leave it out with all below it.
std::optional<SchemaElement> WritePart(const FeatureCatalog& catalog, int number, const EntryPart& part,
                                       const auto& write) {
    // The catalog knows a part without its number, "JobQVdmPerPageSettingListElementTab", while
    // entry 3 is written as "JobQVdmPerPageSettingListElement3Tab".
    const FeatureInfo& feature = catalog[std::string(kPerPageElement).append(part.suffix)];
    if (!feature.available) return std::nullopt;
    std::optional<SchemaElement> element = write(feature, Format("%s%d%s", kPerPageElement, number, part.suffix), part);
    for (const EntryPart& below : kEntryParts) {
        // Without an element the children are not even tried, so no ParameterInit of theirs ends
        // up under the root.
        if (!element || below.parent != part.suffix) continue;
        if (auto child = WritePart(catalog, number, below, write)) element->Add(std::move(*child));
    }
    return element;
}

std::optional<SchemaElement> WriteValue(const CPrintSchemaConverter& converter, const FeatureInfo& feature,
                                        std::string_view name, const EntryPart& part, const ISPerPage& entry,
                                        ElementWriter& ticket) {
    const int number = part.field.Get(entry);
    const std::wstring_view text = part.field.WideText(entry);
    if (feature.kind == FeatureKind::Number) return ticket.WriteParameter(name, number);
    if (feature.kind == FeatureKind::Text) {
        if (part.needsText && text.empty()) return std::nullopt;
        // XML knows one line end, and parsers differ in what they make of a carriage return.
        std::wstring lines(text);
        ReplaceAll(lines, L"\r\n", L"\n");
        return ticket.WriteParameter(name, lines);
    }
    // A font is matched by its face name, other fields by number. Without a matching option the
    // part is left out.
    const auto option = feature.treatment == Treatment::FontName ? converter.Fonts().FindFace(text)
                                                                 : converter.GetOption(feature, number);
    return option ? std::optional(ticket.WriteTicketFeature(name, *option)) : std::nullopt;
}

}  // namespace

std::list<SchemaElement> WritePerPageListToTicket(const CPrintSchemaConverter& converter, ElementWriter& ticket) {
    const std::vector<ISPerPage>& entries = converter.SelectedPerPageList().pages;
    const int count = std::min<int>(entries.size(), MaxEntryCount(converter.Device()));
    std::list<SchemaElement> elements;
    // Numbers follow the position in the list: if entry 2 gives nothing, entries 1 and 3 keep
    // their numbers.
    for (int number = 1; number <= count; ++number) {
        const ISPerPage& entry = entries[number - 1];
        auto element = WritePart(converter.Catalog(), number, kEntry,
                                 [&](const auto& feature, const auto& name, const auto& part) {
                                     return WriteValue(converter, feature, name, part, entry, ticket);
                                 });
        if (element) elements.push_back(std::move(*element));
    }
    return elements;
}

std::list<SchemaElement> WritePerPageListToCapabilities(const CPrintSchemaConverter& converter,
                                                        ElementWriter& capabilities) {
    std::list<SchemaElement> elements;
    for (int number = 1; number <= MaxEntryCount(converter.Device()); ++number) {
        auto element =
            WritePart(converter.Catalog(), number, kEntry, [&](const auto& feature, const auto& name, const auto&) {
                // No entry is read here, so `needsText` has no say and the tab text is described
                // with its parts.
                return WriteItemToCapabilities(converter, feature, name, capabilities);
            });
        if (element) elements.push_back(std::move(*element));
    }
    return elements;
}

}  // namespace orbelis::plugin
